// The round, even-stroked alphabet of the logo and the toolbar. It has the letters that the pictures use.
#pragma once

#include <string_view>

#include "resources/drawing.h"

// All in pixels.
struct LetterStyle {
    float height;  // of a capital, between the centres of its strokes
    float pen;
    float gap;  // between two letters
};

// The text's shape, centred on the anchor's x and standing on its y.
Shape Shape_Text(std::string_view text, Spot anchor, const LetterStyle& style);
