// SDL's keys as virtual keys.
#pragma once

#include <SDL.h>

#include <cstdint>

// 0 for a key that has no virtual key.
uint8_t KeyMap_VirtualKey(const SDL_Keysym& key);
