/*
 * Fills the renderer's look-up tables. The colour table depends on the channel masks of the
 * surface, so it must be rebuilt when the pixel format changes; the plane tables do not.
 */
#include "video/host_tables.h"

#include <bit>

#include "video/video_events.h"

namespace {

// The STE added its fourth bit above the ST's three, although it is the least significant.
constexpr int Level(int nibble) {
    // Rotates the nibble left by one: 8 becomes 1, and 7 becomes 14. The masks drop the higher
    // bits, which callers leave in.
    return (nibble << 1 | (nibble & COLOUR_LEVEL_MASK) >> 3) & COLOUR_LEVEL_MASK;
}

}  // namespace

// Expects one unbroken run of set bits. 0x07E0 gives shift 5 and width 6, so a level goes to 5 + 6
// - 4 = 7.
ChannelBits Display_MaskShiftBits(uint32_t mask) {
    const int shift = std::countr_zero(mask);
    return {shift, std::countr_one(mask >> shift)};
}

void Display_BuildColourTable(const DDPIXELFORMAT& format) {
    const int red = Display_MaskShiftBits(format.redMask).LevelShift();
    const int green = Display_MaskShiftBits(format.greenMask).LevelShift();
    const int blue = Display_MaskShiftBits(format.blueMask).LevelShift();
    for (int colour = 0; colour < WORD_VALUES; ++colour) {
        g_HostColourTable[Video_PaletteValue(colour)] = Level(colour >> 2 * COLOUR_LEVEL_BITS) << red |
                                                        Level(colour >> COLOUR_LEVEL_BITS) << green |
                                                        Level(colour) << blue;
    }
}

void Display_BuildPlaneTables() {
    for (int word = 0; word < WORD_VALUES; ++word) {
        for (int pixel = 0; pixel < 8; ++pixel) {
            // Pixel 0 is the leftmost: 0x8001 sets only high pixel 0 and low pixel 7.
            g_PlaneSpreadHigh[word][pixel] = word >> (15 - pixel) & 1;
            g_PlaneSpreadLow[word][pixel] = word >> (7 - pixel) & 1;
        }
    }
}
