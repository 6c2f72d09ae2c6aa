/*
 * Feeds the program's message loop from two sources. Posted messages go first; after them host
 * events are translated one at a time, each aimed by the focus, the mouse position or the active
 * window of that moment. When both sources are empty, PeekMessage does the idle work: freeing
 * destroyed windows, repeating a held button, painting and blinking the caret. A loop that stops
 * calling it until it returns false therefore stops the screen from changing.
 */
#include "platform/gui/message.h"

#include <deque>
#include <optional>
#include <utility>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/gui/caret.h"
#include "platform/gui/desktop.h"
#include "platform/keyboard.h"

namespace {

constexpr uint32_t REPEAT_DELAY_MS = 400;
constexpr uint32_t REPEAT_INTERVAL_MS = 50;

std::deque<MSG> g_Posted;
int g_RunningProcedures = 0;
HWND g_KeyTarget = nullptr;  // Of the key that has just gone down.
POINT g_MousePosition;
uint32_t g_NextRepeat = 0;

MSG InputMessage(HWND target, uint32_t message) {
    return {.hwnd = target,
            .message = message,
            .shift = GetAsyncKeyState(VK_SHIFT),
            .control = GetAsyncKeyState(VK_CONTROL),
            .leftButton = GetAsyncKeyState(VK_LBUTTON)};
}

MSG KeyMessage(uint32_t id, const HostEvent& event) {
    MSG message = InputMessage(GetFocus(), id);
    message.key = event.key;
    g_KeyTarget = id == WM_KEYUP ? nullptr : GetFocus();
    return message;
}

// A key that has opened a dialog or moved the focus does not also type its letter there.
MSG CharacterMessage(const HostEvent& event) {
    // The target is used up by the first character after a key press. If N was pressed in a list
    // and the focus has since moved to an edit box, the two differ and the character is dropped.
    HWND keyTarget = std::exchange(g_KeyTarget, nullptr);
    if ((keyTarget && keyTarget != GetFocus()) || GetAsyncKeyState(VK_LMENU)) return {};
    return {.hwnd = GetFocus(), .message = WM_CHAR, .character = event.character};
}

MSG MouseMessage(uint32_t id, const HostEvent& event) {
    g_MousePosition = event.position;
    MSG message = InputMessage(Desktop_PointAt(event.position), id);
    message.point = ScreenToClient(message.hwnd, event.position);
    message.wheel = event.wheel;
    return message;
}

MSG ButtonMessage(const HostEvent& event) {
    if (event.key != VK_LBUTTON) return {};
    if (event.type == HostEventType::ButtonUp) return MouseMessage(WM_LBUTTONUP, event);
    g_NextRepeat = timeGetTime() + REPEAT_DELAY_MS;

    // A window that has appeared under a resting mouse has to learn where it is before the press comes.
    const MSG press = MouseMessage(event.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, event);
    // The press waits in the queue while the move is returned, so the move is delivered first.
    // Both carry the window found under the mouse before either was handled.
    PostMessage(press.hwnd, press);
    return {.hwnd = press.hwnd, .message = WM_MOUSEMOVE, .point = press.point};
}

MSG ActivationMessage(Activation activation) {
    // Sent at once, so a control that holds the mouse lets go before the activation message is
    // delivered.
    SendMessage(Desktop_MouseHolder(), {.message = WM_CANCELMODE});
    return {.hwnd = GetActiveWindow(), .message = WM_ACTIVATE, .activation = activation};
}

// An event is translated only when its turn has come, so it goes to the windows as they are then.
// A message for no window stands for none.
MSG Translate(const HostEvent& event) {
    switch (event.type) {
        case HostEventType::KeyDown:
            return KeyMessage(GetAsyncKeyState(VK_MENU) ? WM_SYSKEYDOWN : WM_KEYDOWN, event);
        case HostEventType::KeyUp: return KeyMessage(WM_KEYUP, event);
        case HostEventType::Text: return CharacterMessage(event);
        case HostEventType::MouseMove: return MouseMessage(WM_MOUSEMOVE, event);
        case HostEventType::ButtonDown:
        case HostEventType::ButtonUp: return ButtonMessage(event);
        case HostEventType::Wheel: return MouseMessage(WM_MOUSEWHEEL, event);
        case HostEventType::FocusGained: return ActivationMessage(WA_ACTIVE);
        case HostEventType::FocusLost: return ActivationMessage(WA_INACTIVE);
        case HostEventType::Close:
            return {.hwnd = Desktop_MainWindow() ? Desktop_MainWindow() : GetActiveWindow(),
                    .message = WM_CLOSE};
        case HostEventType::Exposed: break;
    }
    return {};
}

void RepeatHeldButton() {
    HWND holder = Desktop_MouseHolder();
    // The signed difference stays right when the 32-bit clock wraps: due at 0xFFFFFFF0 and read at
    // 0x10, it is 32 and the repeat is due.
    if (!holder || static_cast<int32_t>(timeGetTime() - g_NextRepeat) < 0) return;
    // Counted from now, not from the missed time, so a long stall yields one repeat and not a
    // burst.
    g_NextRepeat = timeGetTime() + REPEAT_INTERVAL_MS;
    SendMessage(holder, {.message = WM_TIMER, .point = ScreenToClient(holder, g_MousePosition)});
}

}  // namespace

void SendMessage(HWND window, MSG message) {
    if (!IsWindow(window)) return;
    message.hwnd = window;
    // Procedures nest when one sends a message or runs a message loop of its own, hence a count
    // and not a flag.
    ++g_RunningProcedures;
    window->Receive(message);
    --g_RunningProcedures;
}

void PostMessage(HWND window, MSG message) {
    message.hwnd = window;
    g_Posted.push_back(message);
}

bool PeekMessage(MSG& message) {
    if (!g_Posted.empty()) {
        message = g_Posted.front();
        g_Posted.pop_front();
        return true;
    }
    while (const std::optional<HostEvent> event = Events_Take()) {
        message = Translate(*event);
        // Events that concern no window are dropped here and the next one is tried.
        if (message.hwnd) return true;
    }
    // Inside a running procedure, a destroyed window may still be in use further up the call
    // stack, so freeing waits for the outermost loop.
    if (g_RunningProcedures == 0) Desktop_FreeDestroyed();
    RepeatHeldButton();
    Desktop_Paint();
    Caret_Blink();
    return false;
}

void DispatchMessage(const MSG& message) {
    SendMessage(message.hwnd, message);
}

void WaitMessage(int timeoutMs) {
    if (g_Posted.empty()) Events_Wait(timeoutMs);
}
