/*
 * Turns the host's running clock and its calendar clock into the time calls that the program uses.
 */
#include "platform/clock.h"

#include "platform/host/host.h"
#include "platform/screen.h"

uint32_t timeGetTime() {
    // Rounds down; the 32-bit count wraps to 0 after about 49.7 days.
    return static_cast<uint32_t>(std::chrono::floor<std::chrono::milliseconds>(Host_Now()).count());
}

std::chrono::nanoseconds QueryPerformanceCounter() {
    return Host_Now();
}

SYSTEMTIME GetSystemTime() {
    const auto now = Host_CalendarTime();
    // Splitting at midnight gives whole days for the date and a remainder for the time.
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(now - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void Sleep(uint32_t milliseconds) {
    // Comes before the wait, so that finished painting is not held back by it.
    Screen_Update();
    Host_Sleep(std::chrono::milliseconds(milliseconds));
}
