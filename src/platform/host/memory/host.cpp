/*
 * Supplies the in-memory host's clock, home directory and planned failures. Time is a number that
 * starts at zero and grows only through MemoryHost_Advance, which sleeping calls too; the calendar
 * is that number added to a start date. Other parts ask Host_Allows before a call that a script
 * may want refused, and each question uses up part of the plan.
 */
#include <stdlib.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/events.h"
#include "platform/host/memory/parts.h"
#include "platform/screen.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

constexpr std::chrono::sys_days START_DATE = std::chrono::year(2000) / std::chrono::January / 1;

struct Failure {
    int times = 0;
    int after = 0;
};

struct MemoryHost {
    nanoseconds now{};
    std::chrono::sys_time<nanoseconds> calendarStart = START_DATE;
    std::array<Failure, static_cast<size_t>(HostCall::Count)> failures{};
    uint64_t maxFileSize = std::numeric_limits<uint64_t>::max();
    void (*lastWish)() = nullptr;
};

// Made when it is first asked for.
class TemporaryDirectory {
public:
    ~TemporaryDirectory() { Remove(); }

    const fs::path& Path() {
        if (path_.empty()) {
            std::string name = fs::canonical(fs::temp_directory_path()) / "vexil-XXXXXX";
            // mkdtemp writes the real name over the X's in place. The path is stored only after it
            // succeeds, so after a failure the next request tries again.
            if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
            path_ = name;
        }
        return path_;
    }

    void Remove() {
        // The destructor comes through here, so errors are collected rather than thrown. With the
        // path cleared, the next request makes a new directory.
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
        path_.clear();
    }

private:
    fs::path path_;
};

constinit MemoryHost g_Host;
TemporaryDirectory g_Home;

}  // namespace

std::optional<std::string> Host_Open() {
    return std::nullopt;
}

void Host_Close() {}

void Host_SetLastWish(void (*lastWish)()) {
    g_Host.lastWish = lastWish;
}

nanoseconds Host_Now() {
    return g_Host.now;
}

void Host_Sleep(nanoseconds duration) {
    MemoryHost_Advance(duration);
}

std::chrono::sys_seconds Host_CalendarTime() {
    return std::chrono::floor<std::chrono::seconds>(g_Host.calendarStart + g_Host.now);
}

fs::path Host_HomeDirectory() {
    return g_Home.Path();
}

fs::path Host_SettingsDirectory() {
    return g_Home.Path() / ".config" / "vexil";
}

bool Host_Allows(HostCall call) {
    Failure& failure = g_Host.failures[static_cast<size_t>(call)];
    if (failure.times == 0) return true;
    // Grace calls are spent before refusals. With times 2 and after 1 the answers are true, false,
    // false, and then true from there on, as times has reached 0.
    if (failure.after > 0) {
        --failure.after;
        return true;
    }
    if (failure.times != FAIL_ALWAYS) --failure.times;
    return false;
}

uint64_t Host_MaxFileSize() {
    return g_Host.maxFileSize;
}

void MemoryHost_Reset() {
    g_Host = {};
    g_Home.Remove();
    MemoryDisplay_Reset();
    MemoryInput_Reset();
    MemoryAudio_Reset();
    Screen_Reset();
    Events_Reset();
}

void MemoryHost_Advance(nanoseconds duration) {
    // The clock moves first, so that Host_Now already gives the new time while the sound catches
    // up.
    g_Host.now += duration;
    MemoryAudio_Elapse(duration);
}

void MemoryHost_SetCalendarTime(std::chrono::sys_seconds time) {
    // The time already elapsed is taken off, because Host_CalendarTime adds it back. Set at 5 s on
    // the clock, the start lies 5 s before the given time, and the calendar reads that time now.
    g_Host.calendarStart = time - g_Host.now;
}

void MemoryHost_Fail(HostCall call, int times, int after) {
    g_Host.failures[static_cast<size_t>(call)] = {times, after};
}

void MemoryHost_LimitFileSize(uint64_t bytes) {
    g_Host.maxFileSize = bytes;
}

bool MemoryHost_LoseDisplay() {
    if (!g_Host.lastWish) return false;
    g_Host.lastWish();
    return true;
}
