// The oscilloscope: a frame's sound, drawn over the emulated screen.
#pragma once

#include <cstdint>
#include <span>

#include "platform/direct_draw.h"

inline bool g_SoundScope = false;

// Draws nothing when there are no samples or the surface cannot be locked.
void SoundScope_Draw(std::span<const int16_t> samples, IDirectDrawSurface& surface);
