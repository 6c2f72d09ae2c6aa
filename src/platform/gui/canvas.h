// Smooth shapes, text and pictures, drawn into a clipped part of the screen in screen coordinates.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/gui/gdi.h"
#include "platform/gui/rect.h"
#include "platform/host/display.h"
#include "platform/host/fonts.h"

constexpr RECT SCREEN_RECT{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// To and from RGB565.
uint16_t Colour_ToPixel(COLORREF colour);
COLORREF Colour_FromPixel(uint16_t pixel);

enum class Align { Left, Centre, Right };
enum class Direction { Up, Down };

struct LabelStyle {
    COLORREF colour;
    Align align = Align::Left;
    FontFace face = FontFace::Sans;
    size_t underlined = std::u32string_view::npos;  // The index of the mnemonic.
};

class Canvas {
public:
    struct Offset {
        float x, y;
    };

    explicit Canvas(const RECT& clip = SCREEN_RECT);
    Canvas Clipped(const RECT& clip) const { return Canvas(IntersectRect(clip_, clip)); }

    void Fill(const RECT& rect, COLORREF colour) const;
    void Frame(const RECT& rect, COLORREF colour) const;
    void Invert(const RECT& rect) const;
    void Darken() const;

    void Oval(const RECT& rect, COLORREF colour) const;
    // With a border of one pixel.
    void RoundBox(const RECT& rect, int radius, COLORREF fill, COLORREF border) const;
    // A line with round ends through points given from the origin.
    void Stroke(POINT origin, std::initializer_list<Offset> points, float width, COLORREF colour) const;
    void Chevron(const RECT& box, Direction direction, COLORREF colour) const;

    void Picture(POINT corner, const Bitmap& bitmap) const;
    void Text(POINT corner, std::u32string_view text, FontFace face, COLORREF colour) const;
    // One line, centred vertically. Text a little too wide is set closer; beyond that it ends in an ellipsis.
    void Label(const RECT& box, std::u32string text, const LabelStyle& style) const;

private:
    // Lays the colour on every pixel of the area, as densely as `coverage(x, y)` says, from 0 to 255.
    template <typename Coverage>
    void Cover(const RECT& area, COLORREF colour, Coverage coverage) const;
    void RoundFill(const RECT& rect, int radius, COLORREF colour) const;

    RECT clip_;
};
