// Any accesses to the chips' registers, at any time, with slices and whole frames between them.

#include <algorithm>
#include <array>

#include "cpu/cpu.h"
#include "fuzz/machine_input.h"
#include "machine/bus/frame_timing.h"
#include "machine/machine.h"
#include "machine/reset.h"
#include "machine/scheduler.h"
#include "support/test_machine.h"

namespace {

// The 68000 is busy or stopped, with interrupts masked or not. Every handler returns at once.
const std::array<std::vector<uint16_t>, 4> PROGRAMS = {{
    {0x60FE},                  // bra *
    {0x46FC, 0x2000, 0x60FE},  // move #$2000,sr; bra *
    {0x4E72, 0x2700, 0x60FA},  // stop #$2700, for ever
    {0x4E72, 0x2300, 0x60FA},  // stop #$2300, for ever
}};

constexpr uint16_t RTE = 0x4E73;
constexpr uint16_t HANDLER = 0x400;  // right behind the vectors
constexpr uint32_t STACK = 0x8000;
constexpr int MOST_FRAMES = 8;

void StartProgram(TestMachine& machine, uint8_t choice) {
    machine.BootCode(PROGRAMS[choice % PROGRAMS.size()]);
    for (uint32_t vector = 8; vector < HANDLER; vector += 4) machine.WriteWord(vector + 2, HANDLER);
    machine.WriteWord(HANDLER, RTE);
    g_CpuAddrRegs[CPU_STACK_REGISTER] = STACK;
}

void Access(TestMachine& machine, FuzzInput& input) {
    const uint32_t address = Fuzz_RegisterAddress(input);
    const uint16_t value = input.Word();
    switch (input.Byte() % 8) {
        case 0: machine.ReadByte(address); break;
        case 1: machine.ReadWord(address & ~1u); break;
        case 2: machine.WriteByte(address, value % 16); break;
        case 3:
        case 4: machine.WriteByte(address, value); break;
        default: machine.WriteWord(address & ~1u, value); break;
    }
}

// The scheduler is asked first, so no slice is longer than it allows. Gives the frames that ended.
int RunSlices(int count, int32_t longest) {
    int frames = 0;
    while (count-- > 0) {
        const int32_t cycles = Sched_ServiceEvents();
        if (cycles == SCHED_FRAME_ENDED) ++frames;
        if (cycles != SCHED_FRAME_ENDED && cycles != SCHED_CALL_AGAIN) {
            Machine_Execute(std::min(cycles, longest));
        }
    }
    return frames;
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    TestMachine machine;
    Fuzz_SetUpMachine(input);
    StartProgram(machine, input.Byte());

    for (int frames = 0; !input.Rest().empty() && frames < MOST_FRAMES;) {
        const uint8_t action = input.Byte();
        if (action == 0) {
            Io_Reset();
        } else if (action < 8) {
            Machine_RunFrame();
            ++frames;
        } else if (action < 64) {
            frames += RunSlices(input.Byte(), action * 2 * CPU_BUS_GRID);
        } else {
            Access(machine, input);
        }
    }
    Machine_RunFrame();
    Fuzz_Check(std::abs(g_CpuCycleCounter) < 2 * FRAME_CYCLES, "the clock stays near its frame");
    return 0;
}
