/*
 * Turns a frame's timed register writes into samples. Ym_Render walks the log, generates the
 * samples due before each write, and then applies the write through WriteRegister, whose rule
 * table masks the value and updates the steps, gates and amplitudes that depend on it. Generate
 * advances the noise and the envelope once per sample and shares them among the channels. The
 * counters live in YmChip and run on from one frame to the next. Samples are assigned, not added,
 * so other sources must be mixed in after Ym_Render.
 */
#include "audio/ym2149.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int LEVEL_COUNT = 16;
constexpr int TOP_LEVEL = LEVEL_COUNT - 1;
constexpr uint8_t LEVEL_USES_ENVELOPE = 0x10;
constexpr uint8_t MIXER_AT_RESET = 0x7F;
constexpr uint32_t GATE_OPEN = 0xFFFF;
constexpr uint32_t SQUARE_HIGH = 0x80000000;
constexpr uint32_t NOISE_COUNTER_LIMIT = 0x10000;
constexpr int CYCLE_FRACTIONS = 4096;

// Shorter periods lie above what the sample rate can carry. Their output is held high, which is also how
// programs play samples through the level registers.
constexpr int MIN_TONE_PERIOD = 6;
constexpr int MIN_NOISE_PERIOD = 3;

// The converter's logarithmic steps, scaled to two thirds so that three channels together fit 16 bits.
constexpr auto YM_VOLUME_TABLE = [] {
    std::array<uint16_t, LEVEL_COUNT> table = {62,   161,  265,  377,  580,  774,   1155,  1575,
                                               2260, 3088, 4570, 6233, 9330, 13187, 21220, 32767};
    // The top step becomes 21844, and three times that is 65532.
    for (uint16_t& amplitude : table) amplitude = amplitude * 2 / 3;
    return table;
}();

struct Ramp {
    int from;
    int to;
};

constexpr Ramp FALL = {1, 0};
constexpr Ramp RISE = {0, 1};
constexpr Ramp LOW = {0, 0};
constexpr Ramp HIGH = {1, 1};

constexpr int SHAPE_COUNT = 16;
constexpr int SHAPE_RAMPS = 4;
constexpr int PASS_LEVELS = 2 * LEVEL_COUNT;
constexpr int ENV_POS_TO_LEVEL = 27;

// The first two ramps of a shape play once, the last two for ever after.
constexpr std::array<std::array<Ramp, SHAPE_RAMPS>, SHAPE_COUNT> YM_ENVELOPE_SHAPES = {{
    {FALL, LOW, LOW, LOW},     // 0
    {FALL, LOW, LOW, LOW},     // 1
    {FALL, LOW, LOW, LOW},     // 2
    {FALL, LOW, LOW, LOW},     // 3
    {RISE, LOW, LOW, LOW},     // 4
    {RISE, LOW, LOW, LOW},     // 5
    {RISE, LOW, LOW, LOW},     // 6
    {RISE, LOW, LOW, LOW},     // 7
    {FALL, FALL, FALL, FALL},  // 8
    {FALL, LOW, LOW, LOW},     // 9
    {FALL, RISE, FALL, RISE},  // 10
    {FALL, HIGH, HIGH, HIGH},  // 11
    {RISE, RISE, RISE, RISE},  // 12
    {RISE, HIGH, HIGH, HIGH},  // 13
    {RISE, FALL, RISE, FALL},  // 14
    {RISE, LOW, LOW, LOW},     // 15
}};

// FALL reads the volume table from entry 15 down to 0 and RISE from 0 up to 15, while LOW and HIGH
// stay on entry 0 or 15.
constexpr void Ym_BuildRamp(Ramp ramp, std::span<uint16_t> amplitudes) {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        amplitudes[i] = YM_VOLUME_TABLE[TOP_LEVEL * ramp.from + i * (ramp.to - ramp.from)];
    }
}

// The amplitude of every step of every shape.
constexpr auto ENV_TABLE = [] {
    std::array<std::array<uint16_t, SHAPE_RAMPS * LEVEL_COUNT>, SHAPE_COUNT> table{};
    for (int shape = 0; shape < SHAPE_COUNT; ++shape) {
        for (int ramp = 0; ramp < SHAPE_RAMPS; ++ramp) {
            Ym_BuildRamp(YM_ENVELOPE_SHAPES[shape][ramp],
                         std::span(table[shape]).subspan(ramp * LEVEL_COUNT));
        }
    }
    return table;
}();

// How far a counter moves in one sample when it covers span in the given number of the chip's clocks.
uint32_t StepPerSample(const YmChip& chip, int clocks, double span) {
    return static_cast<uint32_t>(chip.chipClock / (static_cast<double>(chip.sampleRate) * clocks) * span);
}

// A half wave lasts 8 clocks per unit of period and moves the phase by 2^31, so bit 31 flips after
// each. Period 284 at the default clock gives 2005312 / (16 * 284), about 441 Hz.
uint32_t Ym_ToneStep(const YmChip& chip, int period) {
    constexpr int HALF_WAVE_CLOCKS = 8;
    return period < MIN_TONE_PERIOD ? 0 : StepPerSample(chip, period * HALF_WAVE_CLOCKS, SQUARE_HIGH);
}

