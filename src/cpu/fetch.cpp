#include "cpu/fetch.h"

#include <array>
#include <utility>

#include "cpu/memory.h"

namespace {

constexpr size_t LONGEST_INSTRUCTION_WORDS = 5;
constexpr size_t LONGEST_INSTRUCTION_BYTES = LONGEST_INSTRUCTION_WORDS * CPU_WORD_BYTES;

// The last words of a fetch region and those that follow it. Code at a region's end runs from this copy, one
// instruction at a time, so that no fetch needs a bounds test.
std::array<uint16_t, 2 * (LONGEST_INSTRUCTION_WORDS + 1)> g_RegionEnd;

void RunFromRegionEnd() {
    const uint32_t pc = Cpu_CurrentPc(g_CpuCore);
    const size_t slot = (g_CpuNextWord - g_CpuFetchLimit) / CPU_WORD_BYTES;
    for (size_t word = 0; word <= LONGEST_INSTRUCTION_WORDS; ++word) {
        g_RegionEnd[slot + word] = Cpu_LookupCodeWord(pc + word * CPU_WORD_BYTES);
    }
    Cpu_LeaveFetchRegion(pc);
    g_CpuNextWord = reinterpret_cast<InstrPtr>(&g_RegionEnd[slot]);
    g_CpuFetchOffset = g_CpuNextWord - pc;
}

}  // namespace

bool Cpu_LookupFetchRegion(uint32_t pc) {
    Cpu_CheckAlignment(pc);
    const FetchRegion* region = Cpu_FindRegion(g_CpuCurrentLists.fetch, pc & CPU_ADDRESS_MASK);
    if (!region) {
        Cpu_LeaveFetchRegion(pc);
        g_CpuCyclesLeft -= std::exchange(g_CpuSliceBudget, 0);
        g_CpuRunState |= CPU_RUN_FETCH_FAULT;
        return false;
    }
    // The PC keeps its upper byte although the bus ignores it.
    const uint32_t upperByte = pc & ~CPU_ADDRESS_MASK;
    g_CpuFetchLow = region->low | upperByte;
    g_CpuFetchHigh = region->high | upperByte;
    g_CpuFetchOffset = static_cast<uintptr_t>(region->hostOffset) - upperByte;
    g_CpuFetchLimit = g_CpuFetchOffset + g_CpuFetchHigh - LONGEST_INSTRUCTION_BYTES;
    g_CpuNextWord = g_CpuFetchOffset + pc;
    return true;
}

uint16_t Cpu_LookupCodeWord(uint32_t address) {
    address &= CPU_ADDRESS_MASK;
    const FetchRegion* region = Cpu_FindRegion(g_CpuCurrentLists.fetch, address);
    if (!region) return CPU_OPEN_BUS<uint16_t>;
    return Cpu_WordAt(region->hostOffset + address);
}

bool Cpu_CrossFetchLimit() {
    if (!Cpu_LookupFetchRegion(Cpu_CurrentPc(g_CpuCore))) return false;
    if (g_CpuNextWord >= g_CpuFetchLimit) RunFromRegionEnd();
    return true;
}
