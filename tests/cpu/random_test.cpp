// Random opcodes and registers. In the sanitizer build this shows that no instruction stream leaves the
// emulated memory. Pass --gtest_random_seed=N for another run.

#include <algorithm>
#include <random>

#include "cpu/cpu_fixture.h"
#include "cpu/execute.h"

namespace {

class RandomCode : public CpuTest {
protected:
    static constexpr int INSTRUCTIONS = 2'000'000;

    RandomCode() {
        handlers_ = g_OpcodeHandlers;
        g_OpcodeHandlers.fill([](InstrPtr nextWord, Opcode opcode, int64_t cyclesLeft) {
            ++instructionsRun_;
            return handlers_[opcode](nextWord, opcode, cyclesLeft);
        });
    }

    ~RandomCode() override { g_OpcodeHandlers = handlers_; }

    // Returns a digest of the processor after each slice.
    std::vector<uint32_t> RunRandomSlices() {
        Load({});
        random_.seed(GTEST_FLAG_GET(random_seed));
        for (uint16_t& word : rom) word = CodeWord();
        g_CpuResetCallback = [] {};
        onIo = [this] { Interfere(); };

        std::vector<uint32_t> digests;
        for (instructionsRun_ = 0; instructionsRun_ < INSTRUCTIONS;) {
            Scramble();
            uint32_t digest = Cpu_Execute(static_cast<int32_t>(Next() % 1000) - 8);
            for (const uint32_t value : g_CpuContext.registers) digest = digest * 31 + value;
            digests.push_back(digest + g_CpuPc * 7 + g_CpuSr * 11 + g_CpuCycleCounter * 13);
        }
        return digests;
    }

private:
    uint32_t Next() { return static_cast<uint32_t>(random_()); }

    // Three words in ten are no instruction. Most of those are drawn again, so that the code gets somewhere.
    uint16_t CodeWord() {
        constexpr Opcode REFUSED[] = {0x4AFC, 0xA000, 0xF000};
        const auto word = static_cast<uint16_t>(Next());
        const bool refused =
            std::ranges::any_of(REFUSED, [=](Opcode opcode) { return handlers_[opcode] == handlers_[word]; });
        return refused && Next() % 8 ? CodeWord() : word;
    }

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
            Word((handler + offset) % RAM_SIZE) = CodeWord();
            Word((pc + offset) % RAM_SIZE) = CodeWord();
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

    static inline std::array<OpcodeEntry, CPU_OPCODE_COUNT> handlers_;
    static inline int instructionsRun_;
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
