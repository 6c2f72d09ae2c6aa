/*
 * Shows the chosen text in a field and, while it is open, a list of the strings below it. The
 * field owns the strings and the focus; the list is a child of the same parent that lives only
 * between Open and Close. Keys reach the field first, which acts on some and hands the rest to the
 * list. Clicks reach the list, which reports back through Choose.
 */
#include "platform/gui/controls/drop_down_list.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int FIELD_HEIGHT = 21;
constexpr int ARROW_WIDTH = 20;
constexpr int LIST_BORDERS = 2;

}  // namespace

// The focus stays with the field, which passes the keys on.
class DropDownList::OpenList : public ListBox {
public:
    OpenList(HWND parent, const RECT& bounds, DropDownList& field)
        : ListBox(parent, bounds, {ControlKind::ListBox, IDC_STATIC}), field_(field) {}

    using ListBox::OnKeyDown;

    bool TakesFocus() const override { return false; }

    // Keys only move the highlight; a click also chooses. Choose destroys this list, so it is
    // called last.
    void ChooseRow(int row, const MSG& cause) override {
        SetCurrentRow(row);
        EnsureVisible(row);
        if (cause.leftButton) field_.Choose(row);
    }

private:
    DropDownList& field_;
};

// The template's height covers the open list too. Of 121 pixels the field keeps 21, which leaves
// 100 for the list: five rows of 17 plus the borders, 87 pixels in all.
DropDownList::DropDownList(HWND parent, const RECT& bounds, const ControlTemplate& item)
    : Control(parent, {bounds.left, bounds.top, bounds.right, bounds.top + FIELD_HEIGHT}, item),
      maxListHeight_(bounds.Height() - FIELD_HEIGHT) {}

void DropDownList::Paint(const Canvas& canvas) {
    const RECT& bounds = Bounds();
    const RECT arrow{bounds.right - ARROW_WIDTH, bounds.top, bounds.right, bounds.bottom};
    const COLORREF colour = IsEnabled() ? THEME_TEXT : THEME_TEXT_DISABLED;
    PaintField(canvas);
    canvas.Label({bounds.left + THEME_TEXT_MARGIN, bounds.top, arrow.left, bounds.bottom},
                 Text_Decode(Text()), {colour});
    canvas.Chevron(arrow, list_ ? Direction::Up : Direction::Down, colour);
}

bool DropDownList::OnKeyDown(const MSG& message) {
    // Keys that do not open the list stay with the dialog, so Enter and Escape keep their meaning
    // there while it is closed.
    if (!list_) {
        const bool opens = message.key == VK_SPACE || message.key == VK_DOWN || message.key == VK_UP;
        if (opens) Open();
        return opens;
    }
    switch (message.key) {
        case VK_SPACE:
        // Without a highlighted row this passes NO_ROW, and Choose then just closes the list.
        case VK_RETURN: Choose(list_->CurrentRow()); return true;
        case VK_ESCAPE: Close(); return true;
        default: return list_->OnKeyDown(message);
    }
}

void DropDownList::OnMouseDown(POINT, const MSG&) {
    list_ ? Close() : Open();
}

void DropDownList::Open() {
    // An empty list still opens one row high.
    const int rows = std::max(std::min<int>(std::ssize(strings_), maxListHeight_ / RowView::ROW_HEIGHT), 1);
    const RECT bounds =
        RectAt({Bounds().left, Bounds().bottom}, Bounds().Width(), rows * RowView::ROW_HEIGHT + LIST_BORDERS);
    list_ = &Parent()->AddChild<OpenList>(bounds, *this);
    for (const std::string& text : strings_) list_->AddString(text);

    // Highlights the present text if it is among the strings. The empty message has no left button
    // set, so ChooseRow does not choose the row and close the list again.
    const auto chosen = std::ranges::find(strings_, Text());
    if (chosen != strings_.end()) list_->ChooseRow(static_cast<int>(chosen - strings_.begin()), {});
}

void DropDownList::Close() {
    // The pointer is cleared before the window goes, so the field already counts as closed during
    // the destruction.
    DestroyWindow(std::exchange(list_, nullptr));
}

// The index fits strings_ because Open adds them in order. The text is set before the command is
// sent, so the dialog's handler reads the new one.
void DropDownList::Choose(int index) {
    Close();
    if (index == RowView::NO_ROW) return;
    SetText(strings_[index]);
    SendCommand();
}
