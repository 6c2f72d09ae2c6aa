/*
 * Checks how many cycles the CPU charges for an instruction and at which cycle its I/O accesses
 * reach a chip. The tests load machine words through the fixture, set registers after that, and
 * run one instruction with Step or a whole budget with RunSlice or Cpu_Execute. Accesses to the
 * I/O region arrive in ioLog with their time, and the onIo hook lets a test act as the chip in the
 * middle of an instruction. What the hook does to the cycle count then shows in the time of the
 * next access and in the totals after the slice.
 */
#include "cpu/cpu_fixture.h"

namespace {

using Timing = CpuTest;

struct TimingCase {
    const char* name;
    Words code;
    int32_t nominal;
    int32_t charged;
    // Counted from the start of the instruction, one entry per bus access, so a long takes two:
    // MOVE.L (A0),(A0) reads at 4 and 4 and writes at 12 and 16. Left out, it demands that no I/O
    // access happens.
    std::vector<int32_t> accessTimes = {};
};

// A0 points into the I/O region and A1 at RAM. D0 is 0, D1 is 5, D2 is 0x5555 and the flags are clear.
const TimingCase TIMING_CASES[] = {
    {"move.l d0,d1", {0x2200}, 4, 4},
    {"move.b (a0),(a0)", {0x1090}, 12, 12, {4, 8}},
    {"move.l (a0),(a0)", {0x2090}, 20, 20, {4, 4, 12, 16}},
    {"move.l d0,-(a0)", {0x2100}, 12, 12, {4, 8}},
    {"move.w -(a0),d0", {0x3020}, 10, 12, {8}},
    {"move.b -(a0),0(a0,d0)", {0x11A0, 0}, 20, 24, {8, 20}},
    {"move.l 0(a0,d0),$3000.l", {0x23F0, 0, 0, 0x3000}, 34, 36, {12, 12}},
    {"move.w #1,$8240.w", {0x31FC, 1, 0x8240}, 16, 16, {12}},
    {"movea.w -(a0),a1", {0x3260}, 10, 12, {0}},
    {"lea 0(a0,d0),a1", {0x43F0, 0}, 16, 16},
    {"lea 0(pc,d0),a1", {0x43FB, 0}, 12, 12},
    {"movem.w d0-d1,(a0)", {0x4890, 0x0003}, 8, 16, {0, 4}},
    {"movem.w d0-d1,-(a0)", {0x48A0, 0xC000}, 8, 16, {4, 8}},
    {"movem.l d0-d1,0(a1,d0)", {0x48F1, 0x0003, 0}, 14, 32},
    {"movem.l (a0)+,d0-d1", {0x4CD8, 0x0003}, 12, 28, {0, 0, 8, 8}},
    {"movem.w 0(pc,d0),d0", {0x4CBB, 0x0001, 0}, 18, 24},
    {"movep.l d0,0(a0)", {0x01C8, 0}, 24, 24, {0, 0, 0, 0}},
    {"exg d0,d1", {0xC141}, 6, 8},
    {"add.w (a0),d0", {0xD050}, 8, 8, {4}},
    {"add.w d0,(a0)", {0xD150}, 12, 12, {8, 8}},
    {"and.w d0,-(a0)", {0xC160}, 14, 16, {12, 12}},
    {"or.l -(a0),d0", {0x80A0}, 16, 20, {12, 12}},
    {"sub.l 0(a0,d0),d0", {0x90B0, 0}, 20, 24, {16, 16}},
    {"sub.l d0,0(a0,d0)", {0x91B0, 0}, 26, 28, {20, 20, 20, 24}},
    {"cmp.l #0,d0", {0xB0BC, 0, 0}, 14, 16},
    {"eor.l d0,d1", {0xB181}, 8, 8},
    {"adda.l -(a0),a1", {0xD3E0}, 16, 16, {0, 0}},
    {"addq.w #1,-(a0)", {0x5260}, 14, 16, {0, 0}},
    {"andi.l #0,d0", {0x0280, 0, 0}, 14, 16},
    {"tst.l -(a0)", {0x4AA0}, 14, 16, {8, 8}},
    {"tst.l d0", {0x4A80}, 4, 4},
    {"clr.l d0", {0x4280}, 8, 8},
    {"clr.w (a0)", {0x4250}, 10, 12, {0}},
    {"tas (a0)", {0x4AD0}, 18, 20, {0, 0}},
    {"st (a0)", {0x50D0}, 12, 12, {0}},
    {"move sr,(a0)", {0x40D0}, 12, 12, {0}},
    {"st d0", {0x50C0}, 6, 8},
    {"sne d0", {0x56C0}, 4, 8},
    {"seq d0", {0x57C0}, 4, 4},
    {"mulu d0,d1", {0xC2C0}, 38, 40},
    {"mulu d2,d1", {0xC2C2}, 38, 56},
    {"muls d2,d1", {0xC3C2}, 38, 72},
    {"muls #-1,d1", {0xC3FC, 0xFFFF}, 42, 44},
    {"divu d1,d0", {0x80C1}, 133, 136},
    {"divs -(a0),d0", {0x81E0}, 156, 156, {0}},
    {"divu #0,d0", {0x80FC, 0}, 42, 44},
    {"chk #4,d1", {0x43BC, 4}, 44, 44},
    {"lsl.l d1,d0", {0xE3A8}, 8, 20},
    {"ror.w d1,d0", {0xE278}, 6, 16},
    {"btst d0,#1", {0x013C, 1}, 8, 8},
    {"btst #0,#1", {0x083C, 0, 1}, 12, 12},
    {"bchg d0,d1", {0x0141}, 8, 8},
    {"bclr d0,d1", {0x0181}, 10, 12},
    {"bset #0,d1", {0x08C1, 0}, 12, 12},
    {"bra.w", {0x6000, 0x10}, 10, 12},
    {"dbf d0, running out", {0x51C8, 0x10}, 14, 16},
    {"illegal", {0x4AFC}, 34, 36},
};

TEST_F(Timing, InstructionsChargeTheirTimeAndChipsSeeTheirAccessesOnTime) {
    constexpr int32_t START = 1000;
    for (const TimingCase& test : TIMING_CASES) {
        SCOPED_TRACE(test.name);
        Load(test.code);
        g_CpuCycleCounter = START;
        // The distance from the start of the region keeps A0 inside it when a predecrement form
        // steps down.
        g_CpuAddrRegs[0] = IO + 0x100;
        g_CpuDataRegs[1] = 5;
        g_CpuDataRegs[2] = 0x5555;

        EXPECT_EQ(Step(), test.charged);
        EXPECT_EQ(g_CpuLastInstrCycles, test.nominal);
        std::vector<int32_t> times;
        for (const IoAccess& access : ioLog) times.push_back(access.time - START);
        EXPECT_EQ(times, test.accessTimes);
    }
}

// The branch is charged 8 instead of 12 when the nominal count before it leaves a remainder of 2
// or 3 on division by 4. EXG with 6 and BRA.S with 10 fill 16 cycles together, 8 and 8. A count of
// 137 leaves 1 and gains nothing, and neither does the word form of the branch.
TEST_F(Timing, ATakenShortBranchPairsWithAnInstructionThatEndsOffTheGrid) {
    const struct {
        const char* name;
        Words code;
        int32_t branchCycles;
    } cases[] = {
        {"nop / bra.s", {NOP, 0x6002}, 12},
        {"exg / bra.s", {0xC141, 0x6002}, 8},
        {"exg / bne.s", {0xC141, 0x6602}, 8},
        {"exg / bra.w", {0xC141, 0x6000, 2}, 12},
        {"exg / bsr.s", {0xC141, 0x6102}, 20},
        {"sne, which counts 4 of its 6 / bra.s", {0x56C0, 0x6002}, 12},
        {"divu of 137 / bra.s", {0x80FC, 1, 0x6002}, 12},
        {"divu of 139 / bra.s", {0x80E0, 0x6002}, 8},
    };
    for (const auto& test : cases) {
        Load(test.code);
        // The charge of the first instruction is not of interest here, only where it leaves the
        // branch that follows.
        Step();
        EXPECT_EQ(Step(), test.branchCycles) << test.name;
    }
}

// A budget of zero or below still runs EXG. With 100, EXG is charged 8 and 23 NOPs at 4 fill the
// rest, which makes 24 instructions.
TEST_F(Timing, ASliceRunsUntilItsBudgetIsSpentButAtLeastOneInstruction) {
    const struct {
        int32_t budget;
        int32_t used;
        uint32_t instructions;
    } cases[] = {{-8, 8, 1}, {0, 8, 1}, {8, 8, 1}, {10, 10, 2}, {12, 12, 2}, {100, 100, 24}};
    for (const auto& test : cases) {
        Load({0xC141});  // EXG takes 6 cycles, then NOPs follow.
        EXPECT_EQ(RunSlice(test.budget), test.used) << test.budget;
        // EXG and NOP are one word each, so the PC counts the instructions that ran.
        EXPECT_EQ(g_CpuPc, PROGRAM + 2 * test.instructions) << test.budget;
    }
}

TEST_F(Timing, WaitCyclesDelayTheNextAccessAndCountAsUsed) {
    Load({0x1090});  // move.b (a0),(a0)
    g_CpuAddrRegs[0] = IO;
    // Taking 4 from the saved cycles makes the CPU wait that long. The read at 4 is logged before
    // its own wait, the write moves from 8 to 12, and the two waits raise the total from 12 to 20.
    onIo = [] { g_CpuSavedCycles -= 4; };
    EXPECT_EQ(Step(), 20);
    EXPECT_THAT(ioLog, testing::ElementsAre(IoAccess{'r', IO, 4}, IoAccess{'w', IO, 12, 0x34}));
}

TEST_F(Timing, AChipCanTellAccessesMadeAtOnePlaceInTheInstructionStream) {
    Load({
        0x0188, 0,  // movep.w d0,0(a0)
        0x1091,     // move.b (a1),(a0): the read from RAM counts too
        0x1151, 0,  // move.b (a1),0(a0): a word is fetched in between
        0x2080,     // move.l d0,(a0): both halves look back to the access before
    });
    g_CpuAddrRegs[0] = IO;
    std::vector<bool> repeated;
    // The hook runs for I/O accesses only, so the reads through A1 add no entry of their own.
    onIo = [&] { repeated.push_back(Cpu_IsRepeatedAccess()); };
    RunSlice(100);
    // MOVEP gives the first two values, the two byte moves one each, and the long move the last
    // two.
    EXPECT_THAT(repeated, testing::ElementsAre(false, true, true, false, false, false));
}

TEST_F(Timing, AChipEndsTheSliceWithAnExactCount) {
    Load({NOP, NOP, 0x3080});  // move.w d0,(a0)
    g_CpuAddrRegs[0] = IO;
    // The request comes in the middle of the MOVE, which still finishes and is counted: 4 + 4 + 8
    // = 16 of the 1000 cycles.
    onIo = Cpu_EndSlice;
    EXPECT_EQ(RunSlice(1000), 16);
    EXPECT_EQ(g_CpuPc, PROGRAM + 6);
}

TEST_F(Timing, AChipCanReadThePcAndTakeTheCycleCount) {
    Load({NOP, 0x3140, 0});  // move.w d0,0(a0)
    g_CpuAddrRegs[0] = IO;
    g_CpuCycleCounter = 500;
    onIo = [] {
        // The PC is already past the extension word: two bytes of NOP and four of MOVE.
        EXPECT_EQ(Cpu_GetPc(), PROGRAM + 6);
        // 500 at the start, 4 for the NOP and 8 into the MOVE. The plain read has to come before
        // the one that takes the count, since taking it starts the count afresh.
        EXPECT_EQ(Cpu_ReadCycles(false), 512);
        EXPECT_EQ(Cpu_ReadCycles(true), 512);
    };
    Cpu_Execute(100);
    // Without this check the expectations inside the hook could be skipped unnoticed.
    EXPECT_EQ(ioLog.size(), 1u);
    // The 12 cycles before the access were taken, so only the remaining 88 of the slice are left
    // in the count.
    EXPECT_EQ(Cpu_GetCycleTime(), 100 - 12);
}

// An interrupt request and a trace set the rest of the slice aside until the instruction ends. Those cycles
// are still to come, so the count taken leaves them out and the slice's end adds them.
TEST_F(Timing, TakingTheCycleCountLeavesOutTheCyclesSetAside) {
    const struct {
        const char* name;
        Words code;
        // 0x2700 masks interrupts up to level 6, and a level 7 request still gets through. 0xA700
        // is the same with the trace bit set.
        uint16_t sr;
        bool interrupt;
        int32_t taken;
        int32_t afterSlice;
    } cases[] = {
        {"interrupt requested by the chip", {NOP, 0x3080}, 0x2700, true, 500 + 4 + 4, 100 - 4 - 4},
        {"traced instruction", {0x3080}, 0xA700, false, 500 + 4, 100 - 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Load(test.code);  // move.w d0,(a0) writes 4 cycles into the instruction.
        g_CpuAddrRegs[0] = IO;
        g_CpuSr = test.sr;
        g_CpuCycleCounter = 500;
        onIo = [&] {
            if (test.interrupt) Cpu_RequestInterrupt(7, 0x40);
            EXPECT_EQ(Cpu_TakeCycleCount(), test.taken);
            // The count must read zero at once, although most of the slice's 100 cycles are still
            // to come.
            EXPECT_EQ(Cpu_GetCycleTime(), 0);
        };
        EXPECT_EQ(Cpu_Execute(100), CPU_EXEC_DONE);
        EXPECT_EQ(g_CpuCycleCounter, test.afterSlice);
    }
}

}  // namespace
