// Where the picture lies in a window of any size.
#pragma once

#include <algorithm>

#include "platform/handles.h"
#include "platform/host/display.h"

// As large as fits with the aspect kept, and centred.
constexpr RECT Viewport_Fit(int windowWidth, int windowHeight) {
    const int height = std::max(1, std::min(windowHeight, windowWidth * SCREEN_HEIGHT / SCREEN_WIDTH));
    const int width = height * SCREEN_WIDTH / SCREEN_HEIGHT;
    const int left = (windowWidth - width) / 2;
    const int top = (windowHeight - height) / 2;
    return {left, top, left + width, top + height};
}
