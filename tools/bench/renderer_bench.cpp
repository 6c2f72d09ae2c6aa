// The renderer alone, on a full picture with raster colours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "machine/bus/frame_timing.h"
#include "video/host_tables.h"
#include "video/renderer.h"
#include "video/video_events.h"

namespace {

constexpr DDPIXELFORMAT RGB_565 = {0xF800, 0x07E0, 0x001F};

// Where a Timer B handler sets a line's last colour: in the right border.
constexpr int LAST_RASTER_CYCLE = 440;
constexpr int RASTER_SPACING = 8;

void RenderFrame(benchmark::State& state, uint8_t resolution, int coloursPerLine) {
    Display_BuildColourTable(RGB_565);
    Display_BuildPlaneTables();
    // Default seeded, so each run and each resolution gets the same picture and colours.
    std::mt19937 random;
    std::ranges::generate(g_ScreenSnapshot, std::ref(random));
    g_RenderResolution = resolution;

    Video_ClearEvents();
    for (int line = 0; line < FRAME_LINES; ++line) {
        // Counts down so that the events go in by rising time, with the last at LAST_RASTER_CYCLE.
        // With 48 colours the first is at 440 - 47 * 8 = 64.
        for (int left = coloursPerLine - 1; left >= 0; --left) {
            Video_RecordEvent(Frame_Time(line, LAST_RASTER_CYCLE - left * RASTER_SPACING),
                              Video_PaletteCode(left % PALETTE_ENTRIES), random() % WORD_VALUES);
        }
    }

    std::vector<uint16_t> surface(SCREEN_PIXELS);
    for ([[maybe_unused]] auto frame : state) {
        Video_RenderFrame(surface.data(), SCREEN_WIDTH * sizeof(uint16_t));
        // Makes the compiler treat the surface as read, so the drawing is not optimised away.
        benchmark::ClobberMemory();
    }
    // The event list is global and would otherwise carry over into whatever runs next.
    Video_ClearEvents();
}

BENCHMARK_CAPTURE(RenderFrame, Low, RESOLUTION_LOW, 1);
BENCHMARK_CAPTURE(RenderFrame, Medium, RESOLUTION_MEDIUM, 1);
BENCHMARK_CAPTURE(RenderFrame, ThreePalettesPerLine, RESOLUTION_LOW, 3 * PALETTE_ENTRIES);

}  // namespace
