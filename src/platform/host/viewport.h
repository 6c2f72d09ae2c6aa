// Where the picture lies in a window of any size.
#pragma once

#include <algorithm>

#include "platform/handles.h"
#include "platform/host/display.h"

// Centred, with the aspect kept, in physical pixels. Every second row of the picture is dark, and any filter
// beats against that unless each pair of rows covers a whole number of the monitor's: so the scale is the
// largest multiple of a half that fits.
constexpr RECT Viewport_Fit(int windowWidth, int windowHeight) {
    constexpr int ROW_PAIRS = SCREEN_HEIGHT / 2;
    const int fitting = std::max(1, std::min(windowHeight, windowWidth * SCREEN_HEIGHT / SCREEN_WIDTH));
    const int height = fitting < SCREEN_HEIGHT ? fitting : fitting - fitting % ROW_PAIRS;
    const int width = height * SCREEN_WIDTH / SCREEN_HEIGHT;
    const int left = (windowWidth - width) / 2;
    const int top = (windowHeight - height) / 2;
    return {left, top, left + width, top + height};
}
