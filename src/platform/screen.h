// The visible picture. It is DirectDraw's primary surface, and the windows paint into it, also before
// DirectDraw exists.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/display.h"

// RGB565, row after row without padding. The address never changes.
std::span<uint16_t, SCREEN_PIXELS> Screen_Pixels();

// The pixels were changed. They reach the host at the end of a pump, or in a wait.
void Screen_Invalidate();

// Sends a changed picture to the host, unless the host got one less than a refresh ago. Never waits.
void Screen_Update();

// Whether a change has yet to reach the host.
bool Screen_IsStale();

// Sends the picture at the next vertical blank, and waits for that.
void Screen_UpdateAtBlank();

// Black, and nothing shown yet.
void Screen_Reset();
