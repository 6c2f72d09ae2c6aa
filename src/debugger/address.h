// Addresses as the debugger's user types and reads them.
#pragma once

#include <cstdint>
#include <string>

// Hexadecimal, after any blanks and an optional 0x, up to the first character that is no digit. A text that
// holds no number gives 0.
uint32_t Dbg_ParseAddress(const std::string& text);

// The six digits that reach the address bus.
std::string Dbg_FormatAddress(uint32_t address);
