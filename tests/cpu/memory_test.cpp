/*
 * Checks how data accesses are matched against the region lists: which entry answers, what an
 * unmapped address does, and how a long is split in two. The fixture turns each access into a real
 * MOVE at PROGRAM, so the tests see the value in D0, a fault as a changed PC, and handler calls
 * with their cycle in ioLog. The debugger's accesses go through their own functions and must leave
 * the processor's state alone.
 */
#include "cpu/cpu_fixture.h"
#include "cpu/interpreter.h"

namespace {

using testing::ElementsAre;

class Memory : public CpuTest {
protected:
    // Each runs one MOVE between D0 and (A0).
    uint32_t ReadByte(uint32_t address) { return Move(0x1010, address, 0); }
    // D0 starts at 0, so a byte or word comes back with its upper bits clear.
    uint32_t ReadWord(uint32_t address) { return Move(0x3010, address, 0); }
    uint32_t ReadLong(uint32_t address) { return Move(0x2010, address, 0); }
    void WriteByte(uint32_t address, uint32_t value) { Move(0x1080, address, value); }
    void WriteWord(uint32_t address, uint32_t value) { Move(0x3080, address, value); }
    void WriteLong(uint32_t address, uint32_t value) { Move(0x2080, address, value); }

    // The MOVE is one word long, so any other PC means that an exception was taken.
    static bool Faulted() { return g_CpuPc != PROGRAM + 2; }

private:
    uint32_t Move(uint16_t opcode, uint32_t address, uint32_t value) {
        Word(PROGRAM) = opcode;
        // Setting the PC also drops an opcode prefetched earlier, so the word just stored is the
        // one that runs.
        Cpu_SetPc(PROGRAM);
        // Starting from 0 makes the cycles in ioLog count from the beginning of the MOVE.
        g_CpuCycleCounter = 0;
        g_CpuAddrRegs[0] = address;
        g_CpuDataRegs[0] = value;
        Step();
        return g_CpuDataRegs[0];
    }
};

TEST_F(Memory, ReadsFindTheirRegionBy24BitsOrGiveAllOnes) {
    PokeLong(ROM + 4, 0x11223344);
    EXPECT_EQ(ReadByte(ROM + 5), 0x22u);
    EXPECT_EQ(ReadLong(0x7F000004 + ROM), 0x11223344u);
    // Only the lower 24 bits count, so this reads address 4, the vector that holds the initial PC.
    EXPECT_EQ(ReadLong(0x01000004), PROGRAM);
    EXPECT_EQ(ReadByte(NOWHERE), 0xFFu);
    EXPECT_EQ(ReadWord(NOWHERE), 0xFFFFu);
    EXPECT_EQ(ReadLong(NOWHERE), 0xFFFFFFFFu);
    EXPECT_FALSE(Faulted());
}

TEST_F(Memory, ALongSplitsAtTheEdgeOfARegion) {
    // Here both halves are refused, which faults. In the split cases below, a refused half is
    // dropped silently while the other still arrives.
    WriteLong(2, 1);
    ExpectFault(VEC_BUS_ERROR, 2, PROGRAM + 2);

    WriteLong(RAM_SIZE - 2, 0x11223344);
    EXPECT_FALSE(Faulted());
    EXPECT_EQ(ReadLong(RAM_SIZE - 2), 0x1122FFFFu);

    WriteLong(6, 0x55667788);
    EXPECT_FALSE(Faulted());
    // The word at 6 keeps the low half of the PC vector, and only 0x7788 arrives, at 8.
    EXPECT_EQ(Long(6), PROGRAM << 16 | 0x7788);

    WriteLong(0, 0x99AABBCC);
    EXPECT_FALSE(Faulted());
    EXPECT_THAT(ioLog, ElementsAre(IoAccess{'W', 0, 4, 0x99AA}));

    PokeLong(0, 0xABCD0000);
    // The first half comes from the handler at the top of the address space, and the second wraps
    // round to address 0.
    EXPECT_EQ(ReadLong(0xFFFFFE), IO_VALUE << 16 | 0xABCD);
}

TEST_F(Memory, AHandlerGetsALongAsTwoWordsAndAByteAlone) {
    EXPECT_EQ(ReadLong(0xFFFF8240), IO_VALUE << 16 | IO_VALUE);
    WriteLong(0xFFFF8240, 0x11223344);
    WriteByte(0xFFFFFFFF, 0x11223344);
    // Both halves of the read carry cycle 4, but the second write comes 4 cycles after the first.
    EXPECT_THAT(ioLog, ElementsAre(IoAccess{'R', 0xFF8240, 4}, IoAccess{'R', 0xFF8242, 4},
                                   IoAccess{'W', 0xFF8240, 4, 0x1122}, IoAccess{'W', 0xFF8242, 8, 0x3344},
                                   IoAccess{'w', 0xFFFFFF, 4, 0x44}));
}

TEST_F(Memory, AWriteReachesEveryEntryAndAReadOnlyTheFirst) {
    for (const size_t entry : {0, 2}) {
        ioLog.clear();
        // The handler entry stands once before and once after the RAM entry that also covers DATA,
        // so the write has to reach both RAM and the log.
        const MemRegion original = std::exchange(writeWord[entry], {DATA, DATA + 1, WriteIo<'W'>});
        WriteWord(DATA, 7 + entry);
        EXPECT_EQ(Word(DATA), 7 + entry);
        EXPECT_EQ(ioLog.size(), 1u);
        writeWord[entry] = original;
    }

    readWord[1] = {DATA, DATA + 1, ReadIo<'R'>};
    // RAM still comes first and gives 7 + 2 from the last write; after the swap the handler
    // answers instead.
    EXPECT_EQ(ReadWord(DATA), 9u);
    std::swap(readWord[0], readWord[1]);
    Cpu_RegionsChanged();
    EXPECT_EQ(ReadWord(DATA), IO_VALUE);
}

TEST_F(Memory, BoundsPatchedBetweenSlicesHoldAtOnce) {
    EXPECT_EQ(ReadWord(DATA), NOP);
    readWord[0].high = DATA - 1;
    Cpu_RegionsChanged();
    EXPECT_EQ(ReadWord(DATA), 0xFFFFu);

    WriteByte(STACK, 1);
    EXPECT_FALSE(Faulted());
    writeByte[1].high = STACK - 1;
    Cpu_RegionsChanged();
    WriteByte(STACK, 1);
    // An unmapped read gives all ones, but an unmapped write takes a bus error.
    EXPECT_TRUE(Faulted());
}

TEST_F(Memory, EachModeHasItsOwnLists) {
    // move.w (a0),d0 / to user mode / move.w (a0),d1 / trap #0
    Load({0x3010, 0x027C, 0xDFFF, 0x3210, 0x4E40});
    Poke(Handler(VEC_TRAP_BASE), {0x3410});  // move.w (a0),d2
    MemRegion userReads[] = {{0, DATA - 1, nullptr, Host(ram)}, {}};
    g_CpuUserLists.readWord = userReads;
    RunSlice(100);
    // The user list ends just below DATA, so the middle read gives 0xFFFF. The trap returns to
    // supervisor mode and thus to the first list.
    EXPECT_THAT(g_CpuDataRegs.first<3>(), ElementsAre(NOP, 0xFFFF, NOP));
}

TEST_F(Memory, TheDebuggerReadsAndWritesWithoutDisturbingTheProcessor) {
    Cpu_DebugWriteByte(0xFF000001 + DATA, 0x12AB);
    EXPECT_EQ(Cpu_DebugReadWord(DATA), 0x4EABu);
    // An odd address is rounded down, so this is the last word of RAM.
    EXPECT_EQ(Cpu_DebugReadWord(RAM_SIZE - 1), NOP);
    EXPECT_EQ(Cpu_DebugReadWord(NOWHERE), CPU_DEBUG_UNMAPPED);
    EXPECT_EQ(Cpu_DebugWriteByte(ROM, 1), CPU_DEBUG_UNMAPPED);

    g_CpuCycleCounter = 40;
    // The handler tries to use up cycles and to raise a bus error; neither may outlast the
    // debugger's access.
    onIo = [] {
        g_CpuSavedCycles -= 4;
        Cpu_RequestBusError();
    };
    EXPECT_EQ(Cpu_DebugReadWord(IO), IO_VALUE);
    Cpu_DebugWriteByte(IO, 5);
    EXPECT_THAT(ioLog, ElementsAre(IoAccess{'R', IO, 40}, IoAccess{'w', IO, 40, 5}));
    EXPECT_EQ(Cpu_GetCycleTime(), 40);

    onIo = [] {};
    // A bus error still pending from the debugger's access would strike this read.
    ReadWord(IO);
    EXPECT_FALSE(Faulted());
}

}  // namespace
