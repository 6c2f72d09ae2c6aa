/*
 * Checks how the processor enters and leaves exceptions: interrupts, trace, traps, and bus and
 * address errors, up to the halt after a double fault. Each test loads a few opcodes into the
 * small machine of CpuTest, sets registers, runs slices of a given budget, and then compares the
 * cycles, the program counter and the frame on the stack. The four suites share that one fixture.
 * Since every vector leads to its own run of NOPs, the program counter tells which exception was
 * taken and how many instructions ran after it.
 */
#include "cpu/cpu_fixture.h"
#include "cpu/interpreter.h"

namespace {

using Interrupts = CpuTest;
using Trace = CpuTest;
using Traps = CpuTest;
using Faults = CpuTest;

constexpr uint32_t AUTOVECTOR_2 = 26;
constexpr uint32_t AUTOVECTOR_4 = 28;
constexpr uint16_t MOVE_TO_SR = 0x46FC;

TEST_F(Interrupts, RequestsAreChecked) {
    EXPECT_EQ(Cpu_RequestInterrupt(0, CPU_AUTOVECTOR), CPU_IRQ_BAD_ARGUMENT);
    EXPECT_EQ(Cpu_RequestInterrupt(8, CPU_AUTOVECTOR), CPU_IRQ_BAD_ARGUMENT);
    EXPECT_EQ(Cpu_RequestInterrupt(4, 256), CPU_IRQ_BAD_ARGUMENT);
    EXPECT_EQ(Cpu_RequestInterrupt(4, -3), CPU_IRQ_BAD_ARGUMENT);
    EXPECT_EQ(Cpu_RequestInterrupt(7, 0x4D), CPU_IRQ_ACCEPTED);
    // A level holds one request at a time. The second is turned away, and the vector of the first
    // is the one used below.
    EXPECT_EQ(Cpu_RequestInterrupt(7, 0x45), CPU_IRQ_ALREADY_PENDING);
    Cpu_TakeInterruptNow();
    ExpectException(0x4D, PROGRAM);
}

TEST_F(Interrupts, ALevelIsTakenAboveTheMaskAndLevel7Always) {
    for (int level = 1; level <= 7; ++level) {
        for (int mask = 0; mask <= 7; ++mask) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", mask " << mask);
            Load({});
            // Trace, supervisor mode and the flags X, Z and C are set, to show what entry keeps.
            // Level 3 at mask 2 stacks 0xA215 and goes on with 0x2315: trace is cleared, the mask
            // becomes the level, and the flags stay.
            const uint16_t sr = g_CpuSr = 0xA015 | mask << 8;
            // Mask 0 serves to test the spurious vector, 24, which does not depend on the level.
            // An autovector is 24 plus the level.
            Cpu_RequestInterrupt(level, mask ? CPU_AUTOVECTOR : CPU_SPURIOUS_VECTOR);
            Cpu_TakeInterruptNow();
            const bool taken = level > mask || level == 7;
            EXPECT_EQ(g_CpuCycleCounter, taken ? 56 : 0);
            EXPECT_EQ(g_CpuSr, taken ? 0x2015 | level << 8 : sr);
            if (taken) ExpectException(mask ? 24 + level : 24, PROGRAM, sr);
        }
    }
}

TEST_F(Interrupts, TheHighestComesFirstAndRteEndsTheSliceWithTheNext) {
    Poke(Handler(0x45), {NOP, RTE});
    g_CpuSr = 0x2100;
    EnterUserMode();
    Cpu_RequestInterrupt(2, CPU_AUTOVECTOR);
    Cpu_RequestInterrupt(6, 0x45);
    // The budget covers no more than one instruction, but the entry is charged on top, so the
    // handler's first NOP still runs.
    EXPECT_EQ(Step(), 56 + 4);
    EXPECT_EQ(g_CpuPc, Handler(0x45) + 2);

    // RTE takes 20 cycles and brings back mask 1, which lets the waiting level 2 in. The slice
    // ends there with most of its budget unused.
    EXPECT_EQ(RunSlice(1000), 20 + 56);
    // The second frame lies where the first one was, so RTE has released that one. The user stack
    // is untouched.
    ExpectException(AUTOVECTOR_2, PROGRAM, 0x0100);
    EXPECT_EQ(g_CpuInactiveSp, USER_STACK);
}

