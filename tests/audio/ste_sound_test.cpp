/*
 * Sets up the sample playback through its registers and checks what the registers answer and what
 * is mixed. A mix begins at the start address each time, so a test can change a volume and compare
 * the same sample again.
 */
#include <numeric>

#include "audio/sound_fixture.h"

namespace {

class SteSound : public SoundFixture {
protected:
    static std::vector<int32_t> Mix(int count = SAMPLES_PER_FRAME) {
        std::vector<int32_t> mix(count);
        SteDac_Mix(mix);
        return mix;
    }
};

TEST_F(SteSound, RegistersAnswerOnlyToTheirOwnKindOfAccess) {
    WriteByte(g_SteSndPage, 0x09, 0x12);
    WriteByte(g_SteSndPage, 0x08, 0x34);
    EXPECT_EQ(ReadWord(g_SteSndPage, 0x08), 0xFF12);

    WriteWord(g_SteSndPage, 0x20, 0x0081);
    WriteByte(g_SteSndPage, 0x21, 0x03);
    EXPECT_EQ(ReadWord(g_SteSndPage, 0x20), 0x0081);
    EXPECT_EQ(ReadByte(g_SteSndPage, 0x21), 0xFF);

    WriteWord(g_SteSndPage, 0x22, 0x04C8);
    WriteWord(g_SteSndPage, 0x24, 0x07FF);
    EXPECT_EQ(ReadWord(g_SteSndPage, 0x22), 0);
    EXPECT_EQ(ReadByte(g_SteSndPage, 0x23), 0xC8);
    EXPECT_EQ(ReadWord(g_SteSndPage, 0x24), 0x07FF);
}

TEST_F(SteSound, EachChannelHasItsVolume) {
    PlayDma(0, {127, -128});
    WriteWord(g_SteSndPage, 0x22, 0x04C8);
    // Each side counts for half: 127 * 128 - 128 * 128 = -128. The command 0x04C8 has changed
    // neither side's volume.
    EXPECT_EQ(Mix()[0], -128);

    const struct {
        int left, right, sample;
    } cases[] = {{0, 0, 0}, {20, 0, 127 * 128}, {25, 0, 127 * 128}, {0, 10, -128 * 64}};
    // A volume above 20 counts as 20, and 10 gives half of the full level.
    for (const auto& [left, right, sample] : cases) {
        SetDmaVolumes(left, right);
        EXPECT_EQ(Mix()[0], sample) << left << ", " << right;
    }

    WriteByte(g_SteSndPage, 0x01, 0x02);
    EXPECT_THAT(Mix(), testing::Each(0));
}

TEST_F(SteSound, AFrameTakesAsManySamplesAsItsRateGives) {
    std::vector<int> bytes(1001);
    std::iota(bytes.begin(), bytes.end(), 0);
    const int lastSamples[] = {124, 249, 499, 999};
    for (int rate = 0; rate < 4; ++rate) {
        PlayDma(DMA_MONO | rate, bytes);
        // A frame takes 125 samples at rate 0 and twice as many with each step up. The numbers are
        // cut to bytes when they are stored, so 249 is heard as -7.
        EXPECT_EQ(Mix().back(), static_cast<int8_t>(lastSamples[rate]) * 256) << rate;
    }

    PlayDma(0, {0, 0, 0x10, 0x30});
    EXPECT_EQ(Mix(125)[1], 0x20 * 256);
}

TEST_F(SteSound, TheAddressHas22BitsAndRunsOnIntoTheRom) {
    PlayDma(DMA_MONO, {0x10, 0x20}, 0xFFFFFF);
    EXPECT_EQ(Mix(125)[0], 4096);
    // Cut to 22 bits, 0xFFFFFF is 0x3FFFFF, so the second byte lies at 0x400000, just past what 22
    // bits can reach.
    EXPECT_EQ(Mix(125)[1], 8192);
}

}  // namespace
