// Window messages and their queue. A message carries its parameters in named fields.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

struct DeviceContext;
struct TreeItem;

// A program may number messages of its own after these.
enum : uint32_t {
    WM_NULL,
    WM_ACTIVATE,
    WM_CLOSE,
    WM_QUIT,
    WM_PAINT,  // Comes after the background and the controls have been painted.
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_CANCELMODE,  // To the focused control, when the user clicks beside the controls.
    WM_KEYDOWN,
    WM_KEYUP,
    WM_SYSKEYDOWN,  // A key pressed with Alt held.
    WM_CHAR,
    WM_MOUSEMOVE,
    WM_LBUTTONDOWN,
    WM_LBUTTONDBLCLK,
    WM_LBUTTONUP,
    WM_MOUSEWHEEL,
    WM_TIMER,  // Repeats for the control on which the mouse button is held.
    WM_INITDIALOG,
    WM_COMMAND,  // A button was clicked, or the user chose an entry of a list box or drop-down list.
    WM_NOTIFY,
    WM_CTLCOLORSTATIC,
    WM_DRAWITEM,
};

enum Activation { WA_INACTIVE, WA_ACTIVE };

enum NotificationCode {
    LVN_GETDISPINFO,    // The list asks for the `text` of an item in a `column` after the first.
    LVN_ITEMCHANGED,    // The selection has changed; `item` is the one that the user went to.
    LVN_ITEMACTIVATE,   // An item was double-clicked.
    TVN_ITEMEXPANDING,  // `treeItem` is about to open; never sent when it closes.
    TVN_SELCHANGED,     // `treeItem` is the new selection.
    UDN_DELTAPOS,       // `delta` is -1 for the up arrow and 1 for the down arrow.
};

struct Notification {
    NotificationCode code;
    int item = 0;  // The index of a list view's item.
    int itemData = 0;
    int column = 0;
    std::string text;
    TreeItem* treeItem = nullptr;
    int delta = 0;
};

struct MSG {
    HWND hwnd = nullptr;
    uint32_t message = WM_NULL;

    // Keys and mouse.
    int key = 0;             // The virtual-key code.
    char32_t character = 0;  // WM_CHAR.
    bool shift = false;
    bool control = false;
    POINT point{};  // In the client coordinates of `hwnd`.
    bool leftButton = false;
    int wheel = 0;  // Notches, positive away from the user.

    // WM_ACTIVATE. The other window is null when it belongs to another program.
    Activation activation = WA_INACTIVE;
    HWND other = nullptr;

    // From a control to its dialog. The pointers are valid during the call.
    int controlId = 0;
    Notification* notification = nullptr;  // WM_NOTIFY.
    DeviceContext* dc = nullptr;           // WM_CTLCOLORSTATIC.

    const MSG* relayed = nullptr;  // For a program's own message that wraps another.
};

using WNDPROC = void (*)(HWND window, const MSG& message);

// Calls the window's procedure at once. A null or destroyed window is passed over.
void SendMessage(HWND window, MSG message);
void PostMessage(HWND window, MSG message);

// Takes the next message without waiting. When there is none, paints and shows what has changed.
bool PeekMessage(MSG& message);
// Delivers a message of the queue. Characters need no translation: the host composes them.
void DispatchMessage(const MSG& message);
// Sleeps until there may be a message, or for the given time.
void WaitMessage(int timeoutMs);
