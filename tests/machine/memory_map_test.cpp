/*
 * Tests which addresses answer the processor, what they give and how many cycles they cost. The
 * fixture's helpers run real instructions instead of asking the map: one sees whether the program
 * lands in a bus error handler, the other reads the cycle counter. The remaining tests compare
 * what programs, the test machine and the debugger read, also after the RAM size has changed.
 */
#include "machine/memory_map.h"

#include <gtest/gtest.h>

#include "cpu/cpu.h"
#include "support/test_machine.h"

namespace {

constexpr uint16_t READ_BYTE = 0x1039;   // move.b abs.l,d0
constexpr uint16_t READ_WORD = 0x3039;   // move.w abs.l,d0
constexpr uint16_t WRITE_BYTE = 0x13C0;  // move.b d0,abs.l
constexpr uint16_t WRITE_WORD = 0x33C0;  // move.w d0,abs.l

class MemoryMapTest : public testing::Test, protected TestMachine {
protected:
    bool TakesBusError(uint16_t opcode, uint32_t address, uint32_t romBase) {
        constexpr uint16_t HANDLER = 0x600;
        // The opcode is followed by its absolute address, high word first, and a branch to itself
        // that holds the program if nothing faults.
        BootCode({opcode, static_cast<uint16_t>(address >> 16), static_cast<uint16_t>(address), 0x60FE},
                 romBase);
        // The low word of the bus error vector at 8. The handler also branches to itself, so the
        // program counter still points there when the cycles are used up.
        WriteWord(0x0A, HANDLER);
        WriteWord(HANDLER, 0x60FE);
        // The exception pushes its frame, so the stack must lie in RAM.
        g_CpuAddrRegs[CPU_STACK_REGISTER] = 0x1000;
        Cpu_Execute(200);
        return g_CpuPc == HANDLER;
    }

    int32_t CyclesOf(const std::vector<uint16_t>& instruction, uint32_t a0) {
        BootCode(instruction);
        g_CpuAddrRegs[0] = a0;
        g_CpuLastAccessPc = 0;
        g_CpuCycleCounter = 0;
        // The budget is meant for one instruction, which runs to its end, so the counter holds its
        // full cost even where that is far more.
        Cpu_Execute(CPU_BUS_GRID);
        return g_CpuCycleCounter;
    }
};

TEST_F(MemoryMapTest, AccessesFaultWhereNothingAnswers) {
    const struct {
        uint32_t address;
        bool readFaults, writeFaults;
    } cases[] = {
        {0x000000, false, false}, {0x000004, false, true},  {0x000008, false, false},
        {0x3FFFFE, false, false}, {0x400000, true, true},   {0xE40000, true, true},
        {0xF9FFFE, true, true},   {0xFA0000, false, true},  {0xFF7FFE, false, true},
        {0xFF8006, false, false}, {0xFF8100, true, true},   {0xFF8A3C, true, true},
        {0xFF9200, false, true},  {0xFFFC20, false, false}, {0xFFFFFE, true, true},
    };
    // The table must hold for both places of the ROM. The base itself depends on the place, so it
    // is checked separately: it can be read but not written.
    for (const uint32_t base : {0xFC0000, 0xE00000}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << test.address << " with the ROM at " << base);
            EXPECT_EQ(TakesBusError(READ_BYTE, test.address, base), test.readFaults);
            EXPECT_EQ(TakesBusError(READ_WORD, test.address, base), test.readFaults);
            EXPECT_EQ(TakesBusError(WRITE_BYTE, test.address, base), test.writeFaults);
            EXPECT_EQ(TakesBusError(WRITE_WORD, test.address, base), test.writeFaults);
        }
        EXPECT_FALSE(TakesBusError(READ_WORD, base, base));
        EXPECT_TRUE(TakesBusError(WRITE_WORD, base, base));
    }
}

TEST_F(MemoryMapTest, TheDebuggerSeesAllOnesWhereNothingAnswers) {
    for (const uint32_t address : {0x200000, 0x400000, 0xFA0000, 0xFF8A00, 0xFF9200, 0xFFFC00}) {
        // 0xFF9200 answers the processor's reads in the test above, yet the debugger gets ones
        // there too.
        EXPECT_EQ(Cpu_DebugReadWord(address) & 0xFFFF, 0xFFFFu) << std::hex << address;
    }
    // A request left behind would make the running program take a fault for a read it never made.
    EXPECT_FALSE(g_CpuBusErrorRequest);
}

TEST_F(MemoryMapTest, RamAboveTheFittedSizeIsWrittenButNotRead) {
    Mem_SetRamSize(4);
    WriteWord(0x7FFFE, 0x1234);
    WriteWord(0x80000, 0x5678);
    // Size 4 ends RAM at 0x80000, so the long straddles the end: its upper word is real, its lower
    // one reads as ones. The larger size then uncovers 0x5678, which was stored all along.
    EXPECT_EQ(ReadLong(0x7FFFE), 0x1234FFFFu);
    Mem_SetRamSize(-1);
    EXPECT_EQ(ReadLong(0x7FFFE), 0x12345678u);
    EXPECT_EQ(ReadWord(0x3FFFFE), 0);
}

TEST_F(MemoryMapTest, ARunningProgramSeesANewRamSizeWithoutAReset) {
    BootCode({0x3039, 0x0010, 0x0000, 0x60F8});  // move.w $100000,d0 for ever
    RunFrames(1);
    EXPECT_EQ(g_CpuDataRegs[0], 0u);
    Mem_SetRamSize(1);
    RunFrames(1);
    EXPECT_EQ(g_CpuDataRegs[0], 0xFFFFu);
}

TEST_F(MemoryMapTest, TheMemoryConfigurationIsOnlyStored) {
    WriteWord(0xFF8000, 0x1234);
    WriteByte(0xFF8000, 0x56);
    BootCode({});
    // The even byte reads as ones whatever was written to it. The odd one keeps 0x34, even after
    // the boot.
    EXPECT_EQ(ReadWord(0xFF8000), 0xFF34);
    EXPECT_EQ(ReadByte(0xFF8001), 0x34);
}

// Each sum is the plain cost plus the waits. The long move makes two word accesses and waits 4
// cycles for each. Movep makes four byte accesses: the MFP charges all of them, 16 cycles, but the
// sound chip only 4 in total.
TEST_F(MemoryMapTest, TheMfpAndTheSoundChipAddWaitCycles) {
    const struct {
        std::vector<uint16_t> instruction;
        uint32_t a0;
        int32_t cycles;
    } cases[] = {
        {{0x1080}, 0xFF8240, 8},               // move.b d0,(a0)
        {{0x1080}, 0xFF8800, 8 + 4},           //
        {{0x2080}, 0xFF8800, 12 + 8},          // move.l d0,(a0)
        {{0x01C8, 0x0000}, 0xFF8800, 24 + 4},  // movep.l d0,0(a0)
        {{0x01C8, 0x0000}, 0xFFFA31, 24 + 16},
        {{0x2010}, 0xFFFA00, 12 + 8},  // move.l (a0),d0
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CyclesOf(test.instruction, test.a0), test.cycles) << &test - cases;
    }
}

}  // namespace