// NextNoise shifts at most once per sample, so a step above NOISE_COUNTER_LIMIT would build up a
// backlog in the counter. For a period of 3 at the default clock, that sets a lower bound of
// 2005312 / 48, some 41800 samples per second.
uint32_t Ym_NoiseStep(const YmChip& chip, int period) {
    constexpr int SHIFT_CLOCKS = 16;
    return period < MIN_NOISE_PERIOD ? 0 : StepPerSample(chip, period * SHIFT_CLOCKS, NOISE_COUNTER_LIMIT);
}

// A ramp takes 256 clocks per unit of period. Period 0 stops the envelope where it is.
uint32_t Ym_EnvelopeStep(const YmChip& chip, int period) {
    constexpr int RAMP_CLOCKS = 256;
    constexpr uint32_t RAMP_SPAN = LEVEL_COUNT * (1u << ENV_POS_TO_LEVEL);
    return period == 0 ? 0 : StepPerSample(chip, period * RAMP_CLOCKS, RAMP_SPAN);
}

int Period(const YmChip& chip, int fineRegister) {
    return chip.regs[fineRegister + 1] << 8 | chip.regs[fineRegister];
}

void Ym_WriteTone(YmChip& chip, int reg) {
    const int index = reg / 2;
    YmChannel& channel = chip.channels[index];
    // Either register changes the whole period, so both are read again. The phase runs on, except
    // that a step of 0 parks it high.
    channel.toneStep = Ym_ToneStep(chip, Period(chip, 2 * index));
    if (channel.toneStep == 0) channel.tonePhase = SQUARE_HIGH;
}

void Ym_WriteNoisePeriod(YmChip& chip, int reg) {
    chip.noiseStep = Ym_NoiseStep(chip, chip.regs[reg]);
    if (chip.noiseStep != 0) return;
    chip.noiseCounter = 0;
    chip.noiseOut = GATE_OPEN;
}

void Ym_WriteMixer(YmChip& chip, int reg) {
    // A set bit switches a source off: 0x38 leaves the three tones on and all noise off.
    const auto gate = [&](int bit) { return chip.regs[reg] >> bit & 1 ? GATE_OPEN : 0; };
    for (int i = 0; i < YM_CHANNEL_COUNT; ++i) {
        chip.channels[i].toneOff = gate(i);
        chip.channels[i].noiseOff = gate(YM_CHANNEL_COUNT + i);
    }
}

void Ym_WriteLevel(YmChip& chip, int reg) {
    YmChannel& channel = chip.channels[reg - YM_LEVEL_A];
    channel.fixedAmp = YM_VOLUME_TABLE[chip.regs[reg] & TOP_LEVEL];
    channel.ampSource = chip.regs[reg] & LEVEL_USES_ENVELOPE ? YmAmpSource::Envelope : YmAmpSource::Fixed;
}

void Ym_WriteEnvPeriod(YmChip& chip, int) {
    chip.envStep = Ym_EnvelopeStep(chip, Period(chip, YM_ENV_FINE));
}

void Ym_WriteEnvShape(YmChip& chip, int) {
    chip.envPos = 0;
    chip.envFirstDone = false;
    chip.r13Written = true;
}

struct RegisterRule {
    uint8_t bits;  // those that the chip stores
    void (*apply)(YmChip& chip, int reg);
};

constexpr std::array<RegisterRule, YM_REGISTER_COUNT> REGISTER_RULES = {{
    {0xFF, Ym_WriteTone},
    {0x0F, Ym_WriteTone},
    {0xFF, Ym_WriteTone},
    {0x0F, Ym_WriteTone},
    {0xFF, Ym_WriteTone},
    {0x0F, Ym_WriteTone},
    {0x1F, Ym_WriteNoisePeriod},
    {0xFF, Ym_WriteMixer},
    {0x1F, Ym_WriteLevel},
    {0x1F, Ym_WriteLevel},
    {0x1F, Ym_WriteLevel},
    {0xFF, Ym_WriteEnvPeriod},
    {0xFF, Ym_WriteEnvPeriod},
    {0x0F, Ym_WriteEnvShape},
}};

// The value is stored before apply runs, since the handlers read chip.regs. Registers from 14 up
// are ignored.
void WriteRegister(YmChip& chip, int reg, uint8_t value) {
    if (reg >= YM_REGISTER_COUNT) return;
    chip.regs[reg] = value & REGISTER_RULES[reg].bits;
    REGISTER_RULES[reg].apply(chip, reg);
}

// The output toggles on every shift that feeds back a zero.
void Ym_NoiseShift(YmChip& chip) {
    constexpr int TOP_BIT = 16;
    // A shift register of 0 would feed back 0 for ever and toggle the output on every shift, which
    // is why Ym_Reset seeds it with 1.
    const uint32_t feedback = (chip.noiseShift ^ chip.noiseShift >> 2) & 1;
    chip.noiseShift = chip.noiseShift >> 1 | feedback << TOP_BIT;
    chip.noiseOut ^= feedback ? 0 : GATE_OPEN;
}

