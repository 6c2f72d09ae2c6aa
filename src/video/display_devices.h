// The display drivers, each with the modes that Vexil can use and their refresh rates, in DirectDraw's order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/direct_draw.h"

struct DisplayMode {
    int width;
    int height;
    int bitsPerPixel;
    std::vector<int> rates;  // in Hz; 0 where the driver reports none
};

using DisplayModeList = std::vector<DisplayMode>;

struct DisplayDevice {
    std::optional<GUID> guid;  // none for the primary driver
    std::string description;
    DisplayModeList modes;
};

// Asks DirectDraw afresh. What the functions below returned before is no longer valid.
void DisplayDevices_Enumerate();

// For an index outside its list each gives null or 0, which to DirectDraw mean the primary driver and the
// driver's own rate.
const GUID* DisplayDevices_GuidAt(int32_t index);
const DisplayModeList* DisplayDevices_ModesAt(int32_t index);
const DisplayMode* DisplayModeList_At(const DisplayModeList* modes, int32_t index);
int RefreshRateList_At(const std::vector<int>& rates, int32_t index);
