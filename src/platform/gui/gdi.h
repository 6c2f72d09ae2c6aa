// Drawing on a window: colours, pictures, and device contexts that draw straight into the screen.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/handles.h"

using COLORREF = uint32_t;  // 0xRRGGBB

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return COLORREF{red} << 16 | COLORREF{green} << 8 | blue;
}

// A picture or an icon: rows from the top, pixels as 0xAARRGGBB with an alpha of 0xFF for opaque.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct Brush {
    COLORREF colour = 0;
};

constexpr Brush BLACK_BRUSH{RGB(0, 0, 0)};

enum StockFont {
    ANSI_VAR_FONT,    // Proportional, 13 pixels high.
    ANSI_FIXED_FONT,  // Cells of 8 x 16 pixels.
};

enum BackgroundMode { TRANSPARENT, OPAQUE };

// A plain value: nothing has to be released or selected back.
struct DeviceContext {
    RECT window{};  // On the screen.
    StockFont font = ANSI_VAR_FONT;
    Brush brush;
    BackgroundMode backgroundMode = OPAQUE;
    COLORREF backgroundColour = RGB(255, 255, 255);
    COLORREF textColour = RGB(0, 0, 0);
};

// Draws in the window's client coordinates, also over its controls.
DeviceContext GetDC(HWND window);

void SelectObject(DeviceContext& dc, StockFont font);
void SelectObject(DeviceContext& dc, Brush brush);
void SetBkMode(DeviceContext& dc, BackgroundMode mode);
void SetBkColor(DeviceContext& dc, COLORREF colour);
void SetTextColor(DeviceContext& dc, COLORREF colour);

// The text is UTF-8; a byte that is not counts as Latin-1.
void TextOut(const DeviceContext& dc, int x, int y, std::string_view text);
// Filled with the brush, outlined in black.
void Ellipse(const DeviceContext& dc, int left, int top, int right, int bottom);
