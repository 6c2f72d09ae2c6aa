/*
 * Stands in for a sound device without playing anything: the cursor moves only when time is
 * reported or samples are requested. MemoryAudio_Elapse adds the time to a debt and pays it off in
 * samples through MemoryHost_PlaySamples, which hands them to the sink and moves the cursor round
 * the ring. The state is one object that all functions share.
 */
#include "platform/host/audio.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/host/memory/parts.h"

namespace {

using Samples = std::chrono::duration<int64_t, std::ratio<1, HOST_SAMPLE_RATE>>;

struct MemoryAudio {
    // Only a view: the samples must outlive their use here.
    std::span<const int16_t> ring;
    size_t cursor = 0;
    bool playing = false;
    bool stalled = false;
    std::common_type_t<Samples, std::chrono::nanoseconds> owed{};  // Time that the cursor has yet to cover.
    std::vector<int> steps;
    size_t nextStep = 0;
    std::function<void(std::span<const int16_t>)> sink;
};

// Never destroyed, because a sound buffer among the program's globals may outlive this file's.
MemoryAudio& Audio() {
    static MemoryAudio& audio = *std::make_unique<MemoryAudio>().release();
    return audio;
}

void PayOff(Samples samples) {
    Audio().owed -= samples;
    MemoryHost_PlaySamples(samples.count());
}

}  // namespace

bool Host_OpenAudio() {
    return Host_Allows(HostCall::SoundCreate);
}

void Host_CloseAudio() {
    Audio().playing = false;
}

void Host_SetAudioRing(std::span<const int16_t> ring) {
    Audio().ring = ring;
    Audio().cursor = 0;
    Audio().playing = false;
}

void Host_PlayAudio(bool playing) {
    // An empty ring never plays, which spares MemoryHost_PlaySamples a remainder by zero.
    Audio().playing = playing && !Audio().ring.empty();
}

size_t Host_AudioCursor() {
    return Audio().cursor;
}

void Host_SetAudioCursor(size_t sample) {
    Audio().cursor = sample;
}

std::unique_lock<std::mutex> Host_LockAudioRing() {
    // This lock holds no mutex. The ring is read only within MemoryHost_PlaySamples, on its
    // caller's thread.
    return {};
}

void MemoryHost_SetSoundSink(std::function<void(std::span<const int16_t>)> sink) {
    Audio().sink = std::move(sink);
}

void MemoryHost_SetCursorSteps(std::vector<int> steps) {
    Audio().steps = std::move(steps);
    Audio().nextStep = 0;
}

void MemoryHost_StallCursor(bool stalled) {
    Audio().stalled = stalled;
}

void MemoryHost_PlaySamples(size_t count) {
    MemoryAudio& audio = Audio();
    while (audio.playing && count > 0) {
        // A run ends at the ring's end. With 1000 samples, the cursor at 900 and a count of 250,
        // the sink gets 100 and then 150.
        const std::span run =
            audio.ring.subspan(audio.cursor, std::min(count, audio.ring.size() - audio.cursor));
        if (audio.sink) audio.sink(run);
        audio.cursor = (audio.cursor + run.size()) % audio.ring.size();
        count -= run.size();
    }
}

bool MemoryHost_IsPlaying() {
    return Audio().playing;
}

void MemoryAudio_Elapse(std::chrono::nanoseconds duration) {
    MemoryAudio& audio = Audio();
    // Time that passes while stopped or stalled is dropped, not owed.
    if (!audio.playing || audio.stalled) return;

    audio.owed += duration;
    // A millisecond is 44.1 samples: 44 are played and 0.1 stays owed, so ten of them make exactly
    // 441.
    if (audio.steps.empty()) return PayOff(std::chrono::floor<Samples>(audio.owed));
    // The cursor jumps by whole steps. With steps of 100 and 300 and 250 owed, it moves 100 and
    // waits with 150 left. Steps that are all zero would never end the loop.
    while (audio.owed >= Samples(audio.steps[audio.nextStep])) {
        PayOff(Samples(audio.steps[audio.nextStep]));
        audio.nextStep = (audio.nextStep + 1) % audio.steps.size();
    }
}

void MemoryAudio_Reset() {
    Audio() = {};
}
