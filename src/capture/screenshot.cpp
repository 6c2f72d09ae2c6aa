/*
 * Reduces a locked surface to a raw picture, derives a 12-bit copy and counts its colours; a save
 * then picks the file format by that count. The capture must come first, since the picture, the
 * count and the palette and colour map it builds have to describe the same frame. Building another
 * palette in between would spoil the indices of the next save.
 */
#include "capture/screenshot.h"

#include <algorithm>

#include "capture/file_names.h"
#include "capture/gif_writer.h"
#include "capture/tga_writer.h"
#include "platform/files.h"
#include "video/host_tables.h"

namespace {

constexpr int SHOT_REDUCTION = SCREEN_WIDTH / SHOT_WIDTH;

ShotImage g_ShotCapture;
ShotImage g_ShotPixels;
// Agrees with the all-zero picture and palette before any capture: one colour, black.
int g_ShotColorCount = 1;

void CopySurface(IDirectDrawSurface& surface) {
    const SurfaceLock lock = surface.Lock();
    if (!lock) return;
    for (int y = 0; y < SHOT_HEIGHT; ++y) {
        for (int x = 0; x < SHOT_WIDTH; ++x) {
            g_ShotCapture[y * SHOT_WIDTH + x] = lock.Pixels()[(y * lock.Pitch() + x) * SHOT_REDUCTION];
        }
    }
}

int Shot_MaskShift(uint32_t mask) {
    return Display_MaskShiftBits(mask).LevelShift();
}

void Shot_ConvertTo12Bit(ShotImage& pixels, const DDPIXELFORMAT& format) {
    const std::array shifts = {Shot_MaskShift(format.redMask), Shot_MaskShift(format.greenMask),
                               Shot_MaskShift(format.blueMask)};
    for (uint16_t& pixel : pixels) {
        uint16_t colour = 0;
        // Red goes in first and so ends highest: levels 15, 8 and 0 build 0xF, 0xF8, then 0xF80.
        for (int shift : shifts) colour = colour << COLOUR_LEVEL_BITS | (pixel >> shift & COLOUR_LEVEL_MASK);
        pixel = colour;
    }
}

// count must not exceed SHOT_PALETTE_SIZE; GIF entries past it stay zero.
std::vector<uint8_t> Shot_WriteGif(const ShotImage& pixels, int count) {
    GifPalette palette{};
    std::transform(g_ShotPalette.begin(), g_ShotPalette.begin() + count, palette.begin(),
                   [](ShotPaletteEntry entry) {
                       return GifColour{entry.red, entry.green, entry.blue};
                   });
    return Gif_Write(SHOT_WIDTH, SHOT_HEIGHT, Shot_MakeIndexImage(pixels, RowOrder::TopDown), &palette);
}

bool SaveAs(std::string& nameOut, const char* extension, std::span<const uint8_t> file) {
    nameOut = Capture_FirstFreeName("shot\\Vexil_", extension);
    return File_WriteNew(nameOut, file);
}

}  // namespace

void Shot_Capture(IDirectDrawSurface& surface) {
    CopySurface(surface);
    // The raw copy stays unconverted, so after a failed lock the previous raw pixels are converted
    // afresh, not 12-bit ones a second time.
    g_ShotPixels = g_ShotCapture;
    Shot_ConvertTo12Bit(g_ShotPixels, surface.GetPixelFormat());
    g_ShotColorCount = Shot_BuildPalette(g_ShotPixels);
}

const ShotImage& Shot_GetCapture() {
    return g_ShotCapture;
}

int Shot_GetColorCount() {
    return g_ShotColorCount;
}

bool Shot_Save(std::string& nameOut, bool gif) {
    // Beyond 256 colours the 8-bit indices repeat, so this test must precede both indexed formats.
    if (g_ShotColorCount > SHOT_PALETTE_SIZE) {
        return SaveAs(nameOut, ".tga", Tga_WriteTrueColor16(g_ShotPixels));
    }
    if (gif) return SaveAs(nameOut, ".gif", Shot_WriteGif(g_ShotPixels, g_ShotColorCount));
    return SaveAs(nameOut, ".tga", Tga_WriteColorMapped(g_ShotPixels, g_ShotColorCount));
}
