/*
 * Tests a looping sound buffer of 8192 bytes holding 16-bit mono at 44100 Hz: locking ranges,
 * playing, the cursor, and loss and recovery. Samples are either pulled by the host or passed by
 * simulated time.
 */
#include "platform/direct_sound.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/platform_fixture.h"

namespace {

class DirectSound : public PlatformFixture {
protected:
    std::unique_ptr<IDirectSound> sound_ = DirectSoundCreate();
    std::unique_ptr<IDirectSoundBuffer> buffer_ = sound_->CreateSoundBuffer(8192, {1, 44100, 16});
};

TEST_F(DirectSound, ARangeWrapsAndIsPlayedInOrder) {
    {
        // Six bytes from 8188 split into four at the end and two at the start. The block releases
        // the lock before playback begins.
        const SoundLock lock = buffer_->Lock(8188, 6);
        std::ranges::fill(lock.first, std::byte{1});
        std::ranges::fill(lock.second, std::byte{2});
    }
    std::vector<int16_t> heard;
    MemoryHost_SetSoundSink([&](auto run) { heard.insert(heard.end(), run.begin(), run.end()); });
    buffer_->SetCurrentPosition(8186);
    buffer_->Play();
    MemoryHost_PlaySamples(5);
    EXPECT_THAT(heard, testing::ElementsAre(0, 0x0101, 0x0101, 0x0202, 0));
    EXPECT_EQ(buffer_->Lock(8192, 2).result, DSResult::Failed);
    EXPECT_EQ(buffer_->Lock(0, 8194).result, DSResult::Failed);
}

TEST_F(DirectSound, TheCursorKeepsTimeOnlyWhilePlaying) {
    buffer_->Play();
    // One millisecond is 44.1 samples, so rounding at each nap would lose 100 samples over the
    // second.
    for (int nap = 0; nap < 1000; ++nap) Sleep(1);
    buffer_->Stop();
    Sleep(10);
    EXPECT_EQ(buffer_->GetCurrentPosition(), 88200u % 8192);
}

TEST_F(DirectSound, ALostBufferStopsAndWorksAgainOnceRestored) {
    buffer_->Play();
    MemoryHost_Fail(HostCall::SoundKeep, 1);
    // The host fails once, yet both attempts report the loss, because it lasts until Restore.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(buffer_->Lock(0, 2).result, DSResult::BufferLost);
    EXPECT_TRUE(buffer_->Restore());
    EXPECT_FALSE(MemoryHost_IsPlaying());
    EXPECT_EQ(buffer_->Lock(0, 2).result, DSResult::Ok);
}

}  // namespace
