/*
 * Shows nested lists of items as one flat list of rows. RebuildRows walks the tree depth first and
 * leaves out what lies in collapsed items, so it has to follow each change to what can be seen.
 * Row numbers hold only until the next rebuild; the selection is therefore kept as an item and its
 * row looked up again. Clicks, and the keys handled here, end in SelectItem or Toggle, from which
 * the notifications go out.
 */
#include "platform/gui/controls/tree_view.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int INDENT = 17;
constexpr int BUTTON_REACH = 4;  // From its middle pixel to its border.
constexpr int SIGN_REACH = 2;

// The part of a row that holds the line and the button of one level.
RECT LevelCell(const RECT& row, int depth) {
    // In a row that starts at 0, depth 2 gives the cell from 35 to 52.
    return RectAt({row.left + 1 + depth * INDENT, row.top}, INDENT, row.Height());
}

void PaintButton(const Canvas& canvas, const RECT& cell, bool expanded) {
    const RECT middle = RectAt(RectCentre(cell), 1, 1);
    canvas.RoundBox(InflateRect(middle, BUTTON_REACH, BUTTON_REACH), SIGN_REACH, THEME_FIELD,
                    THEME_BORDER_HOT);
    // A bar of 5 pixels makes the minus sign; the upright one below turns it into a plus.
    canvas.Fill(InflateRect(middle, SIGN_REACH, 0), THEME_TEXT);
    if (!expanded) canvas.Fill(InflateRect(middle, 0, SIGN_REACH), THEME_TEXT);
}

}  // namespace

void TreeView::SetImageList(ImageList images) {
    images_ = std::move(images);
    Invalidate();
}

TreeItem& TreeView::InsertItem(TreeItem* parent, std::string_view text, int image) {
    std::list<TreeItem>& siblings = parent ? parent->children : roots_;
    // From the end, since items mostly come in order.
    auto place = siblings.end();
    while (place != siblings.begin() && Text_Precedes(text, std::prev(place)->text)) --place;
    // Inserting into a list moves no other item, so parent links, rows and the selection stay
    // valid.
    TreeItem& item = *siblings.insert(place, {.text = std::string(text), .image = image, .parent = parent});
    // Children of a collapsed parent have no rows yet. A handler of TVN_ITEMEXPANDING can thus add
    // many items without a rebuild for each.
    if (!parent || parent->expanded) RebuildRows();
    return item;
}

bool TreeView::Expand(TreeItem& item) {
    // Goes out before the children are looked at, so the handler can still add them. An item left
    // without any stays collapsed.
    if (!item.expanded) Notify(TVN_ITEMEXPANDING, item);
    item.expanded = !item.children.empty();
    RebuildRows();
    return item.expanded;
}

void TreeView::SelectItem(TreeItem& item) {
    // The item has a row only if its ancestors are expanded; otherwise RowOf gives NO_ROW.
    SetCurrentRow(RowOf(&item));
    EnsureVisible(CurrentRow());
    // selection_ has changed by the time the handler runs, so GetSelection gives it the new item.
    // Selecting the same item again sends nothing.
    if (std::exchange(selection_, &item) != &item) Notify(TVN_SELCHANGED, item);
}

void TreeView::Toggle(TreeItem& item) {
    if (item.expanded) {
        item.expanded = false;
        RebuildRows();
        // A selection inside the collapsed branch has lost its row, so it moves up to the item
        // that was collapsed.
        if (selection_ && CurrentRow() == NO_ROW) SelectItem(item);
    } else if (Expand(item)) {
        // The last child is scrolled to first and the item itself second, so that the item wins
        // when the branch is higher than the view.
        EnsureVisible(RowOf(&item.children.back()));
        EnsureVisible(RowOf(&item));
    }
}

void TreeView::ChooseRow(int row, const MSG&) {
    SelectItem(*rows_[row].item);
}

void TreeView::ClickRow(int row, POINT point, const MSG& click) {
    TreeItem& item = *rows_[row].item;
    // A click on the button leaves the selection alone. Without a button, the same place selects
    // like the rest of the row.
    if (item.hasChildren && PtInRect(LevelCell(RowBounds(row), rows_[row].depth), point)) return Toggle(item);
    SelectItem(item);
    if (click.message == WM_LBUTTONDBLCLK) Toggle(item);
}

bool TreeView::OnKeyDown(const MSG& message) {
    if (!selection_) return RowView::OnKeyDown(message);
    TreeItem& item = *selection_;
    switch (message.key) {
        case VK_LEFT:
            // Collapses first, and goes to the parent at the next press. A collapsed root selects
            // itself, which changes nothing.
            item.expanded ? Toggle(item) : SelectItem(item.parent ? *item.parent : item);
            return true;
        // Expand leaves an item expanded only if it has children, so there is a first one to go
        // to.
        case VK_RIGHT: item.expanded ? SelectItem(item.children.front()) : Toggle(item); return true;
        case VK_RETURN: Toggle(item); return true;
        default: return RowView::OnKeyDown(message);
    }
}

void TreeView::RebuildRows() {
    rows_.clear();
    AppendRows(roots_, 0);
    // The selected item may have moved up or down, or have no row any more.
    SetCurrentRow(RowOf(selection_));
}

void TreeView::AppendRows(std::list<TreeItem>& items, int depth) {
    for (TreeItem& item : items) {
        rows_.push_back({&item, depth});
        if (item.expanded) AppendRows(item.children, depth + 1);
    }
}

int TreeView::RowOf(const TreeItem* item) const {
    // No row holds a null item, so without a selection the result is NO_ROW too.
    const auto row = std::ranges::find(rows_, item, &Row::item);
    return row == rows_.end() ? NO_ROW : static_cast<int>(row - rows_.begin());
}

bool TreeView::IsLastSibling(const TreeItem& item) const {
    return &item == &(item.parent ? item.parent->children : roots_).back();
}

void TreeView::Notify(NotificationCode code, TreeItem& item) {
    Notification notification{.code = code, .treeItem = &item};
    SendNotification(notification);
}

void TreeView::PaintLines(const Canvas& canvas, const Row& row, const RECT& bounds) const {
    const RECT cell = LevelCell(bounds, row.depth);
    const POINT joint = RectCentre(cell);
    canvas.Fill({joint.x, joint.y, cell.right, joint.y + 1}, THEME_BORDER);
    // Links upwards to the sibling or parent above; the first root has neither.
    if (row.item != &roots_.front()) canvas.Fill({joint.x, cell.top, joint.x + 1, joint.y}, THEME_BORDER);

    int x = joint.x;
    // Goes from the item up to its root, one indent to the left per level. A level whose item has
    // later siblings gets an upright line on to the next row: the whole height for an ancestor,
    // but only from the joint down for the item itself.
    for (const TreeItem* item = row.item; item; item = item->parent, x -= INDENT) {
        if (IsLastSibling(*item)) continue;
        canvas.Fill({x, item == row.item ? joint.y : cell.top, x + 1, cell.bottom}, THEME_BORDER);
    }
}

void TreeView::PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) {
    const TreeItem& item = *rows_[row].item;
    const RECT cell = LevelCell(bounds, rows_[row].depth);
    // The lines come first, since the button covers their joint.
    PaintLines(canvas, rows_[row], bounds);
    if (item.hasChildren) PaintButton(canvas, cell, item.expanded);

    const RECT rest{cell.right + 1, bounds.top, bounds.right - THEME_TEXT_MARGIN, bounds.bottom};
    canvas.Label(ImageList_DrawInRow(canvas, images_, item.image, rest), Text_Decode(item.text),
                 {textColour});
}
