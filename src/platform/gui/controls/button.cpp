/*
 * Turns the space bar and the mouse into clicks, made on release, and draws captions with their
 * mnemonic underlined.
 */
#include "platform/gui/controls/button.h"

#include <utility>

#include "platform/gui/text.h"
#include "platform/virtual_keys.h"

namespace {

constexpr char MNEMONIC_MARK = '&';

}  // namespace

bool Button::HasMnemonic(int key) const {
    const size_t mark = Text().find(MNEMONIC_MARK);
    return mark != std::string::npos && Text_Capital(Text()[mark + 1]) == static_cast<char32_t>(key);
}

void Button::PaintCaption(const Canvas& canvas, const RECT& box, Align align, COLORREF colour) const {
    std::u32string caption = Text_Decode(Text());
    const size_t mark = caption.find(MNEMONIC_MARK);
    // With the mark gone, its index is that of the mnemonic: "E&xit" becomes "Exit" with index 1
    // underlined.
    if (mark != caption.npos) caption.erase(mark, 1);
    canvas.Label(box, caption, {.colour = colour, .align = align, .underlined = mark});
}

bool Button::OnKeyDown(const MSG& message) {
    if (message.key != VK_SPACE) return false;
    spaceDown_ = true;
    Invalidate();
    return true;
}

void Button::OnKeyUp(const MSG& message) {
    // A release clicks only after a press seen here that OnCancel has not cleared.
    if (message.key != VK_SPACE || !std::exchange(spaceDown_, false)) return;
    Invalidate();
    Click();
}

void Button::OnMouseUp() {
    // Letting go outside the button calls the click off.
    if (IsHot()) Click();
}
