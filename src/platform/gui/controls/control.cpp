/*
 * Sorts window messages to the handlers that controls override, and supplies shared states and
 * colours. Receive takes keys, characters and focus and passes what is left to ReceiveMouse. That
 * tracks whether the pointer is over the control, in hot_, and whether the control holds the
 * mouse, which the desktop remembers. Commands and notifications go to the parent with the
 * control's id.
 */
#include "platform/gui/controls/control.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/desktop.h"
#include "platform/gui/theme.h"

Control::Control(HWND parent, const RECT& bounds, const ControlTemplate& item)
    : Window(parent, bounds, item.text), id_(item.id), style_(item.style) {
    SetVisible(!HasStyle(WS_HIDDEN));
    SetEnabled(!HasStyle(WS_DISABLED));
}

void Control::Receive(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
            // A key the control refuses goes on to the parent. A button refuses all but the space
            // bar.
            if (!OnKeyDown(message)) Parent()->ReceiveByDefault(message);
            break;
        case WM_SYSKEYDOWN: Parent()->ReceiveByDefault(message); break;
        case WM_KEYUP: OnKeyUp(message); break;
        case WM_CHAR: OnCharacter(message.character); break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: OnFocusChange(); [[fallthrough]];
        case WM_CANCELMODE:
            // Losing the hold breaks off a press in progress: a later WM_LBUTTONUP finds the
            // control not held and does nothing.
            if (IsHeld()) Desktop_HoldMouse(nullptr);
            OnCancel();
            Invalidate();
            break;
        default: ReceiveMouse(message);
    }
}

void Control::ReceiveMouse(const MSG& message) {
    // Messages carry client coordinates, while Bounds and the handlers work in those of the
    // screen.
    const POINT point = ClientToScreen(this, message.point);
    switch (message.message) {
        case WM_MOUSEMOVE:
            SetHot(PtInRect(Bounds(), point));
            OnMouseMove(point);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The focus comes before the hold, because WM_SETFOCUS makes a control let go of the
            // mouse.
            if (TakesFocus()) SetFocus(this);
            Desktop_HoldMouse(this);
            SetHot(true);
            Invalidate();
            OnMouseDown(point, message);
            break;
        case WM_LBUTTONUP:
            if (!IsHeld()) break;
            Desktop_HoldMouse(nullptr);
            Invalidate();
            OnMouseUp();
            break;
        case WM_TIMER: OnMouseRepeat(point); break;
        case WM_MOUSEWHEEL: OnWheel(message.wheel); break;
    }
}

void Control::OnMouseLeave() {
    SetHot(false);
}

void Control::SetHot(bool hot) {
    if (std::exchange(hot_, hot) != hot) Invalidate();
}

bool Control::IsHeld() const {
    return Desktop_MouseHolder() == this;
}

void Control::SendCommand() {
    SendMessage(Parent(), {.message = WM_COMMAND, .controlId = id_});
}

void Control::SendNotification(Notification& notification) {
    // The parent gets the caller's own object, so it can leave an answer in it.
    SendMessage(Parent(), {.message = WM_NOTIFY, .controlId = id_, .notification = &notification});
}

COLORREF Control::LabelColour() {
    if (!IsEnabled()) return THEME_TEXT_DISABLED;
    // The parent may replace this colour while handling the message; otherwise the theme's stands.
    // A disabled control does not ask.
    DeviceContext dc{.window = Bounds(), .textColour = THEME_TEXT};
    SendMessage(Parent(), {.message = WM_CTLCOLORSTATIC, .controlId = id_, .dc = &dc});
    return dc.textColour;
}

COLORREF Control::BorderColour() const {
    if (!IsEnabled()) return THEME_BORDER_DISABLED;
    if (HasFocus()) return THEME_ACCENT_LIGHT;
    return hot_ ? THEME_BORDER_HOT : THEME_BORDER;
}

void Control::PaintField(const Canvas& canvas) const {
    // The rounded box does not cover its corners, so black is laid under them first.
    canvas.Fill(Bounds(), THEME_BLACK);
    canvas.RoundBox(Bounds(), THEME_CORNER_RADIUS, IsEnabled() ? THEME_FIELD : THEME_BLACK, BorderColour());
}
