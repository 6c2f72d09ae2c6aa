/*
 * Draws samples on a back buffer and reads single columns back to find the rows that have a given
 * colour. The scope takes up columns 16 to 783, and sample n belongs to column 16 + n. Row 298 is
 * zero, and 256 steps of a sample move the trace by two rows: 32767 gives 298 - 2 * 127 = 44, and
 * -32768 gives 298 + 2 * 128 = 554.
 */
#include "audio/sound_scope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/host/memory_host.h"

namespace {

using testing::ElementsAre;

constexpr uint16_t GUIDE = 0xFF00;
constexpr uint16_t TRACE = 0xFFFF;

class SoundScope : public testing::Test {
protected:
    SoundScope() {
        MemoryHost_Reset();
        primary_ = DirectDrawCreate(nullptr)->CreateSurface();
        back_ = primary_->GetAttachedSurface();
    }

    std::vector<int> Rows(int x, uint16_t colour) {
        const SurfaceLock lock = back_->Lock();
        std::vector<int> rows;
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            if (lock.Pixels()[y * lock.Pitch() + x] == colour) rows.push_back(y);
        }
        return rows;
    }

    std::unique_ptr<IDirectDrawSurface> primary_;
    std::unique_ptr<IDirectDrawSurface> back_;
};

TEST_F(SoundScope, JoinsNeighbouringSamplesBetweenItsGuideLines) {
    std::vector<int16_t> samples(768);
    samples[0] = samples[2] = 32767;
    samples[10] = 0x200;
    samples[766] = samples[767] = -32768;
    SoundScope_Draw(samples, *back_);

    EXPECT_THAT(Rows(16, TRACE), ElementsAre(44));
    // Only every second sample counts, so column 24 joins sample 8 to sample 10, which is 2 * 256
    // and reaches row 294. The joining line marks every second row.
    EXPECT_THAT(Rows(24, TRACE), ElementsAre(294, 296, 298));
    EXPECT_THAT(Rows(26, TRACE), ElementsAre(294, 296, 298));
    EXPECT_THAT(Rows(400, TRACE), ElementsAre(298));
    EXPECT_THAT(Rows(782, TRACE), ElementsAre(554));
    EXPECT_THAT(Rows(783, GUIDE), ElementsAre(44, 298, 556));
    EXPECT_THAT(Rows(15, GUIDE), ElementsAre());
    EXPECT_THAT(Rows(784, GUIDE), ElementsAre());
}

TEST_F(SoundScope, DrawsNothingWithoutSamplesOrALock) {
    SoundScope_Draw({}, *back_);
    MemoryHost_Fail(HostCall::SurfaceLock, 1);
    // The draw uses up the one failure, so Rows can lock the surface again.
    SoundScope_Draw(std::vector<int16_t>(881), *back_);
    EXPECT_THAT(Rows(17, GUIDE), ElementsAre());
}

}  // namespace
