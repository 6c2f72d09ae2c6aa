#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/host/audio.h"
#include "platform/host/host.h"

namespace {

using namespace std::chrono_literals;

// SDL's disk driver writes every sample that the device takes to a file, raw, in the format the host opened:
// 16-bit mono at 44100 Hz. It has no clock, so the host paces it, and it runs at about the real speed.
class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        open_ = Host_OpenAudio();
        ASSERT_TRUE(open_) << SDL_GetError();
        // Sample i holds i + 1, so that the silence written while stopped stands apart from the ring.
        std::iota(ring_.begin(), ring_.end(), 1);
        Host_SetAudioRing(ring_);
    }

    void TearDown() override {
        Close();
        std::filesystem::remove(path_);
    }

    // The samples taken from the ring, in order. The file is whole once the device is closed.
    std::vector<int16_t> CloseAndListHeard() {
        Close();
        std::ifstream file(path_, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
        std::erase(samples, 0);
        return samples;
    }

    std::vector<int16_t> ring_ = std::vector<int16_t>(30'000);

private:
    void Close() {
        if (!std::exchange(open_, false)) return;
        Host_CloseAudio();
        Host_SetAudioRing({});
    }

    const std::string path_ = testing::TempDir() + "vexil_sdl_audio_" + std::to_string(getpid());
    bool open_ = false;
};

// Runs until the cursor has moved on by that many samples. False if the device seems stuck.
bool PlayFor(size_t samples) {
    const size_t start = Host_AudioCursor();
    const std::chrono::nanoseconds limit = Host_Now() + 5s;
    while (Host_AudioCursor() < start + samples) {
        if (Host_Now() > limit) return false;
        Host_Sleep(1ms);
    }
    return true;
}

// The device has heard all it has taken. A resume that started behind that would play the last blocks again.
TEST_F(SdlAudioTest, AStopAndAResumeNeitherRepeatNorSkipASample) {
    for (const auto& [play, pause] : {std::pair{2500, 7ms}, {900, 23ms}, {4100, 2ms}, {1700, 12ms}}) {
        Host_PlayAudio(true);
        ASSERT_TRUE(PlayFor(play));
        Host_PlayAudio(false);
        Host_Sleep(pause);
    }
    const size_t cursor = Host_AudioCursor();

    const std::vector<int16_t> heard = CloseAndListHeard();
    ASSERT_GE(heard.size(), 2500u + 900 + 4100 + 1700);
    // Where each sample is not the one after the one before: below 0 samples were repeated, above 0 skipped.
    std::vector<int> jumps;
    int16_t next = 1;
    for (const int16_t sample : heard) {
        if (sample != next) jumps.push_back(sample - next);
        next = sample % ring_.size() + 1;
    }
    EXPECT_THAT(jumps, testing::IsEmpty());
    // A stop leaves the cursor at the first sample not taken, where the next resume goes on.
    EXPECT_EQ(cursor, static_cast<size_t>(heard.back()) % ring_.size());
}

}  // namespace
