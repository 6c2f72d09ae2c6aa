/*
 * Mixes frames from the sound chip, the sample playback and the drive noise and compares them with
 * values worked out by hand. Sound_MixFrame fills the frame, Sound_ResampleFrame can change its
 * length, and Sound_FrameSamples shows the result. Several tests switch the filter off so that
 * single samples can be predicted from their sources.
 */
#include "audio/sound_fixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class Mixer : public SoundFixture {
protected:
    static std::vector<int16_t> Mix(int count = SAMPLES_PER_FRAME) {
        Sound_MixFrame(count);
        return {Sound_FrameSamples().begin(), Sound_FrameSamples().end()};
    }

    static void PlayTone(int channels) {
        for (int channel = 0; channel < channels; ++channel) {
            WritePsg(2 * channel, 200);
            WritePsg(YM_LEVEL_A + channel, 15);
        }
        WritePsg(YM_MIXER, 0x38);
    }
};

TEST_F(Mixer, TheSourcesAddUpAndEachObeysItsSwitch) {
    g_LowPassEnabled = false;
    PlayTone(1);
    WritePsg(YM_MIXER, 0x3E);
    PlayDma(DMA_MONO, std::vector(125, 4));
    DriveNoise_Start(g_NoiseStep);
    const int tone = -21844 / 2;
    const int dma = 4 * 256;
    const auto noise = g_NoiseStep.data;

    EXPECT_EQ(Mix()[5], tone + dma + noise[5]);
    g_YMSound = 0;
    g_FastDisk = 1;
    EXPECT_THAT(Mix(), Each(dma));
    g_FastDisk = g_DiskSound = g_bDACSound = 0;
    EXPECT_THAT(Mix(), Each(0));
    g_DiskSound = 1;
    // The noise stood still through the two frames in which it was muted, so it goes on after the
    // first frame and not after the third.
    EXPECT_EQ(Mix()[5], noise[SAMPLES_PER_FRAME + 5]);
}

TEST_F(Mixer, TheFilterRunsOnAcrossFramesOfAnyLength) {
    PlayDma(DMA_MONO, {-4});
    EXPECT_THAT(Mix(1), ElementsAre(-256));
    g_bDACSound = 0;
    EXPECT_THAT(Mix(0), ElementsAre());
    // The filter weighs three samples in a row 1, 2, 1 and divides by 4. The lone -4 * 256 = -1024
    // comes out as -256, -512 and -256, and the empty frame in between leaves no trace.
    EXPECT_THAT(Mix(1), ElementsAre(-512));
    EXPECT_THAT(Mix(3), ElementsAre(-256, 0, 0));
}

TEST_F(Mixer, WhatIsTooLoudIsClamped) {
    PlayTone(3);
    PlayDma(DMA_MONO, std::vector(125, 127));
    // A sum that wrapped around would turn up here as a large negative sample, as 40000 would
    // become -25536.
    EXPECT_THAT(Mix(MAX_FRAME_SAMPLES), testing::AllOf(testing::Contains(32767), Each(testing::Gt(-9000))));
    PlayDma(DMA_MONO, std::vector(125, -128));
    EXPECT_THAT(Mix(MAX_FRAME_SAMPLES), testing::Contains(-32768));
}

TEST_F(Mixer, NoWriteIsLostInAFrameWithoutSamplesOrWhileTheChipIsMuted) {
    WritePsg(YM_LEVEL_A, 11, 5000);
    // Even an empty frame must pass the logged writes on to the chip.
    Mix(0);
    g_YMSound = 0;
    WritePsg(YM_LEVEL_B, 12, 5000);
    Mix();
    EXPECT_EQ(g_Ym.regs[YM_LEVEL_A], 11);
    EXPECT_EQ(g_Ym.regs[YM_LEVEL_B], 12);
}

TEST_F(Mixer, AFrameWithoutSamplesKeepsTheLastOnesForTheOscilloscope) {
    g_LowPassEnabled = false;
    PlayDma(DMA_MONO, {0, 1, 2, 3});
    const auto mixed = Mix(125);
    EXPECT_THAT(std::span(mixed).first(4), ElementsAre(0, 256, 512, 768));
    EXPECT_THAT(Mix(0), ElementsAre());
    EXPECT_THAT(Sound_LastMixedSamples(), testing::ElementsAreArray(mixed));

    Sound_MixFrame(SAMPLES_PER_FRAME);
    Sound_ResampleFrame(0);
    EXPECT_TRUE(Sound_FrameSamples().empty());
    EXPECT_EQ(Sound_LastMixedSamples().size(), SAMPLES_PER_FRAME);
}

TEST_F(Mixer, ResamplingStretchesTheFrameAndLeavesTheSourcesAlone) {
    g_LowPassEnabled = false;
    const auto resampled = [](int count) {
        PlayDma(DMA_MONO, {0, 4, -4});
        Sound_MixFrame(125);
        Sound_ResampleFrame(count);
        return Sound_FrameSamples();
    };
    // Twice as many samples put a midpoint between neighbours. With 100, the step is 1.25 samples:
    // position 1.25 gives 1024 - 0.25 * 2048 = 512, and position 2.5 gives -512.
    EXPECT_THAT(resampled(250).first(6), ElementsAre(0, 512, 1024, 0, -1024, -512));
    EXPECT_THAT(resampled(100).first(3), ElementsAre(0, 512, -512));
    EXPECT_TRUE(resampled(0).empty());

    DriveNoise_Start(g_NoiseSeek);
    EXPECT_EQ(resampled(MAX_FRAME_SAMPLES).size(), MAX_FRAME_SAMPLES);
    EXPECT_EQ(g_NoiseSeek.pos, 125);
}

}  // namespace
