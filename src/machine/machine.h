// The ST as a whole: bringing it up, running it and putting it away.
//
// The order is Machine_Init, then the RAM size, the disk and the ROM images, then Machine_Start.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Allocates the memory block, builds the memory map and the opcode table, and powers the chips on with an
// empty drive and no TOS. False when the host has no memory for the block.
bool Machine_Init();

// Opens the display, the mouse and the sound on the window, empties the frame's lists, resets the machine
// cold and takes the two permanent message slots. False when a device is missing: call Machine_Stop then too.
bool Machine_Start(HWND window);

// Leaves the running state, finishes a music recording and releases the sound, the mouse and the display.
void Machine_Stop();

// Runs the 68000 for some cycles. When it cannot go on, the machine is reset cold and the result is false.
// The host's keys are read then too, since a ROM that faults at once never lives to see a keyboard poll.
bool Machine_Execute(int32_t cycles);

// Runs to the end of the frame. False when a fault cut that short: the next call goes on in the same frame.
bool Machine_RunFrame();
