/*
 * Draws one frame's samples as a line graph of 384 columns with three guide lines, straight onto
 * the locked surface.
 */
#include "audio/sound_scope.h"

#include <algorithm>
#include <array>

namespace {

// Like the emulated picture, the trace uses every second pixel and every second row.
constexpr int SCALE = 2;
constexpr int COLUMNS = 384;
constexpr int LEFT = 16;
constexpr int TOP_ROW = 44;
constexpr std::array<int, 3> GUIDE_ROWS = {TOP_ROW, 298, 556};

constexpr uint16_t GUIDE_COLOUR = 0xFF00;
constexpr uint16_t TRACE_COLOUR = 0xFFFF;
constexpr int POSITION_FRACTION_BITS = 16;

// Column 384, the end point of the last trace step, would map past the last sample, so the index
// is clamped: 768 samples give a step of 2.0, and 768 becomes 767. The high byte picks the row:
// 127 gives 44, 0 gives 298 and -128 gives 554.
int RowOfColumn(std::span<const int16_t> samples, int column) {
    const size_t step = (samples.size() << POSITION_FRACTION_BITS) / COLUMNS;
    const size_t index = std::min(column * step >> POSITION_FRACTION_BITS, samples.size() - 1);
    return TOP_ROW + SCALE * (INT8_MAX - (samples[index] >> 8));
}

}  // namespace

void SoundScope_Draw(std::span<const int16_t> samples, IDirectDrawSurface& surface) {
    if (samples.empty()) return;
    const SurfaceLock lock = surface.Lock();
    if (!lock) return;

    const auto pixel = [&](int x, int y) { return &lock.Pixels()[y * lock.Pitch() + x]; };
    for (const int row : GUIDE_ROWS) std::fill_n(pixel(LEFT, row), COLUMNS * SCALE, GUIDE_COLOUR);

    for (int column = 0; column < COLUMNS; ++column) {
        const int from = RowOfColumn(samples, column);
        const int to = RowOfColumn(samples, column + 1);
        // The run joins this column's level to the next one's, and is one pixel where they are
        // equal.
        for (int row = std::min(from, to); row <= std::max(from, to); row += SCALE) {
            *pixel(LEFT + column * SCALE, row) = TRACE_COLOUR;
        }
    }
}
