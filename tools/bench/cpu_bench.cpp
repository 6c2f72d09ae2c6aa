// The 68000 alone, on region lists shaped like the ST's and in slices as short as the scheduler's.

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

#include "cpu/cpu.h"

namespace {

constexpr uint32_t RAM_END = 0x3FFFFF;
// The direct write region starts here, so its host pointer is &ram[FIRST_WRITABLE] and not the
// start of RAM.
constexpr uint32_t FIRST_WRITABLE = 8;
constexpr uint32_t ROM_START = 0xFC0000;
constexpr uint32_t ROM_END = 0xFEFFFF;
constexpr uint32_t CARTRIDGE_START = 0xFA0000;
constexpr uint32_t CARTRIDGE_END = 0xFBFFFF;
constexpr uint32_t IO_START = 0xFF8000;

constexpr uint32_t PROGRAM = 0x1000;
constexpr uint32_t SOURCE = 0x10000;
constexpr uint32_t DESTINATION = 0x20000;
constexpr int32_t SLICE_CYCLES = 256;
constexpr int SLICES = 1000;

// The branch displacement 0xFFF8 is -8, counted from its own word at PROGRAM + 8, so it leads back
// to PROGRAM.
constexpr std::array<uint16_t, 5> LOOP = {
    0x3018,          // loop: move.w (a0)+,d0
    0xD240,          //       add.w  d0,d1
    0x32C1,          //       move.w d1,(a1)+
    0x51CA, 0xFFF8,  //       dbf    d2,loop
};
constexpr int LOOP_INSTRUCTIONS = 4;

uint32_t ReadNothing(uint32_t, const MemRegion&, int32_t) {
    return 0;
}

void WriteNothing(uint32_t, uint32_t, const MemRegion&, int32_t) {}

void CpuLoop(benchmark::State& state) {
    std::vector<uint8_t> ram(RAM_END + 1);
    std::vector<uint8_t> rom(ROM_END - ROM_START + 1);
    std::vector<uint8_t> cartridge(CARTRIDGE_END - CARTRIDGE_START + 1);
    FetchRegion fetch[] = {
        {0, RAM_END, Cpu_HostOffset(ram.data(), 0)},
        {ROM_START, ROM_END, Cpu_HostOffset(rom.data(), ROM_START)},
        {CARTRIDGE_START, CARTRIDGE_END, Cpu_HostOffset(cartridge.data(), CARTRIDGE_START)},
        {}};
    // A region with a null handler is accessed straight through its host pointer; the I/O area
    // goes to a handler instead. The empty entry ends the list.
    MemRegion read[] = {{0, RAM_END, nullptr, ram.data()},
                        {ROM_START, ROM_END, nullptr, rom.data()},
                        {CARTRIDGE_START, CARTRIDGE_END, nullptr, cartridge.data()},
                        {IO_START, CPU_ADDRESS_MASK, ReadNothing},
                        {}};
    MemRegion write[] = {{0, 0, WriteNothing},
                         {FIRST_WRITABLE, RAM_END, nullptr, &ram[FIRST_WRITABLE]},
                         {IO_START, CPU_ADDRESS_MASK, WriteNothing},
                         {}};
    // Copied as host words, so RAM holds each 16-bit word in the byte order of the host.
    std::memcpy(&ram[PROGRAM], LOOP.data(), sizeof LOOP);

    // The context is global, so it is put back at the end.
    const CpuContext previous = g_CpuContext;
    g_CpuSupervisorLists = g_CpuUserLists = {fetch, read, read, write, write};
    Cpu_BuildOpcodeTable();
    Cpu_Reset();

    int64_t passes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Cpu_SetPc(PROGRAM);
        g_CpuAddrRegs[0] = SOURCE;
        g_CpuAddrRegs[1] = DESTINATION;
        // A pass takes about 30 cycles by 68000 timing, so 1000 slices of 256 cycles make some
        // 8500 passes. The count does not run out, and the 17 KB read from SOURCE end well before
        // DESTINATION.
        g_CpuDataRegs[2] = UINT16_MAX;
        g_CpuCycleCounter = 0;
        for (int slice = 0; slice < SLICES; ++slice) Cpu_Execute(SLICE_CYCLES);
        // Each dbf takes one from d2, so the drop is the number of finished passes: 65535 down to
        // 57535 is 8000.
        passes += UINT16_MAX - g_CpuDataRegs[2];
    }
    state.SetItemsProcessed(passes * LOOP_INSTRUCTIONS);
    state.counters["instructions"] = static_cast<double>(passes * LOOP_INSTRUCTIONS);
    g_CpuContext = previous;
}

BENCHMARK(CpuLoop);

}  // namespace
