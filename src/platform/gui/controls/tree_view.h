// A tree with expansion buttons and lines, its siblings sorted by text.
#pragma once

#include <list>

#include "platform/gui/controls/image_list.h"
#include "platform/gui/controls/row_view.h"

// An item stays at its address for as long as the tree lives.
struct TreeItem {
    std::string text;
    int image = 0;
    TreeItem* parent = nullptr;  // Null for a root.
    std::list<TreeItem> children;
    bool hasChildren = true;    // Shows the button. For the dialog to clear.
    bool expandedOnce = false;  // For the dialog to set.
    bool expanded = false;
};

class TreeView : public RowView {
public:
    using RowView::RowView;

    void SetImageList(ImageList images);
    // A null parent makes a root.
    TreeItem& InsertItem(TreeItem* parent, std::string_view text, int image = 0);
    std::list<TreeItem>& Roots() { return roots_; }

    // Sends TVN_ITEMEXPANDING. False when the item has no children even then.
    bool Expand(TreeItem& item);
    // Scrolls to an item whose ancestors are expanded, and sends TVN_SELCHANGED.
    void SelectItem(TreeItem& item);
    TreeItem* GetSelection() const { return selection_; }

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string RowText(int row) const override { return rows_[row].item->text; }

protected:
    void ChooseRow(int row, const MSG& cause) override;
    void ClickRow(int row, POINT point, const MSG& click) override;
    void PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) override;
    bool OnKeyDown(const MSG& message) override;

private:
    struct Row {
        TreeItem* item;
        int depth;
    };

    void Toggle(TreeItem& item);
    void RebuildRows();
    void AppendRows(std::list<TreeItem>& items, int depth);
    int RowOf(const TreeItem* item) const;
    bool IsLastSibling(const TreeItem& item) const;
    void PaintLines(const Canvas& canvas, const Row& row, const RECT& bounds) const;
    void Notify(NotificationCode code, TreeItem& item);

    std::list<TreeItem> roots_;
    std::vector<Row> rows_;  // The items that no collapsed ancestor hides.
    TreeItem* selection_ = nullptr;
    ImageList images_;
};
