// The seam between the platform layer and the machine it runs on: this header and its neighbours display.h,
// input.h, audio.h and fonts.h. A program links one implementation, vexil_host_sdl or vexil_host_memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Opens the window and the fonts. The result is empty, or one line that says why the program cannot run.
[[nodiscard]] std::optional<std::string> Host_Open();
void Host_Close();

// When the display goes away, the host says so on standard error and ends the program at once, with a failing
// status. Before that it calls this, from inside whichever host call noticed the loss. It may write files but
// must not call the host again.
void Host_SetLastWish(void (*lastWish)());

// Steady time since the program started.
std::chrono::nanoseconds Host_Now();
void Host_Sleep(std::chrono::nanoseconds duration);
std::chrono::sys_seconds Host_CalendarTime();

std::filesystem::path Host_HomeDirectory();
// It need not exist yet.
std::filesystem::path Host_SettingsDirectory();

// The steps of the platform layer that a host can refuse.
enum class HostCall {
    DrawCreate,
    DrawCooperativeLevel,
    DrawDisplayMode,
    DrawPrimarySurface,
    DrawBackBuffer,
    SurfaceLock,
    SurfaceKeep,  // Asked by a copying Blt and by Flip: refused, both surfaces are lost until restored.
    SoundCreate,
    SoundCooperativeLevel,
    SoundPrimaryBuffer,
    SoundFormat,
    SoundSecondaryBuffer,
    SoundLock,
    SoundKeep,  // Asked by Lock: refused, the buffer stops and is lost until restored.
    SoundRestore,
    SoundPosition,
    InputCreate,
    InputDevice,
    InputCooperativeLevel,
    InputDataFormat,
    InputRead,
    FileOpen,
    FileRead,
    FileCreate,
    FileWrite,
    FileClose,
    FileReplace,
    Count
};

bool Host_Allows(HostCall call);

// No file grows beyond this.
uint64_t Host_MaxFileSize();
