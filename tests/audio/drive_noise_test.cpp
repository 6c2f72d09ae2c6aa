/*
 * Checks the drive noises as they come out of the mix, and the shape of the samples themselves.
 * The position in a noise is global and moves on with the mixing, so the steps of the first test
 * build on each other and their order matters.
 */
#include <algorithm>

#include "audio/sound_fixture.h"

namespace {

using DriveNoise = SoundFixture;
using Samples = std::span<const int16_t>;

void ExpectNext(std::initializer_list<Samples> parts) {
    std::vector<int32_t> expected;
    for (const Samples part : parts) expected.insert(expected.end(), part.begin(), part.end());
    std::vector<int32_t> mix(expected.size());
    DriveNoise_Mix(mix);
    EXPECT_EQ(mix, expected);
}

int Peak(Samples samples) {
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST_F(DriveNoise, EverySoundFlowsIntoTheLoopWhereItLeftOffUntilTheMotorStops) {
    const Samples loop = g_NoiseRunning.data;
    DriveNoise_Start(g_NoiseStartUp);
    ExpectNext({g_NoiseStartUp.data, loop.first(100)});
    DriveNoise_Start(g_NoiseStop);
    ExpectNext({g_NoiseStop.data.first(50)});
    // The motor loop stopped at sample 100 and resumes there, even though the beginning of the
    // stop noise came between.
    DriveNoise_Start(g_NoiseStep);
    ExpectNext({g_NoiseStep.data, loop.subspan(100), loop.first(7)});
    DriveNoise_Start(g_NoiseSeek);
    ExpectNext({g_NoiseSeek.data, loop.subspan(7, 10)});

    DriveNoise_Start(g_NoiseStop);
    ExpectNext({g_NoiseStop.data, std::vector<int16_t>(100)});
    EXPECT_EQ(g_DriveNoiseCurrent, nullptr);
}

TEST_F(DriveNoise, TheLoopsSeamIsAsSmoothAsTheRestOfIt) {
    const Samples loop = g_NoiseRunning.data;
    const auto bendAt = [&](size_t i) {
        // This is twice the distance of a sample from the middle of its neighbours: 10, 20, 30
        // gives 0 and 10, 20, 10 gives 20. Adding the size before taking one off keeps the
        // unsigned index from falling below zero.
        return std::abs(loop[(i + loop.size() - 1) % loop.size()] - 2 * loop[i] +
                        loop[(i + 1) % loop.size()]);
    };
    double mean = 0;
    for (size_t i = 0; i < loop.size(); ++i) mean += static_cast<double>(bendAt(i)) / loop.size();
    EXPECT_LT(bendAt(0), 3 * mean);
    EXPECT_LT(bendAt(loop.size() - 1), 3 * mean);
}

TEST_F(DriveNoise, TheHeadStandsOutFromTheMotorAndAllStaysWellBelowTheMusic) {
    const int motor = Peak(g_NoiseRunning.data);
    EXPECT_GT(motor, 300);
    for (const NoiseSample* head : {&g_NoiseStep, &g_NoiseSeek}) {
        EXPECT_GT(Peak(head->data), 2 * motor);
        EXPECT_LT(Peak(head->data), 6000);
    }
    EXPECT_EQ(Peak(g_NoiseStop.data.last(100)), 0);
}

}  // namespace
