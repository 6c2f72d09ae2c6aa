/*
 * Keeps one list of drivers, each with its usable modes and their rates, which
 * DisplayDevices_Enumerate rebuilds from nothing. The look-up functions work on that list by index
 * and chain together: the mode list of a bad device index is null, which DisplayModeList_At
 * accepts and passes on as a null mode.
 */
#include "video/display_devices.h"

#include <algorithm>

namespace {

std::vector<DisplayDevice> g_DisplayDevices;

template <typename Item>
const Item* ItemAt(const std::vector<Item>& list, int32_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The renderer stores each host pixel in 16 bits at a fixed picture size, so other depths and
// sizes are left out.
bool IsUsable(const HostDisplayMode& mode) {
    return mode.width == SCREEN_WIDTH && mode.height == SCREEN_HEIGHT &&
           (mode.bitsPerPixel == 15 || mode.bitsPerPixel == 16);
}

// The usable modes differ in depth alone.
void DisplayModeList_Add(DisplayModeList& modes, const HostDisplayMode& mode) {
    // DirectDraw lists a mode once for each rate. 16 bits at 60 Hz, 15 at 60 and 16 at 75 become
    // two modes: 16 with {60, 75} and 15 with {60}.
    const auto known = std::ranges::find(modes, mode.bitsPerPixel, &DisplayMode::bitsPerPixel);
    if (known != modes.end()) {
        known->rates.push_back(mode.refreshRate);
    } else {
        modes.push_back({mode.width, mode.height, mode.bitsPerPixel, {mode.refreshRate}});
    }
}

// A driver that cannot be opened keeps its place in the list, without modes.
void DisplayDevices_Add(const HostDisplayDriver& driver) {
    DisplayDevice device = {driver.guid, driver.description};
    // Null opens the primary driver, which has no GUID.
    if (const auto directDraw = DirectDrawCreate(device.guid ? &*device.guid : nullptr)) {
        for (const HostDisplayMode& mode : directDraw->EnumDisplayModes()) {
            if (IsUsable(mode)) DisplayModeList_Add(device.modes, mode);
        }
    }
    g_DisplayDevices.push_back(std::move(device));
}

}  // namespace

void DisplayDevices_Enumerate() {
    g_DisplayDevices.clear();
    for (const HostDisplayDriver& driver : DirectDrawEnumerate()) DisplayDevices_Add(driver);
}

const GUID* DisplayDevices_GuidAt(int32_t index) {
    const DisplayDevice* device = ItemAt(g_DisplayDevices, index);
    return device && device->guid ? &*device->guid : nullptr;
}

const DisplayModeList* DisplayDevices_ModesAt(int32_t index) {
    const DisplayDevice* device = ItemAt(g_DisplayDevices, index);
    return device ? &device->modes : nullptr;
}

const DisplayMode* DisplayModeList_At(const DisplayModeList* modes, int32_t index) {
    return modes ? ItemAt(*modes, index) : nullptr;
}

int RefreshRateList_At(const std::vector<int>& rates, int32_t index) {
    const int* rate = ItemAt(rates, index);
    return rate ? *rate : 0;
}
