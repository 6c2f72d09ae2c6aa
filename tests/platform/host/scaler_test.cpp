/*
 * Checks the scaler from 16-bit screen pixels to 32-bit ones. Each test draws a picture from a
 * function of x and y, scales it and looks at the resulting pixels.
 */
#include "platform/host/scaler.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::Each;

constexpr uint16_t WHITE = 0xFFFF;
constexpr uint16_t GREEN = 0x07E0;

class Scaling : public testing::Test {
protected:
    void Draw(auto colourAt) {
        for (int at = 0; at < SCREEN_PIXELS; ++at) {
            picture_[at] = colourAt(at % SCREEN_WIDTH, at / SCREEN_WIDTH);
        }
    }

    std::vector<uint32_t> Scale(POINT size, DarkRows darkRows) const {
        std::vector<uint32_t> scaled(size.x * size.y);
        Scaler(size).Scale(std::span<const uint16_t, SCREEN_PIXELS>(picture_), darkRows, scaled.data(),
                           size.x);
        return scaled;
    }

private:
    std::vector<uint16_t> picture_ = std::vector<uint16_t>(SCREEN_PIXELS);
};

TEST_F(Scaling, WholeMultiplesRepeatEveryPixel) {
    // Odd rows are entirely dark here, and DarkRows::Keep must leave them so.
    const auto isLit = [](int x, int y) { return y % 2 == 0 && (x + y) % 3 == 0; };
    Draw([&](int x, int y) { return isLit(x, y) ? WHITE : 0; });
    for (const int times : {1, 2}) {
        const int width = times * SCREEN_WIDTH;
        const std::vector<uint32_t> scaled = Scale({width, times * SCREEN_HEIGHT}, DarkRows::Keep);
        for (int at = 0; at < std::ssize(scaled); ++at) {
            ASSERT_EQ(scaled[at], isLit(at % width / times, at / width / times) ? 0xFFFFFFu : 0u) << at;
        }
    }
}

TEST_F(Scaling, ClosedRowsLeaveAPlainAreaPlain) {
    // Each second row is black. Closing those rows must give full green everywhere, at sizes below
    // the screen's as well as above it.
    Draw([](int, int y) { return y % 2 == 0 ? GREEN : 0; });
    for (const POINT size : {POINT{640, 480}, POINT{1024, 768}, POINT{1066, 800}, POINT{1440, 1080}}) {
        EXPECT_THAT(Scale(size, DarkRows::Close), Each(0x00FF00u)) << size.y;
    }
}

// The dot on an odd row also shows that such a picture keeps all its rows.
TEST_F(Scaling, ADotIsEquallyHeavyWhereverItLies) {
    // 1024 / 800 and 768 / 600 are both 1.28, so one source pixel should cover about 1.64 target
    // pixels.
    constexpr double AREA = 1.28 * 1.28;
    for (const POINT dot : {POINT{0, 1}, POINT{1, 3}, POINT{402, 305}, POINT{799, 599}}) {
        Draw([dot](int x, int y) { return dot == POINT{x, y} ? GREEN : 0; });
        const std::vector<uint32_t> scaled = Scale({1024, 768}, DarkRows::Close);
        // Dividing the sum by full green gives the dot's weight in whole pixels, however its light
        // is spread over neighbours.
        EXPECT_NEAR(std::accumulate(scaled.begin(), scaled.end(), 0.0) / 0x00FF00, AREA, 0.03) << dot.x;
    }
}

}  // namespace
