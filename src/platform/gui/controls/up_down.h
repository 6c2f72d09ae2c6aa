// A pair of arrows that repeat while held. It keeps no value: each step is a UDN_DELTAPOS.
#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/controls/control.h"

class UpDown : public Control {
public:
    using Control::Control;

private:
    void Paint(const Canvas& canvas) override;
    bool IsOpaque() const override { return false; }
    bool OnKeyDown(const MSG& message) override;
    void OnMouseDown(POINT point, const MSG& message) override;
    void OnMouseMove(POINT point) override;
    void OnMouseRepeat(POINT point) override;
    void OnWheel(int notches) override { Step(notches > 0 ? Direction::Up : Direction::Down); }

    RECT Half(Direction arrow) const;
    void PointAt(POINT point);
    void Step(Direction arrow);

    Direction pointed_ = Direction::Up;
};
