/*
 * Numbers a picture's colours into a shared palette and colour map, then turns pixels into those
 * numbers. Shot_MakeIndexImage relies on the map that Shot_BuildPalette left, so its indices fit
 * only the picture numbered last, and only up to 256 colours. Pixels must stay below SHOT_COLOURS,
 * as they index the map unchecked.
 */
#include "capture/shot_picture.h"

#include <optional>

#include "video/host_tables.h"

namespace {

constexpr int SHOT_COLOURS = 1 << 3 * COLOUR_LEVEL_BITS;

// The palette index of each colour that is in use.
std::array<std::optional<uint8_t>, SHOT_COLOURS> g_ShotColorMap;

// The low bits are all set, so that the top level gives a full white.
uint8_t Widen(uint8_t level) {
    return level << COLOUR_LEVEL_BITS | COLOUR_LEVEL_MASK;
}

}  // namespace

ShotPaletteEntry Shot_SplitColour(uint16_t colour) {
    const auto level = [colour](int nibble) -> uint8_t {
        return colour >> nibble * COLOUR_LEVEL_BITS & COLOUR_LEVEL_MASK;
    };
    return {level(0), level(1), level(2)};
}

int Shot_BuildPalette(const ShotImage& pixels) {
    g_ShotColorMap = {};
    g_ShotColorMap[0] = 0;
    // Black is stored as a true zero; Widen would lift each of its channels to 0x0F.
    g_ShotPalette[0] = {};
    int count = 1;
    for (uint16_t colour : pixels) {
        if (g_ShotColorMap[colour]) continue;
        // Past 255 the number wraps in its byte, but the entry still counts as set, so a colour is
        // counted once.
        g_ShotColorMap[colour] = count;
        if (count < SHOT_PALETTE_SIZE) {
            const ShotPaletteEntry levels = Shot_SplitColour(colour);
            g_ShotPalette[count] = {Widen(levels.blue), Widen(levels.green), Widen(levels.red)};
        }
        ++count;
    }
    return count;
}

std::vector<uint16_t> Shot_OrderRows(const ShotImage& pixels, RowOrder order) {
    std::vector<uint16_t> ordered;
    for (int row = 0; row < SHOT_HEIGHT; ++row) {
        // BottomUp starts with y = 299 for row 0.
        const int y = order == RowOrder::TopDown ? row : SHOT_HEIGHT - 1 - row;
        ordered.insert(ordered.end(), pixels.begin() + y * SHOT_WIDTH, pixels.begin() + (y + 1) * SHOT_WIDTH);
    }
    return ordered;
}

std::vector<uint8_t> Shot_MakeIndexImage(const ShotImage& pixels, RowOrder order) {
    std::vector<uint8_t> image;
    for (uint16_t colour : Shot_OrderRows(pixels, order)) image.push_back(g_ShotColorMap[colour].value_or(0));
    return image;
}
