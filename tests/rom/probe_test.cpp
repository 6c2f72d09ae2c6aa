#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

// Where probe.s takes its questions and leaves its answers.
constexpr uint32_t ADDRESSES = 0x2000;
constexpr uint32_t ANSWERS = 0x3000;

struct Probe {
    uint32_t address;
    char answer;  // Found or Nothing
};

void ExpectAnswers(const char* rom, const std::vector<Probe>& probes) {
    TestMachine machine;
    machine.Boot(rom);
    for (size_t i = 0; i < probes.size(); ++i) {
        machine.WriteWord(ADDRESSES + 4 * i, probes[i].address >> 16);
        machine.WriteWord(ADDRESSES + 4 * i + 2, probes[i].address);
    }
    machine.RunFrames(1);

    // A word or a long read of an odd address would be an address error, so those are made at even ones.
    uint32_t answer = ANSWERS;
    for (const Probe& probe : probes) {
        const int reads = probe.address % 2 == 0 ? 3 : 1;
        for (int read = 0; read < reads; ++read) {
            EXPECT_EQ(machine.ReadByte(answer++), probe.answer)
                << std::hex << probe.address << " read " << read;
        }
    }
    EXPECT_EQ(machine.ReadByte(answer), 0);
}

TEST(Probe, FindsOnlyTheHardwareThatIsThere) {
    for (const char* rom : {ROM_DIR "/probe_fc.img", ROM_DIR "/probe_e0.img"}) {
        SCOPED_TRACE(rom);
        ExpectAnswers(rom, {
                               {0xFFFF8A3C, 'N'},  // blitter
                               {0xFFFF8C80, 'N'},  // serial controller
                               {0x00400000, 'N'},  // RAM beyond 4 MB
                               {0xFFF00039, 'N'},  // IDE
                               {0xFFFF8240, 'F'},  // palette
                               {0xFFFF9200, 'F'},  // joypads
                               {0xFFFF8207, 'F'},  // video counter
                               {0xFFFFFA31, 'F'},  // no register, but the MFP's page
                               {0x003FFFFF, 'F'},  // RAM that is not fitted
                               {0x00FA0000, 'F'},  // cartridge
                           });
    }
}

TEST(Probe, FindsALowRomOnlyWhereItLies) {
    ExpectAnswers(ROM_DIR "/probe_e0.img", {{0xE00000, 'F'}, {0xE40000, 'N'}});
    ExpectAnswers(ROM_DIR "/probe_fc.img", {{0xE00000, 'N'}, {0xFC0000, 'F'}});
}

}  // namespace
