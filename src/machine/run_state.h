// What the main loop does in each pass, and the host resources that go with a running machine.
#pragma once

#include <cstdint>

constexpr int32_t EMU_STATE_NONE = -1;  // before start-up and after shutdown
constexpr int32_t EMU_STATE_GUI = 0;
constexpr int32_t EMU_STATE_RUN = 3;
constexpr int32_t EMU_STATE_RESET_WAIT = 4;
constexpr int32_t EMU_STATE_DEBUG_RUN = 5;

// Changed only through Machine_SetRunState.
inline int32_t g_EmuState = EMU_STATE_NONE;

// The state whose entry work the main loop has last done. Every change of state clears it.
inline int32_t g_EmuPrevState = EMU_STATE_NONE;

// Sound plays and the mouse is captured while the machine runs.
void Machine_SetRunState(int32_t state);
