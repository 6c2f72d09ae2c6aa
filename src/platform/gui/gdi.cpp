/*
 * Draws text and ovals for a window straight into the screen. The setters change nothing but the
 * caller's own context, and the drawing calls add the corner of its stored rectangle to turn
 * client coordinates into screen ones.
 */
#include "platform/gui/gdi.h"

#include "platform/gui/canvas.h"
#include "platform/gui/caret.h"
#include "platform/gui/text.h"
#include "platform/gui/window.h"

DeviceContext GetDC(HWND window) {
    Caret_Erase();
    // The rectangle is a snapshot: a context kept while the window moves goes on drawing at the
    // old place.
    return {.window = window->Bounds()};
}

void SelectObject(DeviceContext& dc, StockFont font) {
    dc.font = font;
}

void SelectObject(DeviceContext& dc, Brush brush) {
    dc.brush = brush;
}

void SetBkMode(DeviceContext& dc, BackgroundMode mode) {
    dc.backgroundMode = mode;
}

void SetBkColor(DeviceContext& dc, COLORREF colour) {
    dc.backgroundColour = colour;
}

void SetTextColor(DeviceContext& dc, COLORREF colour) {
    dc.textColour = colour;
}

void TextOut(const DeviceContext& dc, int x, int y, std::string_view text) {
    const Canvas canvas(dc.window);
    const std::u32string characters = Text_Decode(text);
    const POINT corner{dc.window.left + x, dc.window.top + y};
    const bool fixed = dc.font == ANSI_FIXED_FONT;
    const FontFace face = fixed ? FontFace::Fixed : FontFace::Sans;
    const RECT extent =
        RectAt(corner, Text_Width(characters, face), fixed ? FIXED_CELL_HEIGHT : SANS_LINE_HEIGHT);

    if (dc.backgroundMode == OPAQUE) canvas.Fill(extent, dc.backgroundColour);
    // Ink outside the extent would outlast the next text drawn in this place.
    canvas.Clipped(extent).Text(corner, characters, face, dc.textColour);
}

void Ellipse(const DeviceContext& dc, int left, int top, int right, int bottom) {
    const RECT box = OffsetRect({left, top, right, bottom}, dc.window.left, dc.window.top);
    const Canvas canvas(dc.window);
    canvas.Oval(box, BLACK_BRUSH.colour);
    // The smaller oval leaves a black ring one pixel wide: a box of 10, 10, 20, 20 is filled again
    // from 11, 11 to 19, 19.
    canvas.Oval(InflateRect(box, -1, -1), dc.brush.colour);
}
