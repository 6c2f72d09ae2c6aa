// A list of strings in the order they were added. Choosing one sends WM_COMMAND.
#pragma once

#include "platform/gui/controls/row_view.h"

class ListBox : public RowView {
public:
    using RowView::RowView;

    void SetFont(StockFont font);
    void AddString(std::string_view text);
    void DeleteString(int index);

    int RowCount() const override { return static_cast<int>(strings_.size()); }
    std::string RowText(int row) const override { return strings_[row]; }

protected:
    void ChooseRow(int row, const MSG& cause) override;
    void PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) override;
    // Letters are left to the dialog, which may use them as commands.
    void OnCharacter(char32_t) override {}

private:
    std::vector<std::string> strings_;
    StockFont font_ = ANSI_VAR_FONT;
};
