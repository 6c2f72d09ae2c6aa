#include "platform/host/viewport.h"

#include <gtest/gtest.h>

namespace {

TEST(Viewport, GivesEachPairOfRowsAWholeNumberOfPixels) {
    const std::pair<POINT, RECT> cases[] = {
        {{800, 600}, {0, 0, 800, 600}},       {{1366, 768}, {283, 84, 1083, 684}},
        {{1920, 1080}, {360, 90, 1560, 990}}, {{3840, 2160}, {520, 30, 3320, 2130}},
        {{1200, 1920}, {0, 510, 1200, 1410}}, {{640, 480}, {0, 0, 640, 480}},
    };
    for (const auto& [window, viewport] : cases)
        EXPECT_EQ(Viewport_Fit(window.x, window.y), viewport) << window.x;
}

}  // namespace
