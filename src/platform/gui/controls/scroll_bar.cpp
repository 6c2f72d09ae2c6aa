/*
 * Turns a row count, a page size and a position into rectangles for the arrows, the track and the
 * thumb, and turns mouse points back into positions. Press remembers the part under the mouse,
 * Repeat steps again while the point is still on that part, and MoveMouse drags the thumb. Each
 * change of position goes through ScrollTo, which keeps it in range. Until Arrange brings more
 * rows than fit on a page, no part can be hit.
 */
#include "platform/gui/controls/scroll_bar.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/theme.h"

namespace {

constexpr int MIN_THUMB_HEIGHT = 18;
constexpr int THUMB_INSET = 3;

}  // namespace

void ScrollBar::Arrange(const RECT& bounds, int total, int page) {
    bounds_ = bounds;
    total_ = total;
    page_ = page;
    // Fits the old position to the new counts: position 90 of 100 rows with a page of 10 becomes
    // 40 when 50 rows are left.
    ScrollTo(position_);
}

void ScrollBar::ScrollTo(int position) {
    // With fewer rows than a page the upper bound would be negative, and std::clamp needs it not
    // to lie below the lower one.
    position_ = std::clamp(position, 0, std::max(total_ - page_, 0));
}

bool ScrollBar::Press(POINT point) {
    pressed_ = PartAt(point);
    // Without the grip, the thumb's top would jump to the mouse at the first move.
    if (pressed_ == Part::Thumb) grip_ = point.y - Thumb().top;
    Repeat(point);
    return pressed_ != Part::None;
}

// Paging stops by itself when the thumb has come under the mouse.
void ScrollBar::Repeat(POINT point) {
    if (PartAt(point) != pressed_) return;
    switch (pressed_) {
        case Part::UpArrow: ScrollTo(position_ - 1); break;
        case Part::DownArrow: ScrollTo(position_ + 1); break;
        case Part::PageUp: ScrollTo(position_ - page_); break;
        case Part::PageDown: ScrollTo(position_ + page_); break;
        default: break;
    }
}

bool ScrollBar::MoveMouse(POINT point) {
    if (pressed_ != Part::Thumb || !IsNeeded()) return std::exchange(hot_, PartAt(point)) != PartAt(point);
    // At least 1, since it divides below and the thumb may fill the track.
    const int travel = std::max(Track().Height() - Thumb().Height(), 1);
    // Half the travel is added to round to the nearest row: with 80 pixels of travel and 40
    // positions, pixel 41 gives (1640 + 40) / 80 = 21.
    ScrollTo(((point.y - grip_ - Track().top) * (total_ - page_) + travel / 2) / travel);
    return true;
}

void ScrollBar::Paint(const Canvas& canvas) const {
    const RECT track = Track();
    canvas.Fill(bounds_, THEME_PANEL);
    PaintArrow(canvas, Part::UpArrow, {track.left, bounds_.top, track.right, track.top});
    PaintArrow(canvas, Part::DownArrow, {track.left, track.bottom, track.right, bounds_.bottom});
    if (!IsNeeded()) return;

    const COLORREF colour = pressed_ == Part::Thumb ? THEME_ACCENT
                            : hot_ == Part::Thumb   ? THEME_BORDER_HOT
                                                    : THEME_BORDER;
    canvas.RoundBox(InflateRect(Thumb(), -THUMB_INSET, 0), WIDTH / 2 - THUMB_INSET, colour, colour);
}

void ScrollBar::PaintArrow(const Canvas& canvas, Part arrow, const RECT& box) const {
    if (hot_ == arrow) canvas.Fill(box, pressed_ == arrow ? THEME_ACCENT : THEME_FACE_HOT);
    canvas.Chevron(box, arrow == Part::UpArrow ? Direction::Up : Direction::Down,
                   IsNeeded() ? THEME_TEXT : THEME_TEXT_DISABLED);
}

ScrollBar::Part ScrollBar::PartAt(POINT point) const {
    // The IsNeeded test also guards Thumb(), which divides by total_ - page_. The tests below go
    // from top to bottom, so each needs just one edge.
    if (!IsNeeded() || !PtInRect(bounds_, point)) return Part::None;
    if (point.y < Track().top) return Part::UpArrow;
    if (point.y < Thumb().top) return Part::PageUp;
    if (point.y < Thumb().bottom) return Part::Thumb;
    return point.y < Track().bottom ? Part::PageDown : Part::DownArrow;
}

RECT ScrollBar::Track() const {
    return InflateRect(bounds_, 0, -WIDTH);
}

RECT ScrollBar::Thumb() const {
    const RECT track = Track();
    // In a track of 200 pixels, 10 of 100 rows give a thumb of 20; 10 of 1000 would give 2, so it
    // gets 18.
    const int height = std::max(track.Height() * page_ / total_, MIN_THUMB_HEIGHT);
    // The room left beside the thumb is shared out over the positions, so the last one puts it
    // against the track's lower end.
    return RectAt({track.left, track.top + (track.Height() - height) * position_ / (total_ - page_)}, WIDTH,
                  height);
}
