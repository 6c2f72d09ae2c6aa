// GIF87a files: one image of 8-bit indices, compressed with LZW.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct GifColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

using GifPalette = std::array<GifColour, 256>;

// Returns the whole file. The pixels go row by row from the top left. Without a palette they are greys.
std::vector<uint8_t> Gif_Write(int width, int height, std::span<const uint8_t> pixels,
                               const GifPalette* palette);
