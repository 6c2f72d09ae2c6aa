// The ST's PAL timing. All times in the machine are 68000 cycles since the start of the current frame.
#pragma once

#include <cstdint>

constexpr int32_t CPU_CLOCK_HZ = 8021247;
constexpr int32_t LINE_CYCLES = 512;
constexpr int32_t FRAME_LINES = 313;
constexpr int32_t FRAME_CYCLES = FRAME_LINES * LINE_CYCLES;

constexpr int32_t Frame_Time(int line, int cycle) {
    return line * LINE_CYCLES + cycle;
}
