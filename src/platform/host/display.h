// The host's display: one full-screen window that shows an 800 x 600 picture.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
constexpr int SCREEN_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;
constexpr int SCREEN_BITS = 16;

using GUID = std::array<uint8_t, 16>;

struct HostDisplayMode {
    int width = SCREEN_WIDTH;
    int height = SCREEN_HEIGHT;
    int bitsPerPixel = SCREEN_BITS;
    int refreshRate = 0;  // In Hz; 0 when the driver does not say.

    bool operator==(const HostDisplayMode&) const = default;
};

struct HostDisplayDriver {
    std::optional<GUID> guid;  // The primary driver has none.
    std::string description;
    std::vector<HostDisplayMode> modes;
};

std::vector<HostDisplayDriver> Host_DisplayDrivers();
bool Host_SetDisplayMode(const HostDisplayMode& mode);

std::chrono::nanoseconds Host_RefreshPeriod();

// The picture is RGB565.
void Host_Present(std::span<const uint16_t, SCREEN_PIXELS> picture);
// The same, at the next vertical blank, for which it waits.
void Host_PresentAtBlank(std::span<const uint16_t, SCREEN_PIXELS> picture);
void Host_WaitForBlank();

void Host_SetTitle(const std::string& title);
// Rows of 0xAARRGGBB.
void Host_SetIcon(std::span<const uint32_t> pixels, int width, int height);
void Host_Minimise();
void Host_Restore();
