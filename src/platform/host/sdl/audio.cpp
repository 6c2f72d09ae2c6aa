#include "platform/host/audio.h"

#include <algorithm>
#include <string_view>

#include "platform/host/host.h"
#include "platform/host/play_cursor.h"
#include "platform/host/sdl/parts.h"

namespace {

using std::chrono::nanoseconds;

constexpr uint16_t BLOCK_SAMPLES = 512;

// SDL's drivers without a sound card sleep for a block's time cut to whole milliseconds, which is several
// percent fast. With this block they are surely early, 5 ms for 5.8, and the callback sleeps for the rest.
constexpr uint16_t CLOCKLESS_BLOCK_SAMPLES = 256;
constexpr std::chrono::milliseconds LONGEST_CATCH_UP{40};
constexpr std::chrono::milliseconds SHORTEST_NAP{5};  // Waking up costs more than the block does.

// Shared with the device's thread, under g_Mutex.
struct Voice {
    std::span<const int16_t> ring;
    uint64_t taken = 0;
    PlayCursor cursor;
    bool playing = false;
    bool muted = false;
};

std::mutex g_Mutex;
Voice g_Voice;
SDL_AudioDeviceID g_Device = 0;
nanoseconds g_NextBlockTime{};  // The device's thread alone uses it.

void FillBlock(void*, uint8_t* stream, int bytes) {
    const std::span block(reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t));
    const std::lock_guard lock(g_Mutex);
    if (g_Voice.playing) {
        for (int16_t& sample : block) sample = g_Voice.ring[g_Voice.taken++ % g_Voice.ring.size()];
    }
    if (!g_Voice.playing || g_Voice.muted) std::ranges::fill(block, 0);
}

void FillBlockOnTime(void* context, uint8_t* stream, int bytes) {
    const nanoseconds now = Host_Now();
    g_NextBlockTime = std::max(g_NextBlockTime, now - LONGEST_CATCH_UP);
    if (g_NextBlockTime - now > SHORTEST_NAP) Host_Sleep(g_NextBlockTime - now);
    g_NextBlockTime += nanoseconds(std::chrono::seconds(CLOCKLESS_BLOCK_SAMPLES)) / HOST_SAMPLE_RATE;
    FillBlock(context, stream, bytes);
}

bool DriverHasClock() {
    const std::string_view driver = SDL_GetCurrentAudioDriver();
    return driver != "dummy" && driver != "disk";
}

uint64_t Position() {
    return g_Voice.playing ? g_Voice.cursor.Follow(Host_Now(), g_Voice.taken) : g_Voice.taken;
}

void MoveTo(uint64_t position) {
    g_Voice.taken = position;
    g_Voice.cursor.Restart(Host_Now(), position);
}

}  // namespace

bool Host_OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const bool hasClock = DriverHasClock();
    const SDL_AudioSpec format{.freq = HOST_SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = hasClock ? BLOCK_SAMPLES : CLOCKLESS_BLOCK_SAMPLES,
                               .callback = hasClock ? FillBlock : FillBlockOnTime};
    g_Device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    SDL_PauseAudioDevice(g_Device, false);
    return g_Device != 0;
}

void Host_CloseAudio() {
    if (SdlHost_IsAbandoned()) return;
    SDL_CloseAudioDevice(g_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Host_SetAudioRing(std::span<const int16_t> ring) {
    const std::lock_guard lock(g_Mutex);
    g_Voice = {.ring = ring, .muted = g_Voice.muted};
}

void Host_PlayAudio(bool playing) {
    const std::lock_guard lock(g_Mutex);
    if (playing == g_Voice.playing || g_Voice.ring.empty()) return;
    // The device plays all it has taken, and the gliding cursor lags behind that. So a stop moves the cursor
    // on to where the device stopped reading, and a resume goes on from there: from the cursor it would play
    // the lag twice.
    MoveTo(g_Voice.taken);
    g_Voice.playing = playing;
}

size_t Host_AudioCursor() {
    const std::lock_guard lock(g_Mutex);
    return g_Voice.ring.empty() ? 0 : Position() % g_Voice.ring.size();
}

void Host_SetAudioCursor(size_t sample) {
    const std::lock_guard lock(g_Mutex);
    MoveTo(sample);
}

std::unique_lock<std::mutex> Host_LockAudioRing() {
    return std::unique_lock(g_Mutex);
}

void SdlAudio_Mute(bool muted) {
    const std::lock_guard lock(g_Mutex);
    g_Voice.muted = muted;
}
