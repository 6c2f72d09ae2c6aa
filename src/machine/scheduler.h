// Everything in the machine that happens at a time rather than on a register access: display lines, timers,
// the floppy, the keyboard, VBL and HBL, and the end of the frame.
#pragma once

#include <cstdint>

constexpr int32_t SCHED_FRAME_ENDED = -1;
constexpr int32_t SCHED_CALL_AGAIN = 0;

// Puts the clock at the start of the first frame. A machine reset leaves the clock alone.
void Sched_Init();

// Call this between CPU slices. It services what is due, requests at most one interrupt, and returns one of
// the two values above or the cycles to the next event: a multiple of 4, negative when that is overdue.
int32_t Sched_ServiceEvents();
