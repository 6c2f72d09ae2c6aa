// The sounds of the floppy drive. A start, a step or a seek flows into the motor's loop, which plays until
// the stop sound replaces it.
#pragma once

#include <cstdint>
#include <span>

// Setting: when not 0, floppy commands take next to no time and the drive is not heard.
inline int32_t g_FastDisk = 0;

struct NoiseSample {
    std::span<const int16_t> data;
    NoiseSample* next;  // goes on from its own position when this one ends
    size_t pos = 0;
};

extern NoiseSample g_NoiseRunning;
extern NoiseSample g_NoiseStartUp;
extern NoiseSample g_NoiseStep;
extern NoiseSample g_NoiseSeek;
extern NoiseSample g_NoiseStop;

inline NoiseSample* g_DriveNoiseCurrent = nullptr;

// Plays a sound from its beginning, in place of the current one.
void DriveNoise_Start(NoiseSample& sound);

void DriveNoise_Mix(std::span<int32_t> mix);
