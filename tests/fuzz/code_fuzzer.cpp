// Any words as a program on the whole machine. Every frame must come to an end.

#include <vector>

#include "cpu/cpu.h"
#include "fuzz/machine_input.h"
#include "machine/bus/frame_timing.h"
#include "machine/machine.h"
#include "support/test_machine.h"

namespace {

constexpr uint32_t FIRST_VECTOR = 8;
constexpr uint16_t CURSOR = 0x400;  // right behind the vectors
constexpr uint16_t POINTERS = 0x404;
constexpr uint16_t CODE = 0x1000;
constexpr uint16_t CODE_BYTES = 0x1000;
constexpr uint16_t STACK = 0x7000;
constexpr int RAM_POINTERS = 2;
constexpr int FRAMES = 2;

// Random code traps within a few instructions. So reset and every exception lead here, which aims the address
// registers anew and enters the code one word further on than the last time.
// clang-format off
const std::vector<uint16_t> RESTART = {
    0x4FF8, STACK,             // lea STACK.w,sp
    0x46FC, 0x2300,            // move #$2300,sr
    0x4CF8, 0x7F00, POINTERS,  // movem.l POINTERS.w,a0-a6
    0x5478, CURSOR,            // addq.w #2,CURSOR.w
    0x3F38, CURSOR,            // move.w CURSOR.w,-(sp)
    0x0257, CODE_BYTES - 2,    // andi.w #CODE_BYTES-2,(sp)
    0x0657, CODE,              // addi.w #CODE,(sp)
    0x4267,                    // clr.w -(sp)
    0x4E75,                    // rts
};
// clang-format on

void WriteLong(TestMachine& machine, uint32_t address, uint32_t value) {
    machine.WriteWord(address, value >> 16);
    machine.WriteWord(address + 2, value);
}

void LoadProgram(TestMachine& machine, FuzzInput input) {
    for (uint32_t vector = FIRST_VECTOR; vector < CURSOR; vector += 4) {
        WriteLong(machine, vector, TestMachine::ROM_ADDRESS + TestMachine::CODE_OFFSET);
    }
    for (int index = 0; index < CPU_STACK_REGISTER; ++index) {
        const uint32_t pointer = index < RAM_POINTERS ? input.Word() << 6 : Fuzz_RegisterAddress(input);
        WriteLong(machine, POINTERS + 4 * index, pointer);
    }

    const std::span<const uint8_t> code = input.Rest();
    for (uint32_t offset = 0; offset < CODE_BYTES && !code.empty(); ++offset) {
        machine.WriteByte(CODE + offset, code[offset % code.size()]);
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    TestMachine machine;
    Fuzz_SetUpMachine(input);
    machine.BootCode(RESTART);

    // A fault that the 68000 cannot survive resets the machine, which wipes out the program.
    for (int frame = 0; frame < FRAMES; ++frame) {
        LoadProgram(machine, input);
        Machine_RunFrame();
        Fuzz_Check(std::abs(g_CpuCycleCounter) < 2 * FRAME_CYCLES, "the clock stays near its frame");
    }
    return 0;
}
