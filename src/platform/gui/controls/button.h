// What all buttons share: pressing by mouse or space bar, and a caption with a mnemonic.
#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/controls/control.h"

class Button : public Control {
public:
    using Control::Control;

    virtual void Click() { SendCommand(); }
    bool HasMnemonic(int key) const;

protected:
    bool IsPressed() const { return spaceDown_ || (IsHeld() && IsHot()); }
    void PaintCaption(const Canvas& canvas, const RECT& box, Align align, COLORREF colour) const;

private:
    bool IsOpaque() const override { return false; }
    bool OnKeyDown(const MSG& message) override;
    void OnKeyUp(const MSG& message) override;
    void OnMouseUp() override;
    void OnCancel() override { spaceDown_ = false; }

    bool spaceDown_ = false;
};
