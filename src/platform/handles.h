// The window handle and the geometry types that the devices and the windows share.
#pragma once

class Window;
using HWND = Window*;  // The devices never look behind it, so null serves as well as any window.

struct POINT {
    int x = 0;
    int y = 0;

    bool operator==(const POINT&) const = default;
};

// The right and bottom edges lie just outside the rectangle.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    bool operator==(const RECT&) const = default;
};
