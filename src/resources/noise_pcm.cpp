// A small model of a 3.5-inch drive: the spindle motor hums, the disk rubs in its sleeve once in every turn,
// and each pulse of the stepper motor makes the chassis ring.
#include "resources/noise_pcm.h"

#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace {

constexpr double RATE = 44100;
constexpr double FULL_CIRCLE = 2 * std::numbers::pi;

// The loop holds a whole number of turns, which comes to the drive's 300 a minute within 2%.
constexpr int LOOP_SAMPLES = std::tuple_size_v<decltype(NoisePcm::running)>;
constexpr int LOOP_TURNS = 5;
constexpr double TURNS_PER_SAMPLE = static_cast<double>(LOOP_TURNS) / LOOP_SAMPLES;

struct Partial {
    int perTurn;
    double level;
};

constexpr std::array<Partial, 4> HUM = {{{18, 170}, {36, 130}, {54, 70}, {144, 40}}};
constexpr double RUB_DEPTH = 0.55;

constexpr int STEP_PULSE_SAMPLES = 132;  // 3 ms, the step rate that TOS chooses
constexpr int SEEK_PULSES = 88;          // they end early enough for the chassis to fall silent
constexpr double STEP_FORCE = 1.8;
constexpr double SEEK_FORCE = 0.65;
constexpr double HEAD_LOAD_FORCE = 1.0;
constexpr double RATTLE_DEPTH = 0.6;  // pulses of equal force would make a beep, not a rasp

// From a table, since every start of the program waits for this.
double Sine(double turns) {
    constexpr int STEPS = 4096;
    static const auto TABLE = [] {
        std::array<float, STEPS> table;
        for (int i = 0; i < STEPS; ++i) table[i] = std::sin(FULL_CIRCLE * i / STEPS);
        return table;
    }();
    return TABLE[static_cast<uint32_t>(turns * STEPS) % STEPS];
}

// Something that rings when it is struck.
class Resonator {
public:
    Resonator(double hertz, double decaySeconds, double level) {
        const double radius = std::exp(-1 / (decaySeconds * RATE));
        const double angle = FULL_CIRCLE * hertz / RATE;
        gain_ = level * std::sin(angle);
        feedback_ = 2 * radius * std::cos(angle);
        damping_ = radius * radius;
    }

    double Next(double force) {
        const double output = gain_ * force + feedback_ * last_ - damping_ * beforeLast_;
        beforeLast_ = last_;
        last_ = output;
        return output;
    }

private:
    double gain_;
    double feedback_;
    double damping_;
    double last_ = 0;
    double beforeLast_ = 0;
};

class Drive {
public:
    // Fills samples. speedAt takes the part of them that has passed, 0 to 1, and gives the spindle's speed,
    // 0 to 1. The stepper motor starts with the first sample.
    void Play(std::span<int16_t> samples, double (*speedAt)(double), int pulses = 0, double force = 0) {
        random_.seed();
        const int count = samples.size();
        for (int i = 0; i < count; ++i) {
            const bool isPulse = i % STEP_PULSE_SAMPLES == 0 && i / STEP_PULSE_SAMPLES < pulses;
            double sample = NextSpindle(speedAt(static_cast<double>(i) / count));
            if (pulses > 0) sample += Ring(chassis_, isPulse ? force * (1 + RATTLE_DEPTH * NextGrain()) : 0);
            samples[i] = static_cast<int16_t>(sample);
        }
    }

private:
    static double Ring(std::span<Resonator> resonators, double force) {
        double sum = 0;
        for (Resonator& resonator : resonators) sum += resonator.Next(force);
        return sum;
    }

    // Between -1 and 1.
    double NextGrain() { return 2.0 * random_() / random_.max() - 1; }

    double NextSpindle(double speed) {
        turns_ += speed * TURNS_PER_SAMPLE;
        double hum = 0;
        for (const Partial& partial : HUM) hum += partial.level * Sine(partial.perTurn * turns_);
        return speed * (hum + (1 + RUB_DEPTH * Sine(turns_)) * Ring(sleeve_, NextGrain()));
    }

    std::minstd_rand random_;
    double turns_ = 0;
    std::array<Resonator, 2> sleeve_ = {{{620, 0.0005, 70}, {2900, 0.0001, 130}}};
    std::array<Resonator, 4> chassis_ = {
        {{190, 0.008, 1300}, {710, 0.004, 1700}, {1650, 0.0025, 1400}, {3400, 0.001, 900}}};
};

double Steady(double) {
    return 1;
}

double RunningDown(double passed) {
    return (1 - passed) * (1 - passed);
}

double RunningUp(double passed) {
    return 1 - RunningDown(passed);
}

}  // namespace

NoisePcm::NoisePcm() {
    // The second lap starts where the first ended and meets the same grain, so its ends join without a seam.
    Drive motor;
    motor.Play(running, Steady);
    motor.Play(running, Steady);

    Drive().Play(startUp, RunningUp, 1, HEAD_LOAD_FORCE);
    Drive().Play(step, Steady, 1, STEP_FORCE);
    Drive().Play(seek, Steady, SEEK_PULSES, SEEK_FORCE);
    Drive().Play(stop, RunningDown);
}

const NoisePcm g_NoisePcm;
