// Which 128 bytes the memory view shows, and the cursor that types hexadecimal digits into them.
#pragma once

#include <cstdint>

#include "debugger/code_window.h"

constexpr int DBG_ROW_BYTES = 8;
constexpr int DBG_VIEW_BYTES = DBG_VIEW_LINES * DBG_ROW_BYTES;

// The cursor never leaves the bytes shown.
inline uint32_t g_DbgMemStart = 0;
inline uint32_t g_DbgMemCursor = 0;

// Whether the next digit goes to the low half of the byte at the cursor.
inline bool g_DbgLowNibble = false;

// 0xFF where nothing is mapped. The whole word is read, with the side effects of an I/O register.
uint8_t Dbg_ReadByte(uint32_t address);

// The cursor's place among the bytes shown.
int Dbg_CursorOffset();

void Dbg_ShowMemoryAt(uint32_t start);

// Moves the cursor to the high half of another byte. If that is out of sight, the view moves just as far.
void Dbg_MoveCursor(int bytes);

// Goes back to the start of a half-typed byte, or else to the byte before.
void Dbg_MoveCursorLeft();

// Moves the view and the cursor together.
void Dbg_ScrollMemory(int bytes);

// Stores a digit (0-15) in one half of the byte at the cursor, and goes on to the next half. Returns the byte
// as memory now holds it, which in ROM is as it was.
uint8_t Dbg_EnterDigit(unsigned digit);
