/*
 * Plays numbered samples through the output on a simulated host and checks at the other end that
 * they arrive once, in order and at the right speed. Write takes its samples from counter_, and
 * the host's sink hands what is played to listener_, which counts jumps and silence. The clock is
 * simulated too: the tests advance it, and a waiting Sound_Write lets it pass, so ten minutes of
 * sound need no ten minutes to test.
 */
#include "audio/sound_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "audio/sound_format.h"
#include "platform/clock.h"
#include "platform/host/memory_host.h"
#include "support/gui_driver.h"

namespace {

using namespace std::chrono_literals;

constexpr int RING_SAMPLES = 4096;
constexpr double FRAMES_PER_SECOND = 44100.0 / 881;

// The samples written count up from 1, so that the listener can tell every one that is lost or repeated.
struct Counter {
    static constexpr int LIMIT = 32749;

    // The numbers run from 1 to 32749 and then start again at 1. Zero is never among them, which
    // leaves it to mean silence. As 32749 is no multiple of the ring's 4096 samples, an echo of
    // one whole ring shows as well.
    int16_t Next() { return last = last % LIMIT + 1; }

    int16_t last = 0;
};

struct Listener {
    void Hear(int16_t sample) {
        if (sample == 0) {
            silence += heard > 0;
            return;
        }
        ++heard;
        if (sample != expected.Next()) ++jumps;
        // Counting goes on from the sample just heard, so one gap makes one jump and not a jump
        // for each sample after it.
        expected.last = sample;
    }

    Counter expected;
    int64_t heard = 0;
    int64_t silence = 0;  // since the first sound
    int jumps = 0;
};

class SoundOutput : public testing::Test {
protected:
    SoundOutput() {
        MemoryHost_Reset();
        MemoryHost_SetSoundSink([this](std::span<const int16_t> samples) {
            for (const int16_t sample : samples) listener_.Hear(sample);
        });
    }

    ~SoundOutput() override {
        // The sink points into this object, so the output is shut down and the host reset before
        // the members go.
        Sound_Shutdown();
        MemoryHost_Reset();
    }

    // As in the program, the buffer plays for a while before the first frame.
    void Start(std::vector<int> cursorSteps = {512}) {
        MemoryHost_SetCursorSteps(std::move(cursorSteps));
        Sound_Init(nullptr);
        MemoryHost_Advance(1234ms);
        Sound_Resume();
    }

    void Write(int count, bool wait) {
        // The count must not exceed MAX_FRAME_SAMPLES.
        std::array<int16_t, MAX_FRAME_SAMPLES> samples;
        for (int i = 0; i < count; ++i) samples[i] = counter_.Next();
        Sound_Write(std::span(samples).first(count), wait);
        written_ += count;
    }

    // The result is the frame rate.
    double RunPaced(int frames, std::chrono::nanoseconds work = 2ms) {
        const auto start = QueryPerformanceCounter();
        for (int frame = 0; frame < frames; ++frame) {
            MemoryHost_Advance(work);
            // The wait makes up the rest of the frame: 881 / 44100 s is about 20 ms, of which the
            // work has taken 2 by default.
            Write(SAMPLES_PER_FRAME, true);
        }
        return frames / std::chrono::duration<double>(QueryPerformanceCounter() - start).count();
    }

    void RunUnpaced(int frames, std::chrono::nanoseconds work) {
        for (int frame = 0; frame < frames; ++frame) {
            MemoryHost_Advance(work);
            Write(Sound_SamplesPlayed(), false);
        }
    }

    void ExpectAllHeardOnce() const {
        EXPECT_EQ(listener_.jumps, 0);
        EXPECT_LT(written_ - listener_.heard, RING_SAMPLES);
    }

