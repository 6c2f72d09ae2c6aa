// The YM2149 synthesiser: three square waves, a noise source and an envelope, stepped once per output sample.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "audio/sound_format.h"

constexpr int32_t YM_MASTER_CLOCK = 8021248;
constexpr int32_t YM_CHIP_DIVIDER = 4;
constexpr int YM_CHANNEL_COUNT = 3;

enum YmRegister : uint8_t {
    YM_TONE_FINE_A,
    YM_TONE_COARSE_A,
    YM_TONE_FINE_B,
    YM_TONE_COARSE_B,
    YM_TONE_FINE_C,
    YM_TONE_COARSE_C,
    YM_NOISE_PERIOD,
    YM_MIXER,
    YM_LEVEL_A,
    YM_LEVEL_B,
    YM_LEVEL_C,
    YM_ENV_FINE,
    YM_ENV_COARSE,
    YM_ENV_SHAPE,
    YM_REGISTER_COUNT,  // the two I/O ports that follow make no sound
};

using YmRegisters = std::array<uint8_t, YM_REGISTER_COUNT>;

struct YmWrite {
    uint32_t deltaCycles;  // since the previous write, or since the start of the frame
    uint8_t reg;
    uint8_t value;
};

enum class YmAmpSource { Fixed, Envelope };

struct YmChannel {
    uint32_t toneStep;
    uint32_t tonePhase;  // bit 31 is the square wave
    uint32_t toneOff;    // a mask: a source that is switched off holds its gate open
    uint32_t noiseOff;
    uint32_t fixedAmp;
    YmAmpSource ampSource;
};

struct YmChip {
    int32_t sampleRate;
    int32_t chipClock;
    double cyclesPerSampleAt881;  // in 4096ths of a CPU cycle

    YmRegisters regs;
    bool r13Written;  // since the last snapshot
    std::array<YmChannel, YM_CHANNEL_COUNT> channels;

    uint32_t noiseStep;
    uint32_t noiseCounter;
    uint32_t noiseShift;  // 17 bits
    uint32_t noiseOut;    // a mask

    uint32_t envStep;
    uint32_t envPos;  // a ramp of 16 levels spans 2^31
    bool envFirstDone;
};

struct YmSnapshot {
    YmRegisters regs;
    bool r13Written;  // writing the shape restarts the envelope, also when the value stays the same
};

YmChip Ym_Init(int32_t masterClock, int32_t divider, int32_t sampleRate);

inline YmChip g_Ym = Ym_Init(YM_MASTER_CLOCK, YM_CHIP_DIVIDER, SOUND_RATE);

// Silences the chip. Periods, phases and the envelope stay as they are.
void Ym_Reset(YmChip& chip);

// Spreads one frame over the samples of mix, each write at its time, and centres them on zero. Every write
// reaches the chip, also when there are no samples to make.
void Ym_Render(YmChip& chip, std::span<const YmWrite> log, std::span<int32_t> mix);

YmSnapshot Ym_Snapshot(YmChip& chip);
