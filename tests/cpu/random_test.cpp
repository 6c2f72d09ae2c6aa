// Random opcodes and registers. In the sanitizer build this shows that no instruction stream leaves the
// emulated memory. Pass --gtest_random_seed=N for another run.

#include <random>

#include "cpu/cpu_fixture.h"

namespace {

class RandomCode : public CpuTest {
protected:
    static constexpr int SLICES = 50'000;

    // Returns a digest of the processor after each slice.
    std::vector<uint32_t> RunRandomSlices() {
        Load({});
        random_.seed(GTEST_FLAG_GET(random_seed));
        for (uint16_t& word : rom) word = Next();
        g_CpuResetCallback = [] {};
        onIo = [this] { Interfere(); };

        std::vector<uint32_t> digests;
        for (int slice = 0; slice < SLICES; ++slice) {
            Scramble();
            uint32_t digest = Cpu_Execute(static_cast<int32_t>(Next() % 300) - 8);
            for (const uint32_t value : g_CpuContext.registers) digest = digest * 31 + value;
            digests.push_back(digest + g_CpuPc * 7 + g_CpuSr * 11 + g_CpuCycleCounter * 13);
        }
        return digests;
    }

private:
    uint32_t Next() { return static_cast<uint32_t>(random_()); }

    // Mostly even, and often at the edge of a region.
    uint32_t Address() {
        constexpr uint32_t EDGES[] = {0, RAM_SIZE, ROM, ROM + ROM_SIZE, IO, CPU_ADDRESS_MASK + 1};
        const uint32_t nearEdge = EDGES[Next() % std::size(EDGES)] + Next() % 32 - 16;
        const uint32_t address = Next() % 2 ? nearEdge : Next() % RAM_SIZE;
        return Next() % 8 ? address & ~1u : address;
    }

    // Fresh code at the PC and at a common exception handler, so that a trap does not end the fun.
    void Scramble() {
        const uint32_t handler = Next() % RAM_SIZE & ~1u;
        const uint32_t pc = Address();
        for (uint32_t offset = 0; offset < 64; offset += 2) {
            Word((handler + offset) % RAM_SIZE) = Next();
            Word((pc + offset) % RAM_SIZE) = Next();
        }
        for (uint32_t vector = 0; vector < 48; ++vector) PokeLong(vector * 4, handler);

        ASSERT_EQ(Cpu_Reset(), CPU_RESET_DONE);
        for (uint32_t& value : g_CpuContext.registers) value = Next() % 4 ? Address() : Next();
        if (Next() % 8) Sp() = STACK;
        g_CpuInactiveSp = Address();
        g_CpuSr = (Next() & 0xA71F) | CPU_SR_SUPERVISOR;
        if (Next() % 4 == 0) EnterUserMode();
        Cpu_SetPc(pc);
    }

    void Interfere() {
        switch (Next() % 8) {
            case 0: Cpu_RequestBusError(); break;
            case 1: Cpu_EndSlice(); break;
            case 2: Cpu_RequestInterrupt(static_cast<int>(Next() % 8), CPU_AUTOVECTOR); break;
            case 3: g_CpuSavedCycles -= CPU_BUS_GRID; break;
        }
    }

    std::mt19937 random_;
};

TEST_F(RandomCode, RunsAlikeWithAndWithoutTheShortCutToRam) {
    // A ROM of an odd size ends in the middle of a word.
    fetch[1].high = readByte[1].high = readWord[1].high = ROM + ROM_SIZE - 2;
    const std::vector<uint32_t> digests = RunRandomSlices();
    const Words finalRam = ram;
    const std::vector<IoAccess> accesses = ioLog;

    // A first entry that holds no address changes nothing, but makes every access walk its list.
    for (auto* list : {&readByte, &readWord}) list->insert(list->begin(), {2, 1, ReadIo<'?'>});
    for (auto* list : {&writeByte, &writeWord}) list->insert(list->begin(), {2, 1, WriteIo<'?'>});
    EXPECT_EQ(RunRandomSlices(), digests);
    EXPECT_EQ(ram, finalRam);
    EXPECT_EQ(ioLog, accesses);
}

}  // namespace
