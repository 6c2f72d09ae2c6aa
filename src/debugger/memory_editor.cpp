/*
 * Reads and patches emulated memory for a hexadecimal editor, whose relative moves go through
 * Dbg_MoveCursor so that the half-byte flag is cleared and the view follows.
 */
#include "debugger/memory_editor.h"

#include "cpu/cpu.h"

namespace {

constexpr int NIBBLE_BITS = 4;
constexpr unsigned NIBBLE_MASK = 0x0F;

}  // namespace

uint8_t Dbg_ReadByte(uint32_t address) {
    const uint32_t word = Cpu_DebugReadWord(address & ~1u);
    // The word 0x1234 at 0x100 holds 0x12 at 0x100 and 0x34 at 0x101.
    return static_cast<uint8_t>(address & 1 ? word : word >> 8);
}

int Dbg_CursorOffset() {
    return static_cast<int>(g_DbgMemCursor - g_DbgMemStart);
}

void Dbg_ShowMemoryAt(uint32_t start) {
    g_DbgMemStart = start;
    g_DbgMemCursor = start;
}

void Dbg_MoveCursor(int bytes) {
    g_DbgMemCursor += bytes;
    g_DbgLowNibble = false;
    if (Dbg_CursorOffset() < 0 || Dbg_CursorOffset() >= DBG_VIEW_BYTES) g_DbgMemStart += bytes;
}

void Dbg_MoveCursorLeft() {
    Dbg_MoveCursor(g_DbgLowNibble ? 0 : -1);
}

void Dbg_ScrollMemory(int bytes) {
    g_DbgMemStart += bytes;
    // The start has already moved by the same amount, so the offset is unchanged and
    // Dbg_MoveCursor does not shift the view again.
    Dbg_MoveCursor(bytes);
}

uint8_t Dbg_EnterDigit(unsigned digit) {
    const uint32_t address = g_DbgMemCursor;
    const int shift = g_DbgLowNibble ? 0 : NIBBLE_BITS;
    Cpu_DebugWriteByte(address, (Dbg_ReadByte(address) & ~(NIBBLE_MASK << shift)) | digit << shift);
    if (g_DbgLowNibble) {
        Dbg_MoveCursor(1);
    } else {
        g_DbgLowNibble = true;
    }
    return Dbg_ReadByte(address);
}
