// Controls that only show something: texts, pictures, frames and group boxes.
#pragma once

#include "platform/gui/controls/control.h"

// As it is, it marks a place and shows nothing, like a black frame on a black page.
class Static : public Control {
public:
    using Control::Control;

    bool TakesFocus() const override { return false; }
    bool TakesMouse() const override { return HasStyle(SS_NOTIFY); }
    void Receive(const MSG& message) override { Parent()->ReceiveByDefault(message); }

protected:
    void Paint(const Canvas&) override {}
    bool IsOpaque() const override { return false; }
};

// Wraps its text if it is high enough for two lines.
class StaticText : public Static {
public:
    static constexpr int LINE_PITCH = 15;

    using Static::Static;

private:
    void Paint(const Canvas& canvas) override;
};

class StaticPicture : public Static {
public:
    StaticPicture(HWND parent, const RECT& bounds, const ControlTemplate& item);

private:
    void Paint(const Canvas& canvas) override;

    const Bitmap* bitmap_;
};

// A line or a frame. With a text it is a group box.
class StaticFrame : public Static {
public:
    using Static::Static;

private:
    void Paint(const Canvas& canvas) override;
};
