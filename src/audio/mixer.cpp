#include "audio/mixer.h"

#include <algorithm>
#include <array>

#include "audio/drive_noise.h"
#include "audio/psg.h"
#include "audio/ste_sound.h"
#include "audio/ym2149.h"

namespace {

constexpr int HISTORY_SAMPLES = 2;

std::array<int32_t, MAX_FRAME_SAMPLES> g_MixBuffer;
std::array<int32_t, HISTORY_SAMPLES + MAX_FRAME_SAMPLES> g_MixScratch;
std::array<int32_t, HISTORY_SAMPLES> g_LowPassHistory;

std::array<int16_t, MAX_FRAME_SAMPLES> g_SoundOut;
int g_FrameSampleCount = 0;  // of this frame, which may have none
int g_LastSampleCount = 0;   // of the last frame that had samples: g_SoundOut still holds them

// Takes the edge off the square waves, as the ST's output stage does.
void Mix_LowPass(std::span<int32_t> mix) {
    auto& input = g_MixScratch;
    std::copy(g_LowPassHistory.begin(), g_LowPassHistory.end(), input.begin());
    std::copy(mix.begin(), mix.end(), input.begin() + HISTORY_SAMPLES);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = (input[i] + 2 * input[i + 1] + input[i + 2]) >> 2;
    std::copy_n(input.begin() + mix.size(), HISTORY_SAMPLES, g_LowPassHistory.begin());
}

void Mix_Clamp16(std::span<const int32_t> mix, std::span<int16_t> out) {
    for (size_t i = 0; i < mix.size(); ++i) out[i] = std::clamp<int32_t>(mix[i], INT16_MIN, INT16_MAX);
}

}  // namespace

void Sound_MixFrame(int count) {
    const std::span<int32_t> mix = std::span(g_MixBuffer).first(count);
    std::fill(mix.begin(), mix.end(), 0);

    // A muted chip still takes its writes, so that it plays the right notes when it is heard again.
    Ym_Render(g_Ym, Psg_TakeLog(), g_YMSound ? mix : std::span<int32_t>());
    if (g_DiskSound && !g_FastDisk) DriveNoise_Mix(mix);
    if (g_bDACSound) SteDac_Mix(mix);
    if (g_LowPassEnabled) Mix_LowPass(mix);

    Mix_Clamp16(mix, g_SoundOut);
    g_FrameSampleCount = count;
    if (count > 0) g_LastSampleCount = count;
}

void Sound_ResampleFrame(int count) {
    const int mixed = g_FrameSampleCount;
    if (count == mixed || mixed == 0) return;

    auto& input = g_MixScratch;
    std::copy_n(g_SoundOut.begin(), mixed, input.begin());
    input[mixed] = input[mixed - 1];
    for (int i = 0; i < count; ++i) {
        const int before = i * mixed / count;
        const int fraction = i * mixed % count;
        g_SoundOut[i] = input[before] + (input[before + 1] - input[before]) * fraction / count;
    }
    g_FrameSampleCount = count;
    if (count > 0) g_LastSampleCount = count;
}

std::span<const int16_t> Sound_FrameSamples() {
    return std::span(g_SoundOut).first(g_FrameSampleCount);
}

std::span<const int16_t> Sound_LastMixedSamples() {
    return std::span(g_SoundOut).first(g_LastSampleCount);
}
