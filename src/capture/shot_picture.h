// A screenshot's picture in 12-bit colour (0x0RGB), and the palette into which its colours are numbered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int SHOT_WIDTH = 400;
constexpr int SHOT_HEIGHT = 300;
constexpr int SHOT_PALETTE_SIZE = 256;

// Row by row from the top left.
using ShotImage = std::array<uint16_t, SHOT_WIDTH * SHOT_HEIGHT>;

struct ShotPaletteEntry {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
};

inline std::array<ShotPaletteEntry, SHOT_PALETTE_SIZE> g_ShotPalette;

// The four-bit levels of a colour.
ShotPaletteEntry Shot_SplitColour(uint16_t colour);

// Numbers the colours as they first appear, after black, and returns their count. Only the first 256 get an
// entry in g_ShotPalette.
int Shot_BuildPalette(const ShotImage& pixels);

enum class RowOrder { TopDown, BottomUp };

std::vector<uint16_t> Shot_OrderRows(const ShotImage& pixels, RowOrder order);

// The pixels as indices into the palette that was built last.
std::vector<uint8_t> Shot_MakeIndexImage(const ShotImage& pixels, RowOrder order);
