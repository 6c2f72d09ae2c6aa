// The clocks, and sleeping.
#pragma once

#include <chrono>
#include <cstdint>

struct SYSTEMTIME {
    int year = 0;   // In full.
    int month = 0;  // 1 to 12.
    int day = 0;    // 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Milliseconds since the program started.
uint32_t timeGetTime();

// The same clock, fine enough to pace frames by.
std::chrono::nanoseconds QueryPerformanceCounter();

// UTC.
SYSTEMTIME GetSystemTime();

void Sleep(uint32_t milliseconds);
