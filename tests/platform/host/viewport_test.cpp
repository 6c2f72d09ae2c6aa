/*
 * Checks the centred 4:3 rectangle that the picture gets in a window.
 */
#include "platform/host/viewport.h"

#include <gtest/gtest.h>

namespace {

TEST(Viewport, FillsTheWindowWithTheAspectKept) {
    // For 1366 by 768 the width is 768 * 4 / 3 = 1024, leaving 171 on each side.
    const std::pair<POINT, RECT> cases[] = {
        {{800, 600}, {0, 0, 800, 600}},       {{1366, 768}, {171, 0, 1195, 768}},
        {{1920, 1080}, {240, 0, 1680, 1080}}, {{3840, 2160}, {480, 0, 3360, 2160}},
        {{1200, 1920}, {0, 510, 1200, 1410}}, {{640, 480}, {0, 0, 640, 480}},
    };
    for (const auto& [window, viewport] : cases) {
        EXPECT_EQ(Viewport_Fit(window.x, window.y), viewport) << window.x;
    }
}

}  // namespace
