/*
 * Keeps the items of a table, each with its own selected flag, apart from the current row that
 * RowView tracks. Clicks and keys arrive in ChooseRow, which turns Shift and Ctrl into a change of
 * selection and tells the dialog. Only the first column's text is stored; the others are requested
 * from the dialog each time a row is painted.
 */
#include "platform/gui/controls/list_view.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int HEADER_HEIGHT = 19;
constexpr int DIVIDER_INSET = 4;

}  // namespace

void ListView::InsertColumns(std::span<const ListColumn> columns) {
    columns_.insert(columns_.end(), columns.begin(), columns.end());
    Invalidate();
}

void ListView::SetImageList(ImageList images) {
    images_ = std::move(images);
    Invalidate();
}

void ListView::InsertItem(std::string_view text, int data, int image) {
    // The search relies on the items being in order already. An item with the same text as others
    // goes behind them.
    const auto place = HasStyle(LVS_SORTASCENDING)
                           ? std::ranges::upper_bound(items_, text, Text_Precedes, &Item::text)
                           : items_.end();
    // Worked out before the insertion, which invalidates `place`. With row 3 current, an item
    // inserted at 3 makes it row 4, and one inserted at 4 changes nothing. NO_ROW is below any
    // place, so it stays.
    const bool beforeCurrent = place - items_.begin() <= CurrentRow();
    items_.insert(place, {std::string(text), data, image});
    SetCurrentRow(CurrentRow() + (beforeCurrent ? 1 : 0));
}

void ListView::DeleteItem(int item) {
    items_.erase(items_.begin() + item);
    OnRowDeleted(item);
}

void ListView::DeleteAllItems() {
    items_.clear();
    anchor_ = 0;
    SetCurrentRow(NO_ROW);
    // Scrolls back to the top for whatever is inserted next.
    EnsureVisible(0);
}

std::string ListView::GetItemText(int item, int column) {
    if (column == 0) return items_[item].text;
    // The dialog fills in the text of this request, which is read as soon as the call returns. The
    // item's data tells it which entry is meant, wherever sorting has put the row.
    Notification request{
        .code = LVN_GETDISPINFO, .item = item, .itemData = items_[item].data, .column = column};
    SendNotification(request);
    return request.text;
}

std::vector<int> ListView::GetSelectedItems() const {
    std::vector<int> selected;
    for (int row = 0; row < RowCount(); ++row) {
        if (items_[row].selected) selected.push_back(row);
    }
    return selected;
}

std::optional<int> ListView::GetSelectionMark() const {
    // The current row can be unselected, after a Ctrl click on it or a cursor key with Ctrl.
    if (CurrentRow() == NO_ROW || !items_[CurrentRow()].selected) return std::nullopt;
    return CurrentRow();
}

// With Ctrl the cursor keys move without selecting, and a click or the space bar toggles.
void ListView::ChooseRow(int row, const MSG& cause) {
    const bool several = !HasStyle(LVS_SINGLESEL);
    SetCurrentRow(row);
    EnsureVisible(row);
    // The anchor stays put, so further Shift moves start from the same row. From anchor 2, row 5
    // selects 2 to 5, and row 3 after that selects 2 to 3.
    if (several && cause.shift) return SelectRange(std::min(anchor_, row), std::max(anchor_, row));

    anchor_ = row;
    if (!several || !cause.control) return SelectRange(row, row);
    // A cursor key with Ctrl has by now moved the current row and the anchor, and leaves the
    // selection alone.
    if (cause.message == WM_KEYDOWN && cause.key != VK_SPACE) return;
    items_[row].selected = !items_[row].selected;
    Notify(LVN_ITEMCHANGED, row);
}

void ListView::ClickRow(int row, POINT, const MSG& click) {
    // Tested before ChooseRow, which makes the row current and would let any double click pass. A
    // double click thus counts only on the row that was current already.
    const bool activates =
        click.message == WM_LBUTTONDBLCLK && row == CurrentRow() && !click.control && !click.shift;
    ChooseRow(row, click);
    if (activates) Notify(LVN_ITEMACTIVATE, row);
}

bool ListView::OnKeyDown(const MSG& message) {
    if (RowCount() == 0) return false;
    if (message.key == VK_SPACE) {
        ChooseRow(std::max(CurrentRow(), 0), message);
    } else if (message.key == 'A' && message.control && !HasStyle(LVS_SINGLESEL)) {
        // SelectRange reports the current row, so there has to be one.
        SetCurrentRow(std::max(CurrentRow(), 0));
        SelectRange(0, RowCount() - 1);
    } else {
        return RowView::OnKeyDown(message);
    }
    return true;
}

void ListView::SelectRange(int first, int last) {
    bool changed = false;
    for (int row = 0; row < RowCount(); ++row) {
        const bool selected = row >= first && row <= last;
        // The flag is exchanged for every row, even once a change is known. A short-circuiting
        // test would skip the rows that follow.
        changed |= std::exchange(items_[row].selected, selected) != selected;
    }
    // One message covers the whole range, and none is sent if the selection stays the same.
    if (changed) Notify(LVN_ITEMCHANGED, CurrentRow());
}

// The item must exist, since its data is looked up for the dialog.
void ListView::Notify(NotificationCode code, int item) {
    Notification notification{.code = code, .item = item, .itemData = items_[item].data};
    SendNotification(notification);
}

int ListView::HeaderHeight() const {
    return HEADER_HEIGHT;
}

RECT ListView::CellBounds(const RECT& row, int column) const {
    int left = row.left;
    // With widths of 100, 60 and 80, column 2 runs from 160 to 240 past the row's left edge.
    for (const ListColumn& before : std::span(columns_).first(column)) left += before.width;
    return {left, row.top, left + columns_[column].width, row.bottom};
}

void ListView::PaintHeader(const Canvas& canvas, const RECT& bounds) {
    canvas.Fill(bounds, THEME_PANEL);
    canvas.Fill({bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom}, THEME_BORDER_DISABLED);
    for (int column = 0; column < std::ssize(columns_); ++column) {
        const RECT cell = CellBounds(bounds, column);
        canvas.Label(InflateRect(cell, -THEME_TEXT_MARGIN, 0), Text_Decode(columns_[column].title),
                     {THEME_TEXT_MUTED});
        // Dividers sit at the left edge of a column, so the first has none.
        if (column == 0) continue;
        canvas.Fill({cell.left - 1, cell.top + DIVIDER_INSET, cell.left, cell.bottom - DIVIDER_INSET},
                    THEME_BORDER);
    }
}

void ListView::PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) {
    for (int column = 0; column < std::ssize(columns_); ++column) {
        RECT cell = InflateRect(CellBounds(bounds, column), -THEME_TEXT_MARGIN, 0);
        if (column == 0) cell = ImageList_DrawInRow(canvas, images_, items_[row].image, cell);
        // Nothing the dialog answers is kept, so a repaint is enough to show changed values.
        canvas.Label(cell, Text_Decode(GetItemText(row, column)), {textColour});
    }
}