TEST_F(Interrupts, LoweringTheMaskLetsOneInBeforeTheNextInstruction) {
    // The two are a move to SR and an AND to SR. Both turn mask 7 into 3, just below the pending
    // level 4.
    for (const Words& lower : {Words{MOVE_TO_SR, 0x2300}, Words{0x027C, 0xFBFF}}) {
        Load(lower);
        Cpu_RequestInterrupt(4, CPU_AUTOVECTOR);
        RunSlice(24);
        // The return address is that of the NOP after the instruction, so that NOP has not run
        // yet.
        EXPECT_EQ(Long(STACK - 4), PROGRAM + 4);
        EXPECT_EQ(g_CpuPc, Handler(AUTOVECTOR_4) + 2);  // One instruction runs although the budget is spent.
    }
}

TEST_F(Interrupts, OneRaisedByAChipComesAfterTheInstructionAndTheSliceGoesOn) {
    Load({0x3080});  // move.w d0,(a0)
    g_CpuAddrRegs[0] = IO;
    onIo = [] { Cpu_RequestInterrupt(7, 0x40); };
    // The write takes 8 cycles and the entry 56, and the remaining 12 run three NOPs of the
    // handler.
    EXPECT_EQ(RunSlice(8 + 56 + 12), 8 + 56 + 12);
    EXPECT_EQ(Long(STACK - 4), PROGRAM + 2);
    EXPECT_EQ(g_CpuPc, Handler(0x40) + 6);
}

TEST_F(Interrupts, AHandlerInNoRegionIsAFetchFault) {
    PokeLong(0x40 * 4, NOWHERE);
    Cpu_RequestInterrupt(7, 0x40);
    // A program counter outside all fetch regions is reported to the caller and raises no bus
    // error in the emulated machine. The entry itself has already been charged.
    EXPECT_EQ(Cpu_Execute(1000), CPU_EXEC_FETCH_FAULT);
    EXPECT_EQ(g_CpuCycleCounter, 56);
}

TEST_F(Interrupts, StopIdlesUntilAnyRequestEvenAMaskedOne) {
    Load({STOP, 0x2300});
    // While stopped, the processor uses up whatever budget it is given, even a negative one, and
    // stays behind the two words of STOP.
    EXPECT_EQ(RunSlice(1000), 1000);
    EXPECT_EQ(RunSlice(500), 500);
    EXPECT_EQ(RunSlice(-12), -12);
    EXPECT_EQ(g_CpuPc, PROGRAM + 4);

    // Level 2 does not pass mask 3, so no exception follows. It does end the stop, the next NOP
    // runs, and the request stays pending.
    Cpu_RequestInterrupt(2, CPU_AUTOVECTOR);
    Step();
    EXPECT_EQ(g_CpuPc, PROGRAM + 6);
    EXPECT_EQ(Cpu_RequestInterrupt(2, CPU_AUTOVECTOR), CPU_IRQ_ALREADY_PENDING);
}

TEST_F(Interrupts, StopTakesOneThatItUnmasks) {
    Load({STOP, 0x2300});
    Cpu_RequestInterrupt(4, CPU_AUTOVECTOR);
    // STOP loads mask 3 and idles through the whole budget. The entry for level 4 then comes on
    // top of it.
    EXPECT_EQ(RunSlice(100), 100 + 56);
    ExpectException(AUTOVECTOR_4, PROGRAM + 4, 0x2300);
    Step();
    EXPECT_EQ(g_CpuPc, Handler(AUTOVECTOR_4) + 2);
}

TEST_F(Trace, FollowsOneInstructionForEachSlice) {
    Poke(Handler(VEC_TRACE), {0x5280, RTE});  // addq.l #1,d0
    g_CpuSr = 0xA700;
    for (uint32_t count = 1; count <= 3; ++count) {
        // The NOP, the trace entry, the ADDQ and the RTE. RTE sets T again and ends the slice, so
        // each slice traces one instruction.
        EXPECT_EQ(RunSlice(1000), 4 + 36 + 8 + 20);
        EXPECT_EQ(g_CpuPc, PROGRAM + 2 * count);
        EXPECT_EQ(g_CpuDataRegs[0], count);
    }
}

