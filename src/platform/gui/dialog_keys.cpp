/*
 * Turns a dialog's key messages into focus moves and button clicks. The handler refuses keys held
 * with Ctrl, then picks one action by key, and its result tells the caller whether the key was
 * used up. No state is kept between calls: the candidates are gathered afresh for each key, so a
 * control that has just been hidden or disabled drops out. Tab and the arrows share one search
 * that treats the candidates as a ring.
 */
#include "platform/gui/dialog_keys.h"

#include <algorithm>

#include "platform/gui/controls/check_button.h"
#include "platform/gui/controls/push_button.h"
#include "platform/virtual_keys.h"

namespace {

// The controls of a class that the user can operate now, in tab order.
template <typename ControlClass>
std::vector<ControlClass*> Operable(HWND dialog) {
    std::vector<ControlClass*> controls;
    for (const auto& child : dialog->Children()) {
        auto* control = dynamic_cast<ControlClass*>(child.get());
        if (control && control->IsVisible() && control->IsEnabled()) controls.push_back(control);
    }
    return controls;
}

// The next control round the ring from the focused one, or from outside the ring, that is accepted.
template <typename ControlClass, typename Accept>
ControlClass* NextFromFocus(std::vector<ControlClass*> ring, int step, Accept accept) {
    if (step < 0) std::ranges::reverse(ring);
    const auto focused = std::ranges::find(ring, GetFocus());
    // Puts the focused control last, so that it is found again only when no other is accepted.
    // With B focused, A B C D becomes C D A B; for a step of -1 the ring is reversed first and
    // becomes A D C B.
    if (focused != ring.end()) std::rotate(ring.begin(), focused + 1, ring.end());
    const auto next = std::ranges::find_if(ring, accept);
    return next == ring.end() ? nullptr : *next;
}

bool MoveAmongButtons(HWND dialog, int step) {
    // Tested before the general button case: here the arrows stay within the group and also click
    // the button they reach, while other buttons only receive the focus.
    if (auto* radio = dynamic_cast<RadioButton*>(GetFocus())) {
        RadioButton* next = NextFromFocus(radio->Group(), step, &RadioButton::IsEnabled);
        SetFocus(next);
        next->Click();
        return true;
    }
    if (!dynamic_cast<Button*>(GetFocus())) return false;
    SetFocus(NextFromFocus(Operable<Button>(dialog), step, &Button::IsTabStop));
    return true;
}

bool PressMnemonic(HWND dialog, const MSG& message) {
    // Without Alt, a letter belongs to a focused edit box or list.
    const bool letterIsTaken = dynamic_cast<Control*>(GetFocus()) && !dynamic_cast<Button*>(GetFocus());
    if (message.message == WM_KEYDOWN && letterIsTaken) return false;
    for (Button* button : Operable<Button>(dialog)) {
        if (!button->HasMnemonic(message.key)) continue;
        button->Click();
        return true;
    }
    return false;
}

bool PressEnter(HWND dialog) {
    for (PushButton* button : Operable<PushButton>(dialog)) {
        if (!button->IsDefault()) continue;
        button->Click();
        return true;
    }
    return false;
}

}  // namespace

bool DialogKeys_Handle(HWND dialog, const MSG& message) {
    if (message.control) return false;
    if (message.message == WM_SYSKEYDOWN) return PressMnemonic(dialog, message);
    switch (message.key) {
        case VK_TAB: DialogKeys_Tab(dialog, message.shift ? -1 : 1); return true;
        case VK_LEFT:
        case VK_UP: return MoveAmongButtons(dialog, -1);
        case VK_RIGHT:
        case VK_DOWN: return MoveAmongButtons(dialog, 1);
        case VK_RETURN: return PressEnter(dialog);
        case VK_ESCAPE:
            // A modeless dialog has nothing to cancel, so there Escape is reported as unused.
            if (dialog->IsModal()) SendMessage(dialog, {.message = WM_COMMAND, .controlId = IDCANCEL});
            return dialog->IsModal();
        default: return PressMnemonic(dialog, message);
    }
}

void DialogKeys_Tab(HWND dialog, int step) {
    SetFocus(NextFromFocus(Operable<Control>(dialog), step, &Control::IsTabStop));
}
