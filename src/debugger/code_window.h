// Which sixteen instructions the disassembly view shows, and how that window moves through the code.
#pragma once

#include <cstdint>

// The lines of the disassembly view, and the rows of the memory view.
constexpr int DBG_VIEW_LINES = 16;

// The address of the first line, and the address that follows the last.
inline uint32_t g_DbgDisasmTop = 0;
inline uint32_t g_DbgDisasmEnd = 0;

void Dbg_ShowCodeAt(uint32_t top);

// Makes the PC the first line, unless it lies inside the window.
void Dbg_KeepPcVisible();

// Moves the window by so many instructions: backwards when the number is negative.
void Dbg_ScrollCode(int lines);

// The address of a line of the window, counted from 0.
uint32_t Dbg_LineAddress(int line);

// Code cannot be decoded backwards, so this looks for the nearest earlier word from which decoding arrives
// exactly at `address`, and returns the last instruction on that way. If there is none, it is one word back.
uint32_t Dbg_PreviousAddress(uint32_t address);
