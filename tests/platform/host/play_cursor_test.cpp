/*
 * Checks that the play cursor turns a device's jumps by whole blocks into a steady advance,
 * without passing what the device has taken.
 */
#include "platform/host/play_cursor.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(PlayCursor, GlidesBehindADeviceThatTakesBlocksByItsOwnClock) {
    for (const auto& [block, rate] : {std::pair{256, 44100}, {512, 44500}, {1024, 43700}}) {
        PlayCursor cursor;
        uint64_t previous = 0;
        for (int time = 1; time <= 20'000; ++time) {
            // Rounded down to whole blocks: 10 ms at 44100 Hz is 441 samples, of which one block
            // of 256 has been taken.
            const uint64_t taken = time * rate / 1000 / block * block;
            const uint64_t position = cursor.Follow(milliseconds(time), taken);
            ASSERT_LE(position, taken);
            ASSERT_LT(taken - position, 1500u);
            if (time > 2000) {
                // 44100 Hz is about 44 samples a millisecond.
                ASSERT_NEAR(position - previous, 44, 3) << block << " at " << time;
            }
            previous = position;
        }
    }
}

TEST(PlayCursor, StandsWithAStalledDeviceAndCatchesUpWithABurst) {
    PlayCursor cursor;
    cursor.Restart(milliseconds(0), 1000);
    EXPECT_EQ(cursor.Follow(milliseconds(5000), 1000), 1000u);
    EXPECT_GE(cursor.Follow(milliseconds(5001), 9000), 9000u - 2048);
}

}  // namespace
