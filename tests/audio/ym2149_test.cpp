/*
 * Feeds timed register writes to the sound chip emulation and compares the samples, or the chip's
 * state, with figures worked out from its clock. Each test has a chip of its own, and every Render
 * goes on from the state that the last one left. Writes are timed in master cycles, periods count
 * a 2005312 Hz clock, and the output runs at 44100 samples a second, so the expected numbers
 * convert between these three.
 */
#include "audio/ym2149.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing::Each;

// How far the output moves between low and high at each of the 16 levels. A tone swings by half of
// that to either side, so level 15 plays as 10922 and -10922.
constexpr std::array<int, 16> AMPLITUDES = {41,   107,  176,  251,  386,  516,  770,   1050,
                                            1506, 2058, 3046, 4155, 6220, 8791, 14146, 21844};

class Ym2149 : public testing::Test {
protected:
    std::vector<int32_t> Render(const std::vector<YmWrite>& log, int count = SAMPLES_PER_FRAME) {
        std::vector<int32_t> mix(count);
        Ym_Render(chip_, log, mix);
        return mix;
    }

    YmChip chip_ = Ym_Init(YM_MASTER_CLOCK, YM_CHIP_DIVIDER, SOUND_RATE);
};

TEST_F(Ym2149, EachChannelPlaysTheChipClockOver16TimesItsPeriodWhateverTheFrameLength) {
    for (const uint8_t channel : {0, 1, 2}) {
        const int period = 284 << channel;
        const int count = 735 + 146 * channel;
        Ym_Reset(chip_);
        // The 0xF0 in the coarse register must be dropped, which leaves the periods 284, 568 and
        // 1136. Zero bits in the mixer enable, so just this channel's tone is on.
        Render({{0, static_cast<uint8_t>(2 * channel), static_cast<uint8_t>(period)},
                {0, static_cast<uint8_t>(2 * channel + 1), static_cast<uint8_t>(0xF0 | period >> 8)},
                {0, YM_MIXER, static_cast<uint8_t>(0x3F ^ 1 << channel)},
                {0, static_cast<uint8_t>(YM_LEVEL_A + channel), 15}});

        constexpr int FRAMES = 500;
        int edges = 0;
        int32_t last = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (const int32_t sample : Render({}, count)) {
                ASSERT_EQ(std::abs(sample), AMPLITUDES[15] / 2);
                // One rise through zero is one full period. The very first sample cannot count,
                // because last starts at 0.
                edges += last < 0 && sample > 0;
                last = sample;
            }
        }
        // Channel 0 should give 2005312 / 4544 = 441.3 Hz. One edge more or less in 500 frames of
        // 735 samples moves the result by 0.12 Hz, which the tolerance allows.
        EXPECT_NEAR(edges * 44100.0 / (FRAMES * count), 2005312.0 / (16 * period), 0.15);
    }
}

TEST_F(Ym2149, PeriodsBecomeTheseSteps) {
    Render(
        {{0, YM_TONE_FINE_A, 6}, {0, YM_TONE_COARSE_B, 1}, {0, YM_NOISE_PERIOD, 0xE3}, {0, YM_ENV_FINE, 1}});
    // A tone step is the part of a period that one sample covers, scaled by 2^32: period 6 is
    // 20888.7 Hz, and 20888.7 / 44100 * 2^32 gives this value.
    EXPECT_EQ(chip_.channels[0].toneStep, 2034379596u);
    EXPECT_EQ(chip_.channels[1].toneStep, 47680771u);
    // Only the low five bits count, so 0xE3 is period 3. Noise steps are scaled by 65536: 41777.3
    // shifts a second / 44100 * 65536 = 62084.
    EXPECT_EQ(chip_.noiseStep, 62084u);
    // Here 2^32 spans two ramps of 16 levels, which are 512 clocks at period 1.
    EXPECT_EQ(chip_.envStep, 381446174u);

    Render({{0, YM_NOISE_PERIOD, 31}, {0, YM_ENV_FINE, 0xFF}, {0, YM_ENV_COARSE, 0xFF}});
    EXPECT_EQ(chip_.noiseStep, 6008u);
    EXPECT_EQ(chip_.envStep, 5820u);
}

TEST_F(Ym2149, TooShortPeriodsHoldTheGatesOpenSoThatLevelsPlayAsSamples) {
    Render({{0, YM_TONE_FINE_A, 100}, {0, YM_NOISE_PERIOD, 5}, {0, YM_MIXER, 0x36}});
    for (uint8_t level = 0; level < 16; ++level) {
        // Period 5 would be a tone of 25066 Hz, above half the sample rate, and noise at 2 would
        // shift more than once a sample. Cycle 200 lies in sample 1, so mix[0] still has level 0
        // and serves as the base.
        const auto mix = Render(
            {{0, YM_TONE_FINE_A, 5}, {0, YM_NOISE_PERIOD, 2}, {0, YM_LEVEL_A, 0}, {200, YM_LEVEL_A, level}});
        EXPECT_THAT(std::span(mix).subspan(1), Each(mix[0] + AMPLITUDES[level] - AMPLITUDES[0]));
    }
}

