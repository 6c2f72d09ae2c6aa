// The controls of the in-memory host, for tests and tools. Its clock moves only when the program sleeps or
// waits, or when it is told to, so every run is the same. It works without Host_Open.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/host/display.h"
#include "platform/host/host.h"
#include "platform/host/input.h"

// The host, the screen and the input as they are when a program starts, and an empty home directory.
// Release the DirectSound objects first.
void MemoryHost_Reset();

// Time. Sound plays while it passes.

void MemoryHost_Advance(std::chrono::nanoseconds duration);
void MemoryHost_SetCalendarTime(std::chrono::sys_seconds time);

// Input. It takes effect when it is pumped; a press and its release need two pumps.

void MemoryHost_Post(const HostEvent& event);
void MemoryHost_Key(uint8_t key, bool down);
void MemoryHost_TapKey(uint8_t key);
// Text events alone, without keys.
void MemoryHost_Type(std::u32string_view text);
void MemoryHost_MoveMouseTo(POINT position);
void MemoryHost_MoveMouseBy(int dx, int dy);
// VK_LBUTTON or VK_RBUTTON, where the mouse is.
void MemoryHost_Button(uint8_t button, bool down, int clicks = 1);
// Moves there and clicks the left button so many times.
void MemoryHost_Click(POINT position, int clicks = 1);
void MemoryHost_Wheel(int notches);
void MemoryHost_Focus(bool focused);

// Queues a step of a script. Each time the program waits for an event and there is none, as a modal loop
// does, one step runs. A program that goes on waiting for an hour with no step left is aborted.
void MemoryHost_WhenIdle(std::function<void()> step);

// The display. It starts as one driver with one mode, 800 x 600 x 16 at 60 Hz.

struct MemoryWindow {
    int presents = 0;
    int verticalBlanks = 0;  // Those that were waited for, by a flip too.
    HostDisplayMode mode;    // As set last.
    std::string title;
    std::vector<uint32_t> icon;
    bool minimised = false;
    bool pointerShown = true;
    bool mouseCaptured = false;
    POINT pointer;
};

const MemoryWindow& MemoryHost_Window();
// The sink gets every picture that is presented. Screen_Pixels may be newer, by up to a refresh.
void MemoryHost_SetPictureSink(std::function<void(std::span<const uint16_t>)> sink);
void MemoryHost_SetDisplayDrivers(std::vector<HostDisplayDriver> drivers);

// Sound.

// The sink gets every sample as the play cursor passes it.
void MemoryHost_SetSoundSink(std::function<void(std::span<const int16_t>)> sink);
// The cursor keeps up with the clock in steps of these many samples, in turn. With none it moves evenly.
void MemoryHost_SetCursorSteps(std::vector<int> steps);
// While stalled, time passes and the cursor stands.
void MemoryHost_StallCursor(bool stalled);
// Plays so many samples at once, whatever the clock says.
void MemoryHost_PlaySamples(size_t count);
bool MemoryHost_IsPlaying();

// Failures.

constexpr int FAIL_ALWAYS = std::numeric_limits<int>::max();

// Lets the call succeed `after` more times, then refuses it `times` times. 0 times mends it.
void MemoryHost_Fail(HostCall call, int times = FAIL_ALWAYS, int after = 0);
// A full disk: a write stores what fits below this size, and fails.
void MemoryHost_LimitFileSize(uint64_t bytes);
// Grants the last wish, as the loss of the display does, but ends nothing. False when there is none.
bool MemoryHost_LoseDisplay();

// Files are real, but drive H: and the settings lie in a temporary directory, Host_HomeDirectory(), which a
// reset or the program's end removes.
