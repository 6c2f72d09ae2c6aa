/*
 * Polls the host's keyboard and mouse and translates host keys into ST scan codes.
 * Input_SnapshotKeyboard moves the current key table into the previous one and reads a new one;
 * the key queries look only at those two tables, so their answers hold until the next snapshot.
 * The mouse needs the DirectInput device that Input_Init creates, and each read is compared with
 * the button state that the last one left behind.
 */
#include "machine/input.h"

#include <initializer_list>
#include <memory>

#include "platform/cursor.h"
#include "platform/direct_input.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;

HWND g_InputWindow = nullptr;
std::unique_ptr<IDirectInput> g_DirectInput;
std::unique_ptr<IDirectInputDevice> g_MouseDevice;

KeyboardState g_KeyState{};
KeyboardState g_KeyStatePrev{};
DIMOUSESTATE g_MouseState;

// The ST numbers its keys along the rows of the keyboard.
constexpr void MapRow(KeyMap& map, uint8_t scanCode, std::initializer_list<uint8_t> keys) {
    // Codes count up from the first of the row, so the order of the list is the mapping: in the
    // row from 0x01, VK_ESCAPE gets 0x01, '1' gets 0x02 and '0' gets 0x0B.
    for (const uint8_t key : keys) map[key] = scanCode++;
}

constexpr KeyMap BuildKeyMap() {
    KeyMap map{};
    MapRow(map, 0x01, {VK_ESCAPE, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'});
    MapRow(map, 0x0E, {VK_BACK, VK_TAB, 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'});
    MapRow(map, 0x1C, {VK_RETURN, VK_LCONTROL, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'});
    MapRow(map, 0x2C, {'Z', 'X', 'C', 'V', 'B', 'N', 'M'});
    MapRow(map, 0x38, {VK_LMENU, VK_SPACE, VK_CAPITAL});
    MapRow(map, 0x3B, {VK_F1, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10});
    MapRow(map, 0x65, {VK_DIVIDE, VK_MULTIPLY, VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9});
    MapRow(map, 0x6A, {VK_NUMPAD4, VK_NUMPAD5, VK_NUMPAD6, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3});
    MapRow(map, 0x70, {VK_NUMPAD0, VK_DECIMAL});
    map[VK_SUBTRACT] = 0x4A;
    map[VK_ADD] = 0x4E;
    map[VK_LSHIFT] = 0x2A;
    map[VK_RSHIFT] = 0x36;
    // This has to follow the rows, because it copies a code that MapRow has filled in: 0x1D, one
    // after VK_RETURN.
    map[VK_RCONTROL] = map[VK_LCONTROL];
    map[VK_RMENU] = map[VK_LMENU];

    // The host's arrow keys are the joystick, so the block above them stands in for the ST's.
    map[VK_HOME] = 0x48;    // up
    map[VK_DELETE] = 0x4B;  // left
    map[VK_END] = 0x50;     // down
    map[VK_NEXT] = 0x4D;    // right
    map[VK_PRIOR] = 0x47;   // Clr/Home
    map[VK_INSERT] = 0x52;
    return map;
}

bool IsDown(uint8_t state) {
    return state & KEY_DOWN_BIT;
}

void CentrePointer() {
    SetCursorPos(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
}

}  // namespace

constinit const KeyMap g_KeyMap = BuildKeyMap();

bool Input_Init(HWND window) {
    g_InputWindow = window;
    g_DirectInput = DirectInputCreate();
    if (g_DirectInput) g_MouseDevice = g_DirectInput->CreateDevice();
    if (!g_MouseDevice || !g_MouseDevice->SetCooperativeLevel(window) || !g_MouseDevice->SetDataFormat()) {
        // Whichever step failed, this gives back what was already created; Input_Release accepts a
        // missing device.
        Input_Release();
        return false;
    }
    // The first snapshot moves these zeros into the previous table, so a key already held by then
    // counts as newly pressed.
    g_KeyState.fill(0);
    g_MouseState = DIMOUSESTATE();
    return true;
}

void Input_Release() {
    if (g_MouseDevice) g_MouseDevice->Unacquire();
    g_MouseDevice.reset();
    g_DirectInput.reset();
}

void Input_SnapshotKeyboard() {
    // The old table must be saved before the read overwrites it, or no key would ever seem to
    // change.
    g_KeyStatePrev = g_KeyState;
    GetKeyboardState(g_KeyState);
}

bool Input_IsKeyDown(uint8_t key) {
    return IsDown(g_KeyState[key]);
}

bool Input_HasAnyKeyChanged() {
    // Whole state bytes are compared, so a difference outside KEY_DOWN_BIT counts as well.
    return g_KeyState != g_KeyStatePrev;
}

bool Input_WasKeyPressed(uint8_t key) {
    return IsDown(g_KeyState[key]) && !IsDown(g_KeyStatePrev[key]);
}

bool Input_WasKeyReleased(uint8_t key) {
    return !IsDown(g_KeyState[key]) && IsDown(g_KeyStatePrev[key]);
}

MouseReport Input_ReadMouse() {
    if (!g_MouseDevice) return {};

    // After a failed read, and the first one always fails, the buttons stand and nothing has moved.
    const auto before = g_MouseState.buttons;
    g_MouseState.x = g_MouseState.y = 0;
    // Acquiring the device lets a later call succeed; this one still reports no movement.
    if (g_MouseDevice->GetDeviceState(g_MouseState) != DIResult::Ok) g_MouseDevice->Acquire();

    const auto& buttons = g_MouseState.buttons;
    // The XOR leaves the down bit set only where the two reads disagree, for a press and a release
    // alike.
    return {.dx = g_MouseState.x,
            .dy = g_MouseState.y,
            .leftDown = IsDown(buttons[LEFT_BUTTON]),
            .rightDown = IsDown(buttons[RIGHT_BUTTON]),
            .leftChanged = IsDown(buttons[LEFT_BUTTON] ^ before[LEFT_BUTTON]),
            .rightChanged = IsDown(buttons[RIGHT_BUTTON] ^ before[RIGHT_BUTTON])};
}

void Input_CaptureMouse() {
    SetCapture(g_InputWindow);
    SetCursor(Cursor::None);
    CentrePointer();
}

void Input_ReleaseMouse() {
    ReleaseCapture();
    CentrePointer();
    SetCursor(Cursor::Arrow);
}
