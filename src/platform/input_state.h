// What the events taken so far add up to. Only the platform layer's own input calls look here.
#pragma once

#include "platform/handles.h"
#include "platform/keyboard.h"

struct InputState {
    KeyboardState keys{};
    bool keysUnread = false;  // A key has changed since the last GetKeyboardState.
    POINT motion;             // Not yet read through DirectInput.
    bool captured = false;
    bool focused = true;
};

inline InputState g_InputState;
