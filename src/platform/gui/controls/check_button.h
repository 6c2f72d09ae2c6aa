// Check boxes and radio buttons. Both change their own state when clicked.
#pragma once

#include "platform/gui/controls/button.h"

class CheckButton : public Button {
public:
    using Button::Button;

    bool IsChecked() const { return checked_; }
    virtual void SetCheck(bool checked);

private:
    void Paint(const Canvas& canvas) final;
    virtual int BoxRadius() const = 0;
    virtual void PaintMark(const Canvas& canvas, const RECT& box, COLORREF colour) const = 0;
    COLORREF BoxColour() const;
    COLORREF RimColour() const;

    bool checked_ = false;
};

class CheckBox : public CheckButton {
public:
    using CheckButton::CheckButton;

    void Click() override;

private:
    int BoxRadius() const override;
    void PaintMark(const Canvas& canvas, const RECT& box, COLORREF colour) const override;
};

class RadioButton : public CheckButton {
public:
    using CheckButton::CheckButton;

    void Click() override;
    void SetCheck(bool checked) override;
    // A group is one tab stop: its checked button, or else its first.
    bool IsTabStop() const override;
    std::vector<RadioButton*> Group() const;

private:
    int BoxRadius() const override;
    void PaintMark(const Canvas& canvas, const RECT& box, COLORREF colour) const override;
};
