/*
 * Converts between typed text and 32-bit addresses; only the way out cuts to 24 bits.
 */
#include "debugger/address.h"

#include <cstdlib>

#include "cpu/regions.h"
#include "platform/format.h"

uint32_t Dbg_ParseAddress(const std::string& text) {
    constexpr int HEXADECIMAL = 16;
    // Of a longer number the low 32 bits remain: 123456789 gives 0x23456789.
    return static_cast<uint32_t>(std::strtoull(text.c_str(), nullptr, HEXADECIMAL));
}

std::string Dbg_FormatAddress(uint32_t address) {
    return Format("%06X", address & CPU_ADDRESS_MASK);
}
