// The full-screen DirectDraw display: every frame is drawn into the back buffer and then presented on the
// primary surface, in the way that the sync mode asks for.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/direct_draw.h"
#include "platform/handles.h"

// What paces the emulation. A negative mode, which stored settings can hold, acts as SYNC_NONE.
constexpr int32_t SYNC_NONE = 0;
constexpr int32_t SYNC_ST_SCREEN_FREQ = 1;
constexpr int32_t SYNC_PC_VERTICAL_BLANK = 2;
inline int32_t g_SyncMode = SYNC_ST_SCREEN_FREQ;

// The vertical blanks to let pass before each flip.
inline int32_t g_FrameSkip = 0;

// Indices into the lists of video/display_devices.h.
inline int32_t g_VideoDevice = 0;
inline int32_t g_VideoMode = 0;
inline int32_t g_VideoRefresh = 0;

// Null while there is no display.
inline std::unique_ptr<IDirectDrawSurface> g_DDPrimary;
inline std::unique_ptr<IDirectDrawSurface> g_DDBack;

// Also builds the renderer's tables. Returns false after it has told the user what failed.
bool Display_Init(HWND window);
void Display_Release();

// Renders the frame that has just ended into the back buffer, with the on-screen messages over it. When the
// buffer cannot be locked, the frame's events still reach the palette and the resolution.
void Display_DrawFrame();

void Display_Present();

// Evens out the flips, so that the windows are drawn on the buffer that was in front at the start.
void Display_PresentForGui();

// Both surfaces black, if there is a display.
void Display_Clear();
