/*
 * Stores the strings that RowView scrolls and searches, a row's number being its index here.
 */
#include "platform/gui/controls/list_box.h"

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"

void ListBox::SetFont(StockFont font) {
    font_ = font;
    Invalidate();
}

void ListBox::AddString(std::string_view text) {
    strings_.emplace_back(text);
    Invalidate();
}

void ListBox::DeleteString(int index) {
    if (index < 0 || index >= RowCount()) return;
    strings_.erase(strings_.begin() + index);
    // Comes after the erasure and keeps the current row on the same string.
    OnRowDeleted(index);
}

// Clicks, cursor keys and typed letters all end here, and each sends the command, even if the row
// was already current.
void ListBox::ChooseRow(int row, const MSG&) {
    SetCurrentRow(row);
    EnsureVisible(row);
    SendCommand();
}

void ListBox::PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) {
    canvas.Label(InflateRect(bounds, -THEME_TEXT_MARGIN, 0), Text_Decode(strings_[row]),
                 {.colour = textColour, .face = font_ == ANSI_FIXED_FONT ? FontFace::Fixed : FontFace::Sans});
}
