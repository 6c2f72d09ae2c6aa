// A table with column headings. It stores the first column and asks its dialog for the others.
#pragma once

#include <optional>

#include "platform/gui/controls/image_list.h"
#include "platform/gui/controls/row_view.h"

struct ListColumn {
    std::string_view title;  // Must outlive the list.
    int width;               // Pixels.
};

class ListView : public RowView {
public:
    using RowView::RowView;

    void InsertColumns(std::span<const ListColumn> columns);
    void SetImageList(ImageList images);

    // At the end, or with LVS_SORTASCENDING in its place by text.
    void InsertItem(std::string_view text, int data, int image = 0);
    void DeleteItem(int item);
    void DeleteAllItems();
    void RedrawItems() { Invalidate(); }

    int RowCount() const override { return static_cast<int>(items_.size()); }
    std::string RowText(int row) const override { return items_[row].text; }
    std::string GetItemText(int item, int column = 0);
    int GetItemData(int item) const { return items_[item].data; }

    std::vector<int> GetSelectedItems() const;
    // The item selected last, if it still is.
    std::optional<int> GetSelectionMark() const;

protected:
    void ChooseRow(int row, const MSG& cause) override;
    void ClickRow(int row, POINT point, const MSG& click) override;
    bool IsRowSelected(int row) const override { return items_[row].selected; }
    int HeaderHeight() const override;
    void PaintHeader(const Canvas& canvas, const RECT& bounds) override;
    void PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) override;
    bool OnKeyDown(const MSG& message) override;

private:
    struct Item {
        std::string text;
        int data;
        int image;
        bool selected = false;
    };

    // Selects the rows from `first` to `last` and no others.
    void SelectRange(int first, int last);
    void Notify(NotificationCode code, int item);
    RECT CellBounds(const RECT& row, int column) const;

    std::vector<ListColumn> columns_;
    std::vector<Item> items_;
    ImageList images_;
    int anchor_ = 0;  // Where a selection made with Shift starts.
};
