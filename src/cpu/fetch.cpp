#include "cpu/fetch.h"

#include "cpu/memory.h"

bool Cpu_LookupFetchRegion(uint32_t pc) {
    Cpu_CheckAlignment(pc);
    const FetchRegion* region = Cpu_FindRegion(g_CpuCurrentLists.fetch, pc & CPU_ADDRESS_MASK);
    if (!region) {
        Cpu_LeaveFetchRegion(pc);
        Cpu_DropBudget();
        g_CpuRunState |= CPU_RUN_FETCH_FAULT;
        return false;
    }
    // The PC keeps its upper byte although the bus ignores it.
    const uint32_t upperByte = pc & ~CPU_ADDRESS_MASK;
    g_CpuFetchLow = region->low | upperByte;
    g_CpuFetchHigh = (region->high & CPU_ADDRESS_MASK) | upperByte;
    g_CpuFetchOffset = static_cast<uintptr_t>(region->hostOffset) - upperByte;
    g_CpuFetchEnd = g_CpuFetchOffset + g_CpuFetchHigh + 1;
    g_CpuNextWord = g_CpuFetchOffset + pc;
    return true;
}

Opcode Cpu_PeekPastRegion() {
    if (!Cpu_LookupFetchRegion(Cpu_CurrentPc())) return CPU_OPEN_BUS<uint16_t>;
    return LoadHost<uint16_t>(reinterpret_cast<const void*>(g_CpuNextWord));
}
