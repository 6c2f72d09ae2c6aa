/*
 * Builds a dialog template to fit the text and runs it as a modal dialog. The text is measured
 * first, because the positions of the icon and buttons and the size of the box all follow from it.
 * The icon is no control: the dialog procedure draws it whenever the box is painted. Any command
 * ends the box, and the result is then narrowed to the answers that the style allows.
 */
#include "platform/gui/message_box.h"

#include "platform/gui/canvas.h"
#include "platform/gui/controls/static.h"
#include "platform/gui/dialog.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"

namespace {

// In dialog units.
constexpr int MARGIN = 12;
constexpr int ICON_COLUMN = 32;
constexpr int ICON_HEIGHT = 20;
constexpr int MIN_WIDTH = 160;
constexpr int MAX_TEXT_WIDTH = 300;
constexpr int BUTTON_WIDTH = 50;
constexpr int BUTTON_HEIGHT = 14;
constexpr int BUTTON_GAP = 6;

constexpr int ICON_RADIUS = 16;  // Pixels.
constexpr float ICON_OUTLINE = 2;
constexpr float ICON_STROKE = 2.8f;

// The size in dialog units that holds the text.
DialogUnits MeasureText(std::string_view text) {
    // The limit is converted to pixels for wrapping: 300 units are 450 pixels.
    const std::vector<std::u32string> lines = Text_Wrap(text, MapDialogRect({0, 0, MAX_TEXT_WIDTH, 0}).right);
    int width = 0;
    for (const std::u32string& line : lines) width = std::max(width, Text_Width(line));
    const int height = static_cast<int>(lines.size()) * StaticText::LINE_PITCH;

    // Searches for the size instead of dividing, so that it agrees with the rounding of
    // MapDialogRect. Text 100 pixels wide gets 67 units, since 66 give 99 pixels and 67 give 101.
    // The height starts at 20 units, or 33 pixels, which leaves room for the icon beside a single
    // line.
    DialogUnits size{0, 0, 0, ICON_HEIGHT};
    while (MapDialogRect(size).right <= width) ++size.width;
    while (MapDialogRect(size).bottom <= height) ++size.height;
    return size;
}

void PaintWarning(const Canvas& canvas, POINT centre) {
    canvas.Stroke(centre, {{0, -14}, {15, 13}, {-15, 13}, {0, -14}}, ICON_OUTLINE, THEME_WARNING);
    canvas.Stroke(centre, {{0, -4}, {0, 3}}, ICON_STROKE, THEME_WARNING);
    // A path of one point makes the dot below the bar.
    canvas.Stroke(centre, {{0, 8}}, ICON_STROKE, THEME_WARNING);
}

void PaintQuestion(const Canvas& canvas, POINT centre) {
    canvas.Oval(InflateRect(RectAt(centre, 0, 0), ICON_RADIUS, ICON_RADIUS), THEME_ACCENT);
    canvas.Stroke(centre,
                  {{-4.5f, -4.5f},
                   {-3.2f, -7.4f},
                   {0, -8.6f},
                   {3.2f, -7.6f},
                   {4.6f, -4.8f},
                   {3.6f, -2.2f},
                   {0.6f, 0.4f},
                   {0, 3}},
                  ICON_STROKE, THEME_TEXT_BRIGHT);
    canvas.Stroke(centre, {{0, 8}}, ICON_STROKE, THEME_TEXT_BRIGHT);
}

void PaintIcon(HWND box, const DialogUnits& place, uint32_t style) {
    // The canvas is not given the box's rectangle, so the centre has to be in screen coordinates.
    const POINT centre = ClientToScreen(box, RectCentre(MapDialogRect(place)));
    if (style & MB_ICONWARNING) PaintWarning(Canvas(), centre);
    if (style & MB_ICONQUESTION) PaintQuestion(Canvas(), centre);
}

// At the foot of the box, against its right margin.
void AddButtons(std::vector<ControlTemplate>& controls, const DialogUnits& box, uint32_t style) {
    // In a box of 160 x 64 units the last button is at 98, 44, and a first one beside it at 42,
    // 44.
    const DialogUnits last{box.width - MARGIN - BUTTON_WIDTH, box.height - MARGIN / 2 - BUTTON_HEIGHT,
                           BUTTON_WIDTH, BUTTON_HEIGHT};
    if (style & MB_YESNO) {
        const DialogUnits first{last.x - BUTTON_GAP - BUTTON_WIDTH, last.y, last.width, last.height};
        controls.push_back({ControlKind::PushButton, IDYES, first, "&Yes", BS_DEFPUSHBUTTON});
        controls.push_back({ControlKind::PushButton, IDNO, last, "&No"});
    } else {
        controls.push_back({ControlKind::PushButton, IDOK, last, "OK", BS_DEFPUSHBUTTON});
    }
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view title, uint32_t style) {
    DialogUnits textPlace = MeasureText(text);
    textPlace.x = MARGIN + (style & (MB_ICONWARNING | MB_ICONQUESTION) ? ICON_COLUMN : 0);
    textPlace.y = MARGIN;
    // As high as the text, so the icon is centred against it.
    const DialogUnits iconPlace{MARGIN, MARGIN, ICON_HEIGHT, textPlace.height};
    // The height adds up from the top: margin, text, margin, button, half a margin. With the least
    // text height of 20 that is 12 + 20 + 12 + 14 + 6 = 64.
    const DialogUnits place{0, 0, std::max(MIN_WIDTH, textPlace.x + textPlace.width + MARGIN),
                            MARGIN + textPlace.height + MARGIN + BUTTON_HEIGHT + MARGIN / 2};

    std::vector<ControlTemplate> controls{{ControlKind::Text, IDC_STATIC, textPlace, text, SS_CENTERIMAGE}};
    AddButtons(controls, place, style);

    const int answer = DialogBox({place, controls, title}, owner, [&](HWND box, const MSG& message) {
        if (message.message == WM_PAINT) PaintIcon(box, iconPlace, style);
        if (message.message == WM_COMMAND) EndDialog(box, message.controlId);
    });
    // Escape arrives as IDCANCEL and WM_QUIT as 0; both become IDNO here, or IDOK in a box with
    // one button.
    if (style & MB_YESNO) return answer == IDYES ? IDYES : IDNO;
    return IDOK;
}
