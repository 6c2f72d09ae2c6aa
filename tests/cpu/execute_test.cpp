/*
 * Runs short machine programs and checks the registers, the PC and the cycle count at the points
 * where control enters or leaves the interpreter: resets, slice ends, faults, region edges and
 * snapshots. A test puts words into the emulated memory, sets registers through the globals and
 * then runs a step or a slice. Several tests place a MOVEQ where an opcode may be stale, so that
 * D1 tells which version of the word has run.
 */
#include "cpu/cpu_fixture.h"
#include "cpu/interpreter.h"

namespace {

using Execute = CpuTest;

constexpr uint16_t MOVEQ_1_D1 = 0x7201;
constexpr uint16_t MOVEQ_2_D1 = 0x7202;
constexpr uint16_t JMP_A0 = 0x4ED0;
constexpr uint16_t RESET = 0x4E70;

// A level 7 request gets past the interrupt mask of 7, so the step below runs the 4-cycle
// instruction at PROGRAM only if the reset has dropped the request.
TEST_F(Execute, ResetLoadsTheVectorsAndForgetsInterrupts) {
    EnterUserMode();
    g_CpuDataRegs[3] = 1;
    Cpu_RequestInterrupt(7, CPU_AUTOVECTOR);
    EXPECT_EQ(Cpu_Reset(), CPU_RESET_DONE);
    EXPECT_EQ(g_CpuSr, 0x2700);
    EXPECT_EQ(Sp(), STACK);
    EXPECT_EQ(g_CpuDataRegs[3], 0u);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(g_CpuPc, PROGRAM + 2);
}

TEST_F(Execute, ResetWithoutUsableVectorsLeavesTheProcessorHalted) {
    PokeLong(4, PROGRAM + 1);
    EXPECT_EQ(Cpu_Reset(), CPU_RESET_ODD_PC);
    EXPECT_EQ(Cpu_Execute(4), CPU_EXEC_HALTED);

    // The first region now starts at 2, so the vector at address 0 can no longer be fetched.
    fetch[0].low = 2;
    EXPECT_EQ(Cpu_Reset(), CPU_RESET_REFUSED);
    EXPECT_EQ(Cpu_Execute(4), CPU_EXEC_HALTED);

    g_CpuContext = {};
    EXPECT_EQ(Cpu_Reset(), CPU_RESET_REFUSED);
}

TEST_F(Execute, TheResetInstructionCallsBackOrLeaves) {
    Load({NOP, RESET});
    EXPECT_EQ(Cpu_Execute(100), PROGRAM + 2);
    EXPECT_EQ(g_CpuPc, PROGRAM + 2);
    EXPECT_EQ(g_CpuCycleCounter, 4);

    g_CpuResetCallback = [] {
        EXPECT_EQ(Cpu_Reset(), CPU_RESET_REFUSED);
        Cpu_EndSlice();
    };
    // The callback ends the slice, so of the 1000 cycles just the 132 of RESET are used.
    EXPECT_EQ(RunSlice(1000), 132);

    // A bus error that the callback asks for ends the RESET before its own cycles are charged.
    Load({RESET});
    g_CpuResetCallback = Cpu_RequestBusError;
    EXPECT_EQ(Step(), 56);
    EXPECT_EQ(g_CpuPc, Handler(VEC_BUS_ERROR));
    EXPECT_EQ(Long(STACK - 4), PROGRAM + 2);
}

TEST_F(Execute, OnlyAMoveRunsTheOldOpcodeThatItHasOverwritten) {
    const struct {
        const char* name;
        // 0x7201 + 1 is 0x7202, so the ADDQ leaves the same word in memory as the moves do, and D1
        // alone shows whether the old or the new opcode ran.
        uint16_t writer;
        int32_t firstSlice;
        uint32_t expected;
        uint32_t start = PROGRAM;
    } cases[] = {
        {"move.w d0,(a0)", 0x3080, 100, 1},
        {"move.w d0,(a0) at the slice's end", 0x3080, 4, 1},
        {"move.w d0,(a0) at the region's end", 0x3080, 12, 1, RAM_SIZE - 8},
        {"addq.w #1,(a0)", 0x5250, 100, 2},
    };
    for (const auto& test : cases) {
        Load({});
        Poke(test.start, {test.writer, MOVEQ_1_D1});
        Cpu_SetPc(test.start);
        g_CpuAddrRegs[0] = test.start + 2;
        g_CpuDataRegs[0] = MOVEQ_2_D1;
        // A slice of 4 still runs the whole 8-cycle MOVE and leaves the MOVEQ to the step below,
        // so there the old opcode has to survive the end of the slice.
        EXPECT_EQ(RunSlice(test.firstSlice), std::max(test.firstSlice, 8)) << test.name;
        Step();
        EXPECT_EQ(g_CpuDataRegs[1], test.expected) << test.name;
        EXPECT_EQ(Word(test.start + 2), MOVEQ_2_D1);
    }
}

TEST_F(Execute, ThePrefetchedOpcodeOutlivesTheSliceUnlessThePcMoves) {
    const auto runAfter = [&](const std::function<void()>& betweenSlices) {
        Load({0x3400, MOVEQ_1_D1});  // move.w d0,d2
        Step();
        Word(PROGRAM + 2) = MOVEQ_2_D1;
        betweenSlices();
        Step();
        return g_CpuDataRegs[1];
    };
    EXPECT_EQ(runAfter([] {}), 1u);
    // Setting the PC to the value it already has is enough to drop the prefetched opcode.
    EXPECT_EQ(runAfter([] { Cpu_SetPc(g_CpuPc); }), 2u);
    // The step enters the interrupt handler instead, so neither MOVEQ has run.
    EXPECT_EQ(runAfter([] { Cpu_RequestInterrupt(7, CPU_AUTOVECTOR); }), 0u);
}

TEST_F(Execute, AJumpToNowhereEndsTheSliceAndFailsTheNext) {
    Load({JMP_A0});
    g_CpuAddrRegs[0] = NOWHERE;
    EXPECT_EQ(RunSlice(1000), 8);
    EXPECT_EQ(Cpu_Execute(1000), CPU_EXEC_FETCH_FAULT);
    EXPECT_EQ(g_CpuPc, NOWHERE);
    EXPECT_EQ(g_CpuCycleCounter, 8);
}

TEST_F(Execute, ThePcKeepsItsUpperByte) {
    Load({JMP_A0, MOVEQ_1_D1});
    g_CpuAddrRegs[0] = 0xAB000002 + PROGRAM;
    RunSlice(12);
    EXPECT_EQ(g_CpuPc, 0xAB000004 + PROGRAM);
    EXPECT_EQ(g_CpuDataRegs[1], 1u);
}

TEST_F(Execute, CodeThatRunsOffItsRegionStopsThere) {
    Poke(RAM_SIZE - 4, {0x203C, 0x1234});  // move.l #$1234????,d0
    Cpu_SetPc(RAM_SIZE - 44);
    // The 40 bytes before the MOVE hold 20 instructions of 4 cycles, and the MOVE takes 12. The
    // last word of its immediate lies past the region and reads as 0xFFFF.
    EXPECT_EQ(RunSlice(1000), 20 * 4 + 12);
    EXPECT_EQ(g_CpuDataRegs[0], 0x1234FFFFu);
    EXPECT_EQ(Cpu_Execute(1000), CPU_EXEC_FETCH_FAULT);
}

TEST_F(Execute, CodeRunsOnIntoAnAdjacentRegion) {
    fetch[1] = {RAM_SIZE, RAM_SIZE + ROM_SIZE - 1, Cpu_HostOffset(Host(rom), RAM_SIZE)};
    Poke(RAM_SIZE - 4, {0x203C, 0x1234});  // move.l #$12345678,d0
    Poke(ROM, {0x5678, 0x51C8, 0xFFF8});   // dbf d0,back to the move
    Cpu_SetPc(RAM_SIZE - 4);
    // The MOVE and the taken DBF count 12 cycles each. The displacement of -8 is added to RAM_SIZE
    // + 4, the address of the displacement word, which gives RAM_SIZE - 4.
    EXPECT_EQ(RunSlice(24), 24);
    EXPECT_EQ(g_CpuDataRegs[0], 0x12345677u);
    EXPECT_EQ(g_CpuPc, RAM_SIZE - 4);
}

TEST_F(Execute, ALongSliceKeepsTheStackFlat) {
    Load({0x5280, 0x46FC, 0x2700, 0x60F8});  // loop: addq.l #1,d0 / move #$2700,sr / bra.s loop
    constexpr int32_t PASSES = 2'800'000;
    constexpr int32_t CYCLES = PASSES * (8 + 16 + 12);
    // These are 8.4 million instructions in one slice, which would overflow the host's stack if
    // each left a frame behind.
    EXPECT_EQ(RunSlice(CYCLES), CYCLES);
    EXPECT_EQ(g_CpuDataRegs[0], uint32_t{PASSES});
}

TEST_F(Execute, ASnapshotBringsTheProcessorBack) {
    Load({MOVEQ_1_D1, 0x3401, MOVEQ_2_D1});  // move.w d1,d2 between them
    std::vector<uint8_t> snapshot(Cpu_GetContextSize());
    Cpu_SaveContext(snapshot.data());
    RunSlice(8);
    Cpu_LoadContext(snapshot.data());
    EXPECT_EQ(g_CpuDataRegs[2], 0u);
    Step();
    // A PC left where the slice ended would run the third word and give 2.
    EXPECT_EQ(g_CpuDataRegs[1], 1u);
    EXPECT_EQ(g_CpuCycleCounter, 4);
}

}  // namespace
