/*
 * Keeps the in-memory host's display as plain state. Setters write into one window record,
 * pictures pass straight to a sink if one is set, and presents and blanks are only counted.
 * Waiting for a blank moves the host's clock on instead of sleeping, by a period taken from the
 * mode set last.
 */
#include <utility>

#include "platform/host/memory/parts.h"

namespace {

constexpr int DEFAULT_REFRESH_RATE = 60;

struct MemoryDisplay {
    std::vector<HostDisplayDriver> drivers{
        {std::nullopt, "Primary Display Driver", {{.refreshRate = DEFAULT_REFRESH_RATE}}}};
    MemoryWindow window;
    std::function<void(std::span<const uint16_t>)> pictureSink;
};

// The drivers may be asked for while the program's own globals are being constructed.
MemoryDisplay& Display() {
    static MemoryDisplay display;
    return display;
}

}  // namespace

std::vector<HostDisplayDriver> Host_DisplayDrivers() {
    return Display().drivers;
}

bool Host_SetDisplayMode(const HostDisplayMode& mode) {
    if (!Host_Allows(HostCall::DrawDisplayMode)) return false;
    Display().window.mode = mode;
    return true;
}

std::chrono::nanoseconds Host_RefreshPeriod() {
    const int rate = Display().window.mode.refreshRate;
    // A rate of zero or less counts as 60, so the divisor stays positive. At 60 the period is
    // 16,666,666 ns, its fraction cut off.
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : DEFAULT_REFRESH_RATE);
}

void Host_Present(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    if (Display().pictureSink) Display().pictureSink(picture);
    ++Display().window.presents;
}

void Host_PresentAtBlank(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    Host_WaitForBlank();
    Host_Present(picture);
}

void Host_WaitForBlank() {
    // Blanks fall on whole multiples of the period since the clock's zero. At 20,000,000 ns and 60
    // Hz the remainder is 3,333,334, so the clock moves 13,333,332 to the second blank. Exactly on
    // a blank it waits a full period.
    MemoryHost_Advance(Host_RefreshPeriod() - Host_Now() % Host_RefreshPeriod());
    ++Display().window.verticalBlanks;
}

void Host_SetTitle(const std::string& title) {
    Display().window.title = title;
}

void Host_SetIcon(std::span<const uint32_t> pixels, int, int) {
    Display().window.icon.assign(pixels.begin(), pixels.end());
}

void Host_Minimise() {
    Display().window.minimised = true;
}

void Host_Restore() {
    Display().window.minimised = false;
}

const MemoryWindow& MemoryHost_Window() {
    return Display().window;
}

void MemoryHost_SetPictureSink(std::function<void(std::span<const uint16_t>)> sink) {
    Display().pictureSink = std::move(sink);
}

void MemoryHost_SetDisplayDrivers(std::vector<HostDisplayDriver> drivers) {
    Display().drivers = std::move(drivers);
}

MemoryWindow& MemoryDisplay_Window() {
    return Display().window;
}

void MemoryDisplay_Reset() {
    Display() = {};
}
