/*
 * Keeps the window as two addresses, its top and the end found by decoding onwards from there.
 * Every move goes through Dbg_ShowCodeAt, so the two stay in step. Measuring decodes real memory,
 * which also moves the disassembler's current address.
 */
#include "debugger/code_window.h"

#include "cpu/context.h"
#include "debugger/disassembler.h"
#include "debugger/instruction_words.h"

namespace {

// Four times the longest instruction.
constexpr uint32_t BACK_STEP_REACH = 40;

// Judged by their distance, so that it also holds where the addresses wrap or change their sign.
bool IsBefore(uint32_t address, uint32_t other) {
    return static_cast<int32_t>(address - other) < 0;
}

}  // namespace

void Dbg_ShowCodeAt(uint32_t top) {
    g_DbgDisasmTop = top;
    // The new top must be stored first, since Dbg_LineAddress counts from it.
    g_DbgDisasmEnd = Dbg_LineAddress(DBG_VIEW_LINES);
}

void Dbg_KeepPcVisible() {
    if (IsBefore(g_CpuPc, g_DbgDisasmTop) || !IsBefore(g_CpuPc, g_DbgDisasmEnd)) Dbg_ShowCodeAt(g_CpuPc);
}

void Dbg_ScrollCode(int lines) {
    uint32_t top = lines > 0 ? Dbg_LineAddress(lines) : g_DbgDisasmTop;
    for (int line = lines; line < 0; ++line) top = Dbg_PreviousAddress(top);
    Dbg_ShowCodeAt(top);
}

uint32_t Dbg_LineAddress(int line) {
    uint32_t address = g_DbgDisasmTop;
    for (int skipped = 0; skipped < line; ++skipped) address = Dis_NextAddress(address);
    return address;
}

uint32_t Dbg_PreviousAddress(uint32_t address) {
    for (uint32_t distance = DIS_WORD_BYTES; distance <= BACK_STEP_REACH; distance += DIS_WORD_BYTES) {
        for (uint32_t start = address - distance; IsBefore(start, address);) {
            // Decoding may jump past `address`. The inner loop then ends, and the next try starts
            // one word earlier.
            const uint32_t next = Dis_NextAddress(start);
            if (next == address) return start;
            start = next;
        }
    }
    return address - DIS_WORD_BYTES;
}