TEST_F(Ym2149, AWriteLandsInTheSampleThatHoldsItsCycle) {
    // A sample lasts 181.89 cycles when a frame has 881, and 39.12 when it has 4096.
    const struct {
        int count;
        uint32_t cycle;
        int firstLoud;
    } cases[] = {{881, 182, 1}, {881, 18188, 99}, {881, 18189, 100}, {881, 160243, 880}, {4096, 80000, 2044}};
    for (const auto& [count, cycle, firstLoud] : cases) {
        // Each time counts from the write before, so the one to register 14 must still move time
        // on. The first write takes back the level 15 that the previous case left.
        const auto mix = Render({{0, YM_LEVEL_A, 0}, {100, 14, 0xFF}, {cycle - 100, YM_LEVEL_A, 15}}, count);
        EXPECT_EQ(std::ranges::max_element(mix) - mix.begin(), firstLoud) << cycle;
    }
}

TEST_F(Ym2149, AWriteInTheFramesLastCyclesIsKept) {
    // 881 samples cover about 160243.5 cycles, so both writes come too late to be heard in this
    // frame.
    EXPECT_THAT(Render({{160250, YM_LEVEL_A, 15}, {30, YM_LEVEL_B, 9}}), Each(0));
    EXPECT_EQ(chip_.regs[YM_LEVEL_A], 15);
    EXPECT_EQ(chip_.regs[YM_LEVEL_B], 9);
}

TEST_F(Ym2149, EveryEnvelopeShapeRunsItsRamps) {
    // Falling, rising, low and high.
    const std::array<std::string, 16> shapes = {"FLLLLL", "FLLLLL", "FLLLLL", "FLLLLL", "RLLLLL", "RLLLLL",
                                                "RLLLLL", "RLLLLL", "FFFFFF", "FLLLLL", "FRFRFR", "FHHHHH",
                                                "RRRRRR", "RHHHHH", "RFRFRF", "RLLLLL"};
    constexpr uint8_t PERIOD = 20;
    // About 7.04 samples for each level, so the 96 levels end near sample 676 and fit into one
    // frame.
    constexpr double LEVEL_SAMPLES = 16.0 * PERIOD * 44100 / 2005312;
    for (uint8_t shape = 0; shape < 16; ++shape) {
        const auto mix = Render({{0, YM_LEVEL_C, 0x10}, {0, YM_ENV_FINE, PERIOD}, {0, YM_ENV_SHAPE, shape}});
        // Every shape passes through level 0, so the lowest sample reveals the constant offset of
        // the mix.
        const int32_t offset = std::ranges::min(mix) - AMPLITUDES[0];
        for (int step = 0; step < 6 * 16; ++step) {
            const char ramp = shapes[shape][step / 16];
            const int level = ramp == 'F' ? 15 - step % 16 : ramp == 'R' ? step % 16 : ramp == 'H' ? 15 : 0;
            ASSERT_EQ(mix[static_cast<int>((step + 0.5) * LEVEL_SAMPLES)] - offset, AMPLITUDES[level])
                << "shape " << int{shape} << ", step " << step;
        }
    }
}

TEST_F(Ym2149, NoiseFollowsItsShiftRegister) {
    // From a register of 1 the feedback is 1, 0 x 14, 1, 0, 1. Every 0 toggles the output, which starts high.
    const std::string expected = "1101010101010101100";
    constexpr double SHIFT_SAMPLES = 16.0 * 31 * 44100 / 2005312;
    const auto mix = Render({{0, YM_NOISE_PERIOD, 31}, {0, YM_MIXER, 0x2F}, {0, YM_LEVEL_B, 15}});
    for (size_t shift = 0; shift < expected.size(); ++shift) {
        EXPECT_EQ(mix[static_cast<int>((shift + 0.5) * SHIFT_SAMPLES)] > 0, expected[shift] == '1') << shift;
    }
}

TEST_F(Ym2149, ResetSilencesButKeepsThePeriodsAndASnapshotTellsOfEachEnvelopeRestartOnce) {
    std::vector<YmWrite> log;
    for (uint8_t reg = 0; reg < 16; ++reg) log.push_back({0, reg, 0xF8});
    Render(log);
    Ym_Reset(chip_);
    EXPECT_THAT(Render({}), Each(0));

    const YmSnapshot snapshot = Ym_Snapshot(chip_);
    // 0xF8 is cut to each register's width: 8 in four bits, 0x18 in five. The mixer and the three
    // levels hold what the reset put there.
    EXPECT_EQ(snapshot.regs, (YmRegisters{0xF8, 8, 0xF8, 8, 0xF8, 8, 0x18, 0x7F, 0, 0, 0, 0xF8, 0xF8, 8}));
    EXPECT_TRUE(snapshot.r13Written);
    EXPECT_FALSE(Ym_Snapshot(chip_).r13Written);
}

}  // namespace