uint32_t NextNoise(YmChip& chip) {
    if (chip.noiseCounter >= NOISE_COUNTER_LIMIT) {
        Ym_NoiseShift(chip);
        chip.noiseCounter -= NOISE_COUNTER_LIMIT;
    }
    chip.noiseCounter += chip.noiseStep;
    return chip.noiseOut;
}

uint32_t NextEnvelope(YmChip& chip) {
    // The shift gives 0 to 31, the place within two ramps. Once the first pass is done 32 is
    // added, so steps 32 to 63 repeat.
    const uint32_t step = chip.envFirstDone * PASS_LEVELS + (chip.envPos >> ENV_POS_TO_LEVEL);
    chip.envPos += chip.envStep;
    // A sum smaller than what was added has wrapped past 2^32, the end of two ramps. With a step
    // of 0 this is never true.
    if (chip.envPos < chip.envStep) chip.envFirstDone = true;
    return ENV_TABLE[chip.regs[YM_ENV_SHAPE]][step];
}

uint32_t NextOutput(YmChannel& channel, uint32_t noise, uint32_t envAmp) {
    // The arithmetic shift spreads bit 31 over the whole word: all ones while the square is high,
    // otherwise 0.
    const uint32_t square = static_cast<int32_t>(channel.tonePhase) >> 31;
    channel.tonePhase += channel.toneStep;
    const uint32_t amplitude = channel.ampSource == YmAmpSource::Envelope ? envAmp : channel.fixedAmp;
    // With tone and noise both off, both gates stay open and the bare amplitude comes out.
    return (square | channel.toneOff) & (noise | channel.noiseOff) & amplitude;
}

void Generate(YmChip& chip, std::span<int32_t> samples) {
    // On a copy the counters can stay in registers: the compiler must assume that a sample overlaps the chip.
    YmChip running = chip;
    for (int32_t& sample : samples) {
        const uint32_t noise = NextNoise(running);
        const uint32_t envAmp = NextEnvelope(running);
        uint32_t sum = 0;
        for (YmChannel& channel : running.channels) sum += NextOutput(channel, noise, envAmp);
        sample = sum;
    }
    chip = running;
}

// The chip's output is never negative. Without its offset the other sources have room on both sides.
void Mix_RemoveDc(std::span<int32_t> mix) {
    // The midpoint of the extremes is taken, not the mean: 100 to 300 becomes -100 to 100. The
    // span must not be empty.
    int32_t frameMin = mix.front();
    int32_t frameMax = mix.front();
    for (const int32_t sample : mix) {
        frameMin = std::min(frameMin, sample);
        frameMax = std::max(frameMax, sample);
    }
    for (int32_t& sample : mix) sample -= (frameMin + frameMax) >> 1;
}

}  // namespace

YmChip Ym_Init(int32_t masterClock, int32_t divider, int32_t sampleRate) {
    YmChip chip{
        .sampleRate = sampleRate,
        .chipClock = masterClock / divider,
        .cyclesPerSampleAt881 = static_cast<double>(masterClock) * CYCLE_FRACTIONS / sampleRate,
    };
    Ym_Reset(chip);
    return chip;
}

// Open gates and levels of 0 leave each channel at a constant 41, which Mix_RemoveDc takes out.
void Ym_Reset(YmChip& chip) {
    WriteRegister(chip, YM_MIXER, MIXER_AT_RESET);
    for (const int reg : {YM_LEVEL_A, YM_LEVEL_B, YM_LEVEL_C}) WriteRegister(chip, reg, 0);
    chip.noiseShift = 1;
    chip.noiseOut = GATE_OPEN;
}

void Ym_Render(YmChip& chip, std::span<const YmWrite> log, std::span<int32_t> mix) {
    if (mix.empty()) {
        for (const YmWrite& write : log) WriteRegister(chip, write.reg, write.value);
        return;
    }

    // The samples cover the same stretch of time however many there are: at half of
    // SAMPLES_PER_FRAME, each spans twice as many cycles.
    const double stretch = static_cast<double>(SAMPLES_PER_FRAME) / mix.size();
    const auto cyclesPerSample = static_cast<uint64_t>(stretch * chip.cyclesPerSampleAt881);
    uint64_t cycle = 0;
    size_t done = 0;
    for (const YmWrite& write : log) {
        // The samples end 13 cycles before the frame does. A later write is applied after the last of them.
        cycle += write.deltaCycles;
        // The samples before due still belong to the old register values. cycle never falls, so
        // neither does due, and writes that fall within one sample are all applied before the next
        // is made.
        const size_t due = std::min<uint64_t>(cycle * CYCLE_FRACTIONS / cyclesPerSample, mix.size());
        if (due > done) Generate(chip, mix.subspan(done, due - done));
        done = due;
        WriteRegister(chip, write.reg, write.value);
    }
    Generate(chip, mix.subspan(done));
    Mix_RemoveDc(mix);
}

// Reading clears the flag, so a restart is reported to one caller only.
YmSnapshot Ym_Snapshot(YmChip& chip) {
    return {chip.regs, std::exchange(chip.r13Written, false)};
}