TEST_F(Trace, BeginsWithTheInstructionAfterTheOneThatSetsT) {
    Load({MOVE_TO_SR, 0xA700});
    // The move to SR takes 16 cycles and is not traced itself, because T was clear when it began.
    // The NOP after it is.
    EXPECT_EQ(RunSlice(20), 16 + 4 + 36);
    ExpectException(VEC_TRACE, PROGRAM + 6, 0xA700);
}

TEST_F(Trace, EndsAStopButDoesNotFollowATrap) {
    // The new status word has T clear, but T was set when STOP began, and so the trace still
    // follows.
    Load({STOP, 0x2700});
    g_CpuSr = 0xA700;
    EXPECT_EQ(RunSlice(44), 4 + 36 + 4);
    EXPECT_EQ(g_CpuPc, Handler(VEC_TRACE) + 2);

    Load({0x4E41});  // trap #1
    g_CpuSr = 0xA700;
    Step();
    // There is one frame on the stack, that of the trap. A trace after it would have left a second
    // one.
    ExpectException(VEC_TRAP_BASE + 1, PROGRAM + 2, 0xA700);
}

TEST_F(Trace, ComesBeforeAnInterruptThatTheTracedInstructionRaises) {
    Load({0x3080});  // move.w d0,(a0), which sets Z
    g_CpuAddrRegs[0] = IO;
    g_CpuSr = 0xA700;
    onIo = [] { Cpu_RequestInterrupt(7, 0x40); };
    EXPECT_EQ(Step(), 8 + 36 + 56);
    // The interrupt's frame lies on the trace's and returns to the start of the trace handler.
    EXPECT_EQ(g_CpuPc, Handler(0x40));
    EXPECT_EQ(Sp(), STACK - 12);
    // The trace entry had cleared T by then, while the frame below still has it. The 4 in both is
    // Z, set by moving a D0 of 0.
    EXPECT_EQ(Word(STACK - 12), 0x2704);
    EXPECT_EQ(Long(STACK - 10), Handler(VEC_TRACE));
    EXPECT_EQ(Word(STACK - 6), 0xA704);
    EXPECT_EQ(Long(STACK - 4), PROGRAM + 2);
}

TEST_F(Traps, DivisionByZeroKeepsTheFlagsAndTheStep) {
    for (const uint16_t divide : {0x82D8, 0x83D8}) {  // divu and divs (a0)+,d1
        Load({divide});
        // RAM is filled with NOPs, so the divisor has to be made zero.
        Word(DATA) = 0;
        g_CpuDataRegs[1] = 77;
        g_CpuSr = 0x271F;
        Step();
        ExpectException(VEC_ZERO_DIVIDE, PROGRAM + 2, 0x271F);
        EXPECT_EQ(g_CpuDataRegs[1], 77u);
        // The postincrement stays, although the division gives no result.
        EXPECT_EQ(g_CpuAddrRegs[0], DATA + 2);
    }
}

TEST_F(Traps, TrapvTakesLongerThanTrap) {
    Load({0x4E76});
    g_CpuSr |= CPU_SR_OVERFLOW;
    EXPECT_EQ(Step(), 40);
    ExpectException(VEC_TRAPV, PROGRAM + 2, 0x2702);
}

TEST_F(Traps, IllegalAndPrivilegedOpcodesStackTheirOwnAddress) {
    const auto expect = [&](CpuVector vector, const Words& opcodes) {
        for (const uint16_t opcode : opcodes) {
            SCOPED_TRACE(testing::Message() << std::hex << opcode);
            Load({opcode});
            EnterUserMode();
            EXPECT_EQ(Step(), 36);
            ExpectException(vector, PROGRAM, 0x0700);
            // Some of these name (A0)+ as operand, such as 0x46D8. A0 must not have moved, so the
            // check comes before the operand is touched.
            EXPECT_EQ(g_CpuAddrRegs[0], DATA);
        }
    };
    expect(VEC_ILLEGAL, {0x4AFC, 0x4AFA, 0x4E74, 0x4E7A, 0x42C0, 0x0E00, 0x7100, 0x50C8, 0x1048, 0x303D});
    expect(VEC_PRIVILEGE, {0x46D8, 0x007C, 0x027C, 0x0A7C, 0x4E60, 0x4E68, 0x4E70, STOP, RTE});
}

