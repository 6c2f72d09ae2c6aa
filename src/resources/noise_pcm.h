// The five sounds of the floppy drive, 16-bit mono at 44100 Hz, synthesised when the program starts.
#pragma once

#include <array>
#include <cstdint>

struct NoisePcm {
    NoisePcm();

    std::array<int16_t, 43252> running;  // its last sample leads into its first
    std::array<int16_t, 17420> startUp;
    std::array<int16_t, 2211> step;
    std::array<int16_t, 13539> seek;
    std::array<int16_t, 13182> stop;
};

extern const NoisePcm g_NoisePcm;
