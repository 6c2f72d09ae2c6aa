/*
 * Scrolls, paints and navigates rows of equal height whose content comes from the derived class.
 * Mouse, cursor keys and typed letters each work out a row and pass it to ChooseRow, where the
 * derived class decides what going there means. The row count may change at any time, so methods
 * that depend on the layout call Arrange first to refit the scroll bar.
 */
#include "platform/gui/controls/row_view.h"

#include <utility>

#include "platform/clock.h"
#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int ROWS_PER_NOTCH = 3;
constexpr uint32_t TYPING_PAUSE_MS = 1000;  // After it, a letter starts a new search.

}  // namespace

RECT RowView::RowBounds(int row) {
    const RECT area = Arrange();
    // At scroll position 10, row 12 starts 34 pixels below the top of the area. Rows scrolled out
    // of view get bounds outside it.
    return RectAt({area.left, area.top + (row - scrollBar_.Position()) * ROW_HEIGHT}, area.Width(),
                  ROW_HEIGHT);
}

void RowView::EnsureVisible(int row) {
    Arrange();
    // Scrolls no further than needed. With five rows to a page, row 12 moves position 0 to 8 and
    // position 20 to 12, while position 10 stays.
    scrollBar_.ScrollTo(std::clamp(scrollBar_.Position(), row - PageRows() + 1, row));
    Invalidate();
}

void RowView::SetCurrentRow(int row) {
    current_ = row;
    Invalidate();
}

void RowView::OnRowDeleted(int row) {
    // With row 4 current, deleting row 2 makes it 3, and deleting row 4 itself leaves none
    // current.
    SetCurrentRow(row == current_ ? NO_ROW : row < current_ ? current_ - 1 : current_);
}

int RowView::RowAt(POINT point) {
    const RECT area = Arrange();
    if (!PtInRect(area, point)) return NO_ROW;
    const int row = scrollBar_.Position() + (point.y - area.top) / ROW_HEIGHT;
    // The space below the last row belongs to no row.
    return row < RowCount() ? row : NO_ROW;
}

RECT RowView::Arrange() {
    RECT area = InflateRect(Bounds(), -1, -1);
    area.top += HeaderHeight();
    scrollBar_.Arrange({area.right - ScrollBar::WIDTH, area.top, area.right, area.bottom}, RowCount(),
                       PageRows());
    // Asked after the bar has received the new counts, on which the answer depends.
    if (ShowsScrollBar()) area.right -= ScrollBar::WIDTH;
    return area;
}

int RowView::PageRows() const {
    // Counts whole rows only: 100 pixels without a header give 98 / 17 = 5. At least one is
    // reported, so that paging still moves in a tiny control.
    return std::max((InflateRect(Bounds(), -1, -1).Height() - HeaderHeight()) / ROW_HEIGHT, 1);
}

bool RowView::ShowsScrollBar() const {
    return scrollBar_.IsNeeded() || HasStyle(LBS_DISABLENOSCROLL);
}

void RowView::Paint(const Canvas& canvas) {
    const RECT area = Arrange();
    const RECT header{area.left, area.top - HeaderHeight(), Bounds().right - 1, area.top};
    PaintField(canvas);
    PaintHeader(canvas.Clipped(header), header);
    if (ShowsScrollBar()) scrollBar_.Paint(canvas);

    const Canvas rows = canvas.Clipped(area);
    // One row more than a page fills the strip left at the bottom, and the clipping cuts it off.
    const int end = std::min(scrollBar_.Position() + PageRows() + 1, RowCount());
    for (int row = scrollBar_.Position(); row < end; ++row) {
        const RECT bounds = RowBounds(row);
        PaintRowBackground(rows, row, bounds);
        PaintRow(rows, row, bounds, IsRowSelected(row) ? THEME_TEXT_BRIGHT : THEME_TEXT);
    }
}

void RowView::PaintRowBackground(const Canvas& canvas, int row, const RECT& bounds) const {
    if (IsRowSelected(row)) {
        canvas.Fill(bounds, HasFocus() ? THEME_ACCENT_DARK : THEME_SELECTION_UNFOCUSED);
    } else if (row == hotRow_) {
        canvas.Fill(bounds, THEME_PANEL);
    }
    // Framed apart from the selection, so a current row that is not selected can still be seen.
    if (row == current_ && HasFocus()) canvas.Frame(bounds, THEME_ACCENT);
}

bool RowView::OnKeyDown(const MSG& message) {
    if (RowCount() == 0) return false;
    int row = current_;
    switch (message.key) {
        case VK_UP: --row; break;
        case VK_DOWN: ++row; break;
        case VK_PRIOR: row -= PageRows(); break;
        case VK_NEXT: row += PageRows(); break;
        case VK_HOME: row = 0; break;
        case VK_END: row = RowCount() - 1; break;
        default: return false;
    }
    // With no current row, Down gives 0 and Up gives -2, which is clamped to 0. The message goes
    // along so that the derived class can see Shift and Ctrl.
    ChooseRow(std::clamp(row, 0, RowCount() - 1), message);
    return true;
}

// Goes to the next row that starts with the letters typed. One letter repeated steps through its rows.
void RowView::OnCharacter(char32_t character) {
    // The unsigned difference stays right when the clock wraps. A repeat of a single letter clears
    // the search, so it begins again with that letter.
    if (timeGetTime() - typedAt_ > TYPING_PAUSE_MS || typed_ == std::u32string{character}) typed_.clear();
    // A space cannot start a search but may occur within one.
    if (typed_.empty() && character == ' ') return;
    typedAt_ = timeGetTime();
    typed_ += character;

    const std::string start = Text_Encode(typed_);
    // A single letter starts behind the current row, and a longer search at it, so the row stays
    // while it still matches. Among Sand, Stone and Storm, "s" finds Sand, "st" and "sto" Stone,
    // and "stor" Storm. The search wraps at the end.
    const int first = typed_.size() == 1 ? current_ + 1 : std::max(current_, 0);
    for (int step = 0; step < RowCount(); ++step) {
        const int row = (first + step) % RowCount();
        if (Text_StartsWith(RowText(row), start)) return ChooseRow(row, {});
    }
}

void RowView::OnMouseDown(POINT point, const MSG& message) {
    // RowAt also refits the scroll bar, which has to happen before the bar is asked about the
    // press.
    const int row = RowAt(point);
    if (!scrollBar_.Press(point) && row != NO_ROW) ClickRow(row, point, message);
}

void RowView::OnMouseMove(POINT point) {
    // No row lights up while the button is held, for instance while the bar is dragged.
    const int row = IsHeld() ? NO_ROW : RowAt(point);
    const bool barChanged = scrollBar_.MoveMouse(point);
    if (std::exchange(hotRow_, row) != row || barChanged) Invalidate();
}

void RowView::OnMouseLeave() {
    Control::OnMouseLeave();
    scrollBar_.Release();
    // The bottom right corner lies outside the rows, so this clears the hover.
    OnMouseMove({Bounds().right, Bounds().bottom});
}

void RowView::OnMouseRepeat(POINT point) {
    const int before = scrollBar_.Position();
    scrollBar_.Repeat(point);
    if (scrollBar_.Position() != before) Invalidate();
}

void RowView::OnWheel(int notches) {
    Arrange();
    scrollBar_.ScrollTo(scrollBar_.Position() - notches * ROWS_PER_NOTCH);
    // Other rows are under the mouse now, so the old hover is dropped until the mouse moves.
    hotRow_ = NO_ROW;
    Invalidate();
}
