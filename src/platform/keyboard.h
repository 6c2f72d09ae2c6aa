// The state of the keys and mouse buttons, as of the events taken so far.
#pragma once

#include <array>
#include <cstdint>

#include "platform/virtual_keys.h"

constexpr uint8_t KEY_DOWN_BIT = 0x80;

// By virtual key. VK_SHIFT, VK_CONTROL and VK_MENU are down while their left or right key is.
using KeyboardState = std::array<uint8_t, VIRTUAL_KEY_COUNT>;

void GetKeyboardState(KeyboardState& state);

// Whether the key is down.
bool GetAsyncKeyState(uint8_t key);
