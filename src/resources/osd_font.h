// The 8 x 8 font of the on-screen messages: the printable ASCII characters.
#pragma once

#include <array>
#include <cstdint>

constexpr char OSD_FIRST_CHARACTER = ' ';
constexpr char OSD_LAST_CHARACTER = '~';
constexpr int OSD_GLYPH_SIZE = 8;

// One byte a row, top row first. Bit 7 is the leftmost pixel, and a set bit is ink.
using OsdGlyph = std::array<uint8_t, OSD_GLYPH_SIZE>;
using OsdFont = std::array<OsdGlyph, OSD_LAST_CHARACTER - OSD_FIRST_CHARACTER + 1>;

extern const OsdFont OSD_FONT;
