// What all controls share: an id, styles, hover and press states, and messages turned into calls.
#pragma once

#include "platform/gui/dialog_template.h"
#include "platform/gui/window.h"

class Control : public Window {
public:
    Control(HWND parent, const RECT& bounds, const ControlTemplate& item);

    int Id() const { return id_; }
    bool HasStyle(ControlStyle style) const { return (style_ & style) != 0; }
    virtual bool TakesFocus() const { return true; }
    virtual bool IsTabStop() const { return TakesFocus(); }

    void Receive(const MSG& message) override;
    void OnMouseLeave() override;

protected:
    bool IsHot() const { return hot_; }
    bool IsHeld() const;  // The mouse button went down on it and is still down.
    bool HasFocus() const { return GetFocus() == this; }

    void SendCommand();
    void SendNotification(Notification& notification);
    // The colour that the dialog wants for text on its background.
    COLORREF LabelColour();
    // Shows hover and focus.
    COLORREF BorderColour() const;
    // Fills the bounds with the bordered ground of an edit box or a list.
    void PaintField(const Canvas& canvas) const;

    // False leaves the key to the dialog.
    virtual bool OnKeyDown(const MSG&) { return false; }
    virtual void OnKeyUp(const MSG&) {}
    virtual void OnCharacter(char32_t) {}
    virtual void OnFocusChange() {}
    // Whatever the user had begun is given up.
    virtual void OnCancel() {}
    // Points are on the screen, like the bounds.
    virtual void OnMouseDown(POINT, const MSG&) {}
    virtual void OnMouseMove(POINT) {}
    virtual void OnMouseUp() {}
    virtual void OnMouseRepeat(POINT) {}
    virtual void OnWheel(int) {}

private:
    void ReceiveMouse(const MSG& message);
    void SetHot(bool hot);

    int id_;
    uint32_t style_;
    bool hot_ = false;
};
