/*
 * Keeps one entry for each 24-bit address, because lookup and insertion apply the same mask.
 */
#include "debugger/breakpoints.h"

#include <algorithm>

#include "cpu/regions.h"

namespace {

auto FindBreakpoint(uint32_t address) {
    return std::ranges::find(g_DbgBreakpoints, address & CPU_ADDRESS_MASK);
}

}  // namespace

int Dbg_ToggleBreakpoint(uint32_t address) {
    if (const auto entry = FindBreakpoint(address); entry != g_DbgBreakpoints.end()) {
        // Taken before the erase, which invalidates the iterator and moves later entries down a
        // slot.
        const int slot = static_cast<int>(entry - g_DbgBreakpoints.begin());
        g_DbgBreakpoints.erase(entry);
        return slot;
    }
    if (g_DbgBreakpoints.size() == DBG_MAX_BREAKPOINTS) return DBG_BP_FULL;
    g_DbgBreakpoints.push_back(address & CPU_ADDRESS_MASK);
    return DBG_BP_ADDED;
}

bool Dbg_IsBreakpoint(uint32_t address) {
    return FindBreakpoint(address) != g_DbgBreakpoints.end();
}

bool Dbg_StopsAt(uint32_t pc) {
    // Without the second test, a PC of 0xFFFFFFFF would match while no run-to address is set.
    const bool isRunTo = pc == g_DbgRunToAddress && g_DbgRunToAddress != DBG_NO_RUN_TO;
    return isRunTo || Dbg_IsBreakpoint(pc);
}