TEST_F(Faults, AnInstructionEndsAtTheFaultingAccess) {
    // The top byte lies outside the 24-bit address bus, yet the frame must show all 32 bits of the
    // address.
    constexpr uint32_t ODD = 0x12000001 + DATA;
    const struct {
        const char* name;
        Words code;
        uint32_t a0;
        CpuVector vector;
        uint32_t address;
        // Words of the instruction fetched before the fault, which fix the stacked program
        // counter. A MOVE whose source faults has not yet read the displacement of its
        // destination, hence 1 for the two-word case.
        uint32_t wordsConsumed;
        int32_t chargedBefore;
        // Flags set before the access failed. SUB.B takes 0x81 from the 0 it reads in ROM, which
        // borrows and sets X and C, and only then does the write fail.
        uint16_t ccr = 0;
        uint32_t a1 = DATA;
    } cases[] = {
        {"move.w (a0)+,d0", {0x3018}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 4},
        {"move.w (a0),2(a1)", {0x3350, 2}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 4},
        {"move.w (a1)+,(a0)+", {0x30D9}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 8, 0, DATA + 2},
        {"move.b d0,1(a0)", {0x1140, 1}, ROM, VEC_BUS_ERROR, ROM + 1, 2, 8},
        {"movea.l (a0)+,a1", {0x2258}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 0},
        {"movem.w (a0)+,d0", {0x4C98, 1}, ODD, VEC_ADDRESS_ERROR, ODD, 2, 0},
        {"movem.l d0,-(a0)", {0x48E0, 0x8000}, ODD, VEC_ADDRESS_ERROR, ODD - 4, 2, 8},
        {"add.w (a0)+,d0", {0xD058}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 4},
        {"sub.b d0,(a0)+", {0x9118}, ROM, VEC_BUS_ERROR, ROM, 1, 8, CPU_SR_EXTEND | CPU_SR_CARRY},
        {"addx.w -(a1),-(a0)", {0xD149}, ODD, VEC_ADDRESS_ERROR, ODD - 2, 1, 0, 0, DATA - 2},
        {"cmpm.w (a1)+,(a0)+", {0xB149}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 0, 0, DATA + 2},
        {"clr.w -(a0)", {0x4260}, NOWHERE, VEC_BUS_ERROR, NOWHERE - 2, 1, 0},
        {"tas (a0)+", {0x4AD8}, ROM, VEC_BUS_ERROR, ROM, 1, 0, CPU_SR_ZERO},
        {"chk (a0)+,d0", {0x4198}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 0},
        {"move.w (a0)+,d0 refused by a chip", {0x3018}, IO, VEC_BUS_ERROR, IO, 1, 4},
        {"movep.w 0(a0),d0 refused by a chip", {0x0108, 0}, IO, VEC_BUS_ERROR, IO, 2, 0},
        {"jmp (a0)", {0x4ED0}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 0},
        {"jsr (a0)", {0x4E90}, ODD, VEC_ADDRESS_ERROR, ODD, 1, 0},
        {"bra.s by -1", {0x60FF}, DATA, VEC_ADDRESS_ERROR, PROGRAM + 1, 1, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Load(test.code);
        // Takes effect only in cases that reach the I/O region. The others fault by an odd address
        // or one that no region covers.
        onIo = Cpu_RequestBusError;
        g_CpuAddrRegs[0] = test.a0;
        g_CpuDataRegs[0] = 0x81;

        // The 56 cycles of the entry come on top of what the instruction had already been charged.
        EXPECT_EQ(Step(), test.chargedBefore + 56);
        ExpectFault(test.vector, test.address, PROGRAM + 2 * test.wordsConsumed, 0x2700 | test.ccr);
        EXPECT_EQ(g_CpuDataRegs[0], 0x81u);
        // The register of the faulting operand keeps its old value, even with a postincrement or
        // predecrement. A step of A1 that was completed before stays.
        EXPECT_EQ(g_CpuAddrRegs[0], test.a0);
        EXPECT_EQ(g_CpuAddrRegs[1], test.a1);
        EXPECT_EQ(g_CpuLastInstrCycles, 0);
    }
}

TEST_F(Faults, AMovemKeepsWhatItHasMovedAndTheSliceGoesOnInTheHandler) {
    Load({0x48D0, 0x000F});  // movem.l d0-d3,(a0)
    // Room for two of the four registers. The third goes to RAM_SIZE, the first address past the
    // region.
    g_CpuAddrRegs[0] = RAM_SIZE - 8;
    g_CpuDataRegs[1] = 0x11223344;
    // Two registers at 8 cycles, the entry, and two NOPs of the handler.
    EXPECT_EQ(RunSlice(80), 2 * 8 + 56 + 2 * 4);
    EXPECT_EQ(Long(RAM_SIZE - 4), 0x11223344u);
    EXPECT_EQ(Long(Sp() + 2), RAM_SIZE);
    EXPECT_EQ(g_CpuPc, Handler(VEC_BUS_ERROR) + 4);
}

TEST_F(Faults, ACallWhosePushFaultsStacksItsTarget) {
    Load({0x4E90});  // jsr (a0)
    EnterUserMode();
    Sp() = NOWHERE;
    Step();
    // The jump comes before the push, so the frame holds the target and not the address after the
    // JSR.
    ExpectFault(VEC_BUS_ERROR, NOWHERE - 4, DATA, 0x0700);
    EXPECT_EQ(g_CpuInactiveSp, NOWHERE);
}

// In user mode, so that the frame goes to a good supervisor stack.
TEST_F(Faults, AStackAccessThatFaultsKeepsWhatCameBeforeIt) {
    const struct {
        const char* name;
        Words code;
        uint32_t usp;
        uint32_t a6;
        CpuVector vector;
        uint32_t address;
        uint32_t stackedPc;
        // The stack pointer moves only for accesses that succeeded: RTR has read its flags word
        // and stands 2 further, while a failed push or RTS leaves it alone.
        uint32_t uspAfter;
        uint16_t stackedCcr = 0;
        // The read of the I/O region that the chip refuses, counting from 1; 0 for none.
        int refusedRead = 0;
    } cases[] = {
        {"bsr.w, which has jumped",
         {0x6100, 0x0100},
         NOWHERE,
         DATA,
         VEC_BUS_ERROR,
         NOWHERE - 4,
         PROGRAM + 2 + 0x100,
         NOWHERE},
        {"link a6,#-8, before its displacement",
         {0x4E56, 0xFFF8},
         NOWHERE,
         DATA,
         VEC_BUS_ERROR,
         NOWHERE - 4,
         PROGRAM + 2,
         NOWHERE},
        {"rts", {0x4E75}, DATA + 1, DATA, VEC_ADDRESS_ERROR, DATA + 1, PROGRAM + 2, DATA + 1},
        {"unlk a6, which has loaded a7",
         {0x4E5E},
         DATA,
         DATA + 1,
         VEC_ADDRESS_ERROR,
         DATA + 1,
         PROGRAM + 2,
         DATA + 1},
        {"rtr, which has loaded the flags",
         {0x4E77},
         IO,
         DATA,
         VEC_BUS_ERROR,
         IO + 2,
         PROGRAM + 2,
         IO + 2,
         IO_VALUE & 0x1F,
         2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Load(test.code);
        EnterUserMode();
        Sp() = test.usp;
        g_CpuAddrRegs[6] = test.a6;
        RefuseIoRead(test.refusedRead);
        // A value that no instruction produces, to show that a faulting one does not record its
        // cycles.
        g_CpuLastInstrCycles = -1;
        EXPECT_EQ(Step(), 56);
        ExpectFault(test.vector, test.address, test.stackedPc, 0x0700 | test.stackedCcr);
        EXPECT_EQ(g_CpuInactiveSp, test.uspAfter);
        EXPECT_EQ(g_CpuAddrRegs[6], test.a6);
        EXPECT_EQ(g_CpuLastInstrCycles, -1);
    }
}

// The frame goes to the supervisor stack in the I/O region, where the chip is the only one that can refuse.
TEST_F(Faults, AnRteThatFaultsHasRestoredTheStatusRegisterOnlyForItsReturnAddress) {
    constexpr uint32_t FRAME = IO + 0x100;
    const struct {
        const char* name;
        int refusedRead;
        // 0x1234 loses its unused bits and becomes 0x0214: user mode, mask 2, flags X and Z.
        uint16_t sr;
        uint32_t ssp;
    } cases[] = {
        {"status word", 1, 0x2700, FRAME},
        // 0x1234 holds user mode with mask 2, so the frame is released into the inactive stack pointer.
        {"return address", 2, 0x0200 | (IO_VALUE & 0x1F), FRAME + 6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Load({RTE});
        Sp() = FRAME;
        RefuseIoRead(test.refusedRead);
        EXPECT_EQ(Step(), 56);
        EXPECT_EQ(g_CpuPc, Handler(VEC_BUS_ERROR));
        EXPECT_EQ(g_CpuSr, test.sr | CPU_SR_SUPERVISOR);
        EXPECT_EQ(Sp(), test.ssp - 14);
        EXPECT_EQ(g_CpuInactiveSp, USER_STACK);
        using testing::Field;
        // The frame goes into the I/O region, which stores nothing, so the status word is looked
        // up in the log of writes. It lies 6 below the top of the 14-byte frame.
        EXPECT_THAT(ioLog, testing::Contains(testing::AllOf(Field(&IoAccess::kind, 'W'),
                                                            Field(&IoAccess::address, test.ssp - 6),
                                                            Field(&IoAccess::value, test.sr))))
            << "the stacked status register";
    }
}

TEST_F(Faults, AnOddReturnAddressOrVectorIsAnAddressError) {
    const auto expectAddressError = [&] {
        EXPECT_EQ(g_CpuPc, Handler(VEC_ADDRESS_ERROR));
        EXPECT_EQ(Long(Sp() + 2), DATA + 1);
    };
    for (const uint16_t opcode : Words{0x4E75, 0x4E77, RTE, 0x4E40}) {  // rts, rtr, rte, trap #0
        Load({opcode});
        Word(STACK) = 0x2700;
        // RTS finds its address at the top of the stack, where it replaces the status word. RTR
        // and RTE take that word first.
        PokeLong(opcode == 0x4E75 ? STACK : STACK + 2, DATA + 1);
        PokeLong(VEC_TRAP_BASE * 4, DATA + 1);
        Step();
        expectAddressError();
    }
    // The odd vector from the last round is still in place, so an interrupt through it must fail
    // in the same way.
    Cpu_RequestInterrupt(7, VEC_TRAP_BASE);
    Cpu_TakeInterruptNow();
    expectAddressError();
}

TEST_F(Faults, ADoubleFaultEndsTheSliceAndHaltsUntilReset) {
    // Each cause spoils the address error that the odd trap vector or the stack itself raises: the
    // first two leave no stack for its frame, the third makes its own vector odd.
    const std::function<void()> causes[] = {
        [] { Sp() = STACK + 1; },
        [] { Sp() = NOWHERE; },
        [&] { PokeLong(VEC_ADDRESS_ERROR * 4, DATA + 1); },
    };
    for (const auto& cause : causes) {
        Load({0x4E40});  // trap #0
        PokeLong(VEC_TRAP_BASE * 4, DATA + 1);
        cause();
        // One entry is charged and the slice ends at once. It still returns normally, and only the
        // next call reports the halt.
        EXPECT_EQ(RunSlice(1000), 56);

        Cpu_RequestInterrupt(7, CPU_AUTOVECTOR);
        // Even level 7 does not wake a halted processor, and no cycles pass.
        Cpu_TakeInterruptNow();
        EXPECT_EQ(Cpu_Execute(1000), CPU_EXEC_HALTED);
        EXPECT_EQ(g_CpuCycleCounter, 56);

        // Without this the program would run into the same trap again after the reset.
        Word(PROGRAM) = NOP;
        Cpu_Reset();
        EXPECT_EQ(Step(), 4);
    }
}

}  // namespace
