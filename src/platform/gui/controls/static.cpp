/*
 * Paints labels, pictures and frames from the bounds, styles and text of their controls. Bitmaps
 * are made on first use and kept in one map, from which controls with the same picture share them.
 * A picture takes its size from the bitmap, and the template gives just its place.
 */
#include "platform/gui/controls/static.h"

#include <map>

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"

namespace {

constexpr int LINE_MAX_THICKNESS = 2;  // What one dialog unit can come to.
constexpr int TITLE_INDENT = 10;

const Bitmap* LoadBitmap(const ControlTemplate& item) {
    // The map is static and its nodes do not move when others are added, so a control can keep the
    // pointer for its whole life.
    static std::map<Bitmap (*)(), Bitmap> loaded;
    if (!item.picture) return nullptr;
    if (!loaded.contains(item.picture)) loaded[item.picture] = item.picture();
    return &loaded[item.picture];
}

RECT SizedBy(const Bitmap* bitmap, const RECT& bounds) {
    return bitmap ? RectAt({bounds.left, bounds.top}, bitmap->width, bitmap->height) : bounds;
}

}  // namespace

void StaticText::Paint(const Canvas&) {
    const RECT& bounds = Bounds();
    // From 30 pixels up the text wraps; a lower box gets a single line, however long the text is.
    const bool wraps = bounds.Height() >= 2 * LINE_PITCH;
    const auto lines = wraps ? Text_Wrap(Text(), bounds.Width()) : std::vector{Text_Decode(Text())};
    // The last line counts with its own height and not with the pitch, so three lines take 30
    // pixels plus SANS_LINE_HEIGHT.
    const int height = static_cast<int>(lines.size() - 1) * LINE_PITCH + SANS_LINE_HEIGHT;
    const LabelStyle style{LabelColour(), HasStyle(SS_RIGHT) ? Align::Right : Align::Left};

    // Accents and descenders may reach beyond a line of 8 dialog units.
    const Canvas canvas(Parent()->Bounds());
    int top = bounds.top + (HasStyle(SS_CENTERIMAGE) ? (bounds.Height() - height) / 2 : 0);
    for (const std::u32string& line : lines) {
        canvas.Label({bounds.left, top, bounds.right, top + SANS_LINE_HEIGHT}, line, style);
        top += LINE_PITCH;
    }
}

// The base needs the size before bitmap_ exists, so LoadBitmap runs twice; the second call finds
// the picture in the map.
StaticPicture::StaticPicture(HWND parent, const RECT& bounds, const ControlTemplate& item)
    : Static(parent, SizedBy(LoadBitmap(item), bounds), item), bitmap_(LoadBitmap(item)) {}

void StaticPicture::Paint(const Canvas& canvas) {
    if (bitmap_) canvas.Picture({Bounds().left, Bounds().top}, *bitmap_);
}

void StaticFrame::Paint(const Canvas& canvas) {
    RECT frame = Bounds();
    // A box this thin is meant as a line, and is cut to one pixel so that rounding of dialog units
    // does not show.
    if (frame.Height() <= LINE_MAX_THICKNESS) frame.bottom = frame.top + 1;
    if (frame.Width() <= LINE_MAX_THICKNESS) frame.right = frame.left + 1;
    if (Text().empty()) return canvas.Frame(frame, THEME_BORDER);

    const std::u32string title = Text_Decode(Text());
    const RECT titleBox = RectAt({frame.left + TITLE_INDENT, frame.top}, Text_Width(title), SANS_LINE_HEIGHT);
    // The border runs through the middle of the title. The fill then wipes out the piece behind
    // the text, so it must come between the frame and the label.
    frame.top += SANS_LINE_HEIGHT / 2;
    canvas.Frame(frame, THEME_BORDER);
    canvas.Fill(InflateRect(titleBox, THEME_TEXT_MARGIN, 0), THEME_BLACK);
    canvas.Label(titleBox, title, {LabelColour()});
}
