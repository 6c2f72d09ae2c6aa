/*
 * Copies the shared key state out whole, which marks it read, or tests one key, which does not.
 */
#include "platform/keyboard.h"

#include "platform/input_state.h"

void GetKeyboardState(KeyboardState& state) {
    state = g_InputState.keys;
    g_InputState.keysUnread = false;
}

bool GetAsyncKeyState(uint8_t key) {
    return g_InputState.keys[key] & KEY_DOWN_BIT;
}