    Counter counter_;
    Listener listener_;
    int64_t written_ = 0;
};

class SoundOutputWithSteps : public SoundOutput, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(SoundOutputWithSteps, TenMinutesLoseAndRepeatNoSample) {
    Start(GetParam());
    EXPECT_NEAR(RunPaced(10 * 60 * FRAMES_PER_SECOND), FRAMES_PER_SECOND, 0.01);
    ExpectAllHeardOnce();
    EXPECT_EQ(listener_.silence, 0);
}

INSTANTIATE_TEST_SUITE_P(, SoundOutputWithSteps,
                         testing::Values(std::vector{512}, std::vector{881},
                                         std::vector{1, 1024, 37, 441, 2048, 300, 880, 5}));

TEST_F(SoundOutput, NothingIsLostOverStopsAndChangesOfTheSyncMode) {
    Start();
    for (int round = 0; round < 20; ++round) {
        RunUnpaced(50 + round, 16667us);
        RunPaced(50);
        RunUnpaced(300, 250us);

        Sound_Stop();
        EXPECT_FALSE(MemoryHost_IsPlaying());
        MemoryHost_Advance(1s);
        Sound_Resume();
        EXPECT_EQ(Sound_SamplesPlayed(), 0);
        RunUnpaced(20, 70ms);
    }
    ExpectAllHeardOnce();
}

TEST_F(SoundOutput, AFrameThatEndsWhileStoppedNeitherWaitsNorSounds) {
    Start();
    RunPaced(20);
    Sound_Stop();
    const auto stopped = QueryPerformanceCounter();
    // Counter never gives -1, so if any of this frame were heard, it would show as a jump.
    Sound_Write(std::vector<int16_t>(SAMPLES_PER_FRAME, -1), true);
    EXPECT_EQ(QueryPerformanceCounter(), stopped);
    Sound_Resume();
    RunPaced(20);
    ExpectAllHeardOnce();
}

TEST_F(SoundOutput, APauseIsSilent) {
    Start();
    for (const auto pause : {Sound_ClearBuffer, Sound_Resume}) {
        RunPaced(20);
        pause();
        const int64_t heard = listener_.heard;
        MemoryHost_Advance(1s);
        EXPECT_EQ(listener_.heard, heard);
    }
    RunPaced(20);
    // Each of the two pauses drops what was still waiting in the ring, which makes one jump
    // apiece.
    EXPECT_EQ(listener_.jumps, 2);
}

TEST_F(SoundOutput, ASlowHostGetsGapsButNoEchoesAndNoWaits) {
    Start({64});
    RunPaced(20);
    RunPaced(50, 25ms);
    const Listener before = listener_;
    // The work alone takes longer than a frame, so 100 frames need exactly 2.5 s as long as
    // Sound_Write adds no wait.
    EXPECT_DOUBLE_EQ(RunPaced(100, 25ms), 40);
    EXPECT_EQ(listener_.jumps, before.jumps);
    EXPECT_EQ(listener_.heard - before.heard, 100 * SAMPLES_PER_FRAME);
}

TEST_F(SoundOutput, AStuckCursorCostsOneWaitAndThenTheClockPaces) {
    Start();
    RunPaced(20);
    MemoryHost_StallCursor(true);
    // More than 20 frames a second means that the ten frames took less than half a second, the one
    // long wait included.
    EXPECT_GT(RunPaced(10), 20);
    EXPECT_NEAR(RunPaced(1000), FRAMES_PER_SECOND, 0.01);

    MemoryHost_StallCursor(false);
    const int64_t heard = listener_.heard;
    RunPaced(100);
    EXPECT_GT(listener_.heard - heard, 95 * SAMPLES_PER_FRAME);
    EXPECT_EQ(listener_.jumps, 1);
}

TEST_F(SoundOutput, ALostBufferIsRestoredAndOtherFailuresCostOnlyTheirFrame) {
    Start();
    RunPaced(20);
    MemoryHost_Fail(HostCall::SoundKeep, 1);
    RunPaced(20);
    ExpectAllHeardOnce();

    MemoryHost_Fail(HostCall::SoundLock, 2);
    RunPaced(20);
    EXPECT_EQ(listener_.jumps, 1);

    for (const bool paced : {true, false}) {
        MemoryHost_Fail(HostCall::SoundKeep, 1);
        MemoryHost_Fail(HostCall::SoundRestore, 10);
        if (paced) RunPaced(20);
        if (!paced) RunUnpaced(20, 10ms);
        EXPECT_TRUE(MemoryHost_IsPlaying()) << paced;
    }
}

TEST_F(SoundOutput, TheCountStartsAfreshAfterAFailedQuery) {
    Sound_Init(nullptr);
    const auto countAfter = [](int samples) {
        MemoryHost_PlaySamples(samples);
        return Sound_SamplesPlayed();
    };
    EXPECT_EQ(countAfter(4000), 0);
    // 4000 + 146 goes past the ring's end at 4096 to position 50, and the difference must still
    // come out as 146.
    EXPECT_EQ(countAfter(146), 146);
    MemoryHost_Fail(HostCall::SoundPosition, 1);
    EXPECT_EQ(countAfter(10), 0);
    EXPECT_EQ(countAfter(10), 0);
    // The failed query cost the old position, so the call after it only set a new one. 4095 is the
    // most that can be counted, as 4096 would bring the cursor back to the same place.
    EXPECT_EQ(countAfter(4095), 4095);
}

TEST_F(SoundOutput, WithoutADeviceTheUserIsToldAndTheClockPaces) {
    const std::pair<HostCall, const char*> failures[] = {
        {HostCall::SoundCreate, "Unable to create Direct Sound device."},
        {HostCall::SoundCooperativeLevel, "Unable to set cooperative level."},
        {HostCall::SoundPrimaryBuffer, "Unable to create primary audio buffer."},
        {HostCall::SoundFormat, "Unable to set primary audio buffer format."},
        {HostCall::SoundSecondaryBuffer, "Unable to create secondary audio buffer."},
    };
    for (const auto& [call, text] : failures) {
        GuiDriver user;
        user.AnswerBox();
        MemoryHost_Fail(call, 1);
        // The missing device is reported in a box, but the result is still true, so the program
        // can go on without sound.
        EXPECT_TRUE(Sound_Init(nullptr));
        EXPECT_THAT(user.Boxes(), testing::ElementsAre(ShownBox{"Audio Error", text}));

        Sound_Stop();
        Sound_Resume();
        // With no cursor to ask, a whole frame counts as played.
        EXPECT_EQ(Sound_SamplesPlayed(), SAMPLES_PER_FRAME);
        RunPaced(10);
        EXPECT_NEAR(RunPaced(1000), FRAMES_PER_SECOND, 0.01);
    }
    EXPECT_EQ(listener_.heard, 0);
}

}  // namespace
