// One frame of sound: three voices with noise and envelope, alone and under the drive and a DMA sample.

#include <benchmark/benchmark.h>

#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "audio/psg.h"
#include "audio/ste_sound.h"
#include "machine/bus/memory.h"

namespace {

constexpr uint8_t PSG_SELECT = 0x00;
constexpr uint8_t PSG_DATA = 0x02;
constexpr uint8_t DMA_CONTROL = 0x01;
constexpr int32_t WRITE_CYCLES = 40;

// An A major chord, with noise on the third voice, which also follows a triangle envelope.
constexpr YmRegisters CHORD = {0x1C, 0x01, 0xE2, 0x00, 0xBE, 0x00, 9, 0x18, 15, 12, 0x10, 40, 0, 10};

void WriteByte(const IoPage& page, uint8_t offset, uint8_t value, int32_t now = 0) {
    page.writeByte[offset]({offset, false, value, now});
}

// Like a music routine, it writes every register at the start of every frame.
void MixerThreeVoices(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (uint8_t reg = 0; reg < YM_REGISTER_COUNT; ++reg) {
            WriteByte(g_PsgPage, PSG_SELECT, reg);
            WriteByte(g_PsgPage, PSG_DATA, CHORD[reg], reg * WRITE_CYCLES);
        }
        Sound_MixFrame(SAMPLES_PER_FRAME);
        benchmark::DoNotOptimize(Sound_FrameSamples().back());
    }
}
BENCHMARK(MixerThreeVoices);

void MixerAllSources(benchmark::State& state) {
    Mem_Allocate();
    WriteByte(g_SteSndPage, DMA_CONTROL, 1);
    DriveNoise_Start(g_NoiseRunning);
    MixerThreeVoices(state);
    WriteByte(g_SteSndPage, DMA_CONTROL, 0);
    g_DriveNoiseCurrent = nullptr;
}
BENCHMARK(MixerAllSources);

}  // namespace
