// The host's fonts, one character at a time.
#pragma once

#include <cstdint>
#include <vector>

enum class FontFace { Sans, SansBold, Fixed };

// A line of either sans face, in pixels.
constexpr int SANS_LINE_HEIGHT = 13;
constexpr int SANS_BASELINE = 11;  // The rows above the baseline.

// Every character of the fixed face fills one cell.
constexpr int FIXED_CELL_WIDTH = 8;
constexpr int FIXED_CELL_HEIGHT = 16;
constexpr int FIXED_BASELINE = 12;

struct Glyph {
    int advance = 0;
    int left = 0;  // From the pen to the first column.
    int top = 0;   // From the top of the line to the first row.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // Row after row; 0 is paper and 255 is ink.
};

// Drawn once and kept until the host is closed. A character that the face lacks comes from another font.
const Glyph& Host_Glyph(FontFace face, char32_t character);
