// Push buttons, plain and owner-drawn.
#pragma once

#include "platform/gui/controls/button.h"

class PushButton : public Button {
public:
    using Button::Button;

    // Enter presses the push button that has the focus, or else the one with BS_DEFPUSHBUTTON.
    bool IsDefault() const;

private:
    void Paint(const Canvas& canvas) override;
    COLORREF FaceColour() const;
};

// Nothing would show that it has the focus, so it does not take it.
class OwnerDrawButton : public Button {
public:
    using Button::Button;

    bool TakesFocus() const override { return false; }

private:
    void Paint(const Canvas&) override { SendMessage(Parent(), {.message = WM_DRAWITEM, .controlId = Id()}); }
};
