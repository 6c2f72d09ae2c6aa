// The host's keyboard and mouse, polled. Keys go by virtual-key code and change only with a snapshot.
#pragma once

#include <array>
#include <cstdint>

#include "platform/handles.h"

struct MouseReport {
    int32_t dx = 0;  // to the right
    int32_t dy = 0;  // downwards
    bool leftDown = false;
    bool rightDown = false;
    bool leftChanged = false;
    bool rightChanged = false;
};

// The ST scan code of each virtual key, or 0 for a key that the ST does not have.
using KeyMap = std::array<uint8_t, 255>;
extern const KeyMap g_KeyMap;

bool Input_Init(HWND window);
void Input_Release();

void Input_SnapshotKeyboard();
bool Input_IsKeyDown(uint8_t key);

// These compare the last two snapshots.
bool Input_HasAnyKeyChanged();
bool Input_WasKeyPressed(uint8_t key);
bool Input_WasKeyReleased(uint8_t key);

// The movement since the previous read.
MouseReport Input_ReadMouse();

void Input_CaptureMouse();
void Input_ReleaseMouse();
