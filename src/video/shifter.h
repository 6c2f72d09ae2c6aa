// The video shifter's registers at 0xFF8200: screen base, address counter, sync mode, palette and resolution,
// with the timed writes by which programs open the borders.
#pragma once

#include <cstdint>

#include "cpu/regions.h"
#include "machine/bus/io_page.h"

extern const IoPage g_ShifterPage;

// Set while the display is in its displayed lines. The scheduler opens and closes it by the line count and
// lets Timer B count by it; opening the top or the bottom border sets it too.
inline bool g_DisplayWindow = false;

// The shifter's share of Io_Reset. The palette, the base registers' stored bytes and the events stay.
void Shifter_Reset();

// Begins the next frame once the last is drawn: restarts the address counter at the screen base, empties the
// event list, closes the display window and the borders, and takes the snapshot of screen memory.
void Shifter_StartFrame();

// Region handlers that make a write reach the picture at its own cycle. They store nothing in RAM.
void Video_RecordWriteByte(uint32_t address, uint32_t value, const MemRegion& region, int32_t cycleTime);
void Video_RecordWriteWord(uint32_t address, uint32_t value, const MemRegion& region, int32_t cycleTime);
