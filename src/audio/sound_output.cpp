#include "audio/sound_output.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "audio/sound_format.h"
#include "platform/clock.h"
#include "platform/direct_sound.h"
#include "platform/gui/message_box.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr int SOUND_BUFFER_BYTES = 8192;
constexpr int SOUND_BUFFER_SAMPLES = SOUND_BUFFER_BYTES / SOUND_SAMPLE_BYTES;
constexpr WAVEFORMATEX OUTPUT_FORMAT = {SOUND_CHANNELS, SOUND_RATE, SOUND_BITS};

constexpr uint32_t NAP_MS = 1;
// A frame's room comes free in 20 ms. The rest allows for a device that is slow to wake.
constexpr milliseconds WAIT_LIMIT(250);

std::unique_ptr<IDirectSound> g_DirectSound;
std::unique_ptr<IDirectSoundBuffer> g_DSPrimary;
std::unique_ptr<IDirectSoundBuffer> g_DSBuffer;  // null when there is no sound
bool g_Playing = false;

// Byte offsets into the buffer.
int g_DSWritePos = 0;
std::optional<uint32_t> g_DSPlayLast;

// Between two writes the room can only grow. When it shrinks, the cursor has overtaken the write position.
int g_LastRoom = 0;
bool g_Stalled = false;

nanoseconds g_ClockDue{};

constexpr int Wrap(int offset) {
    return (offset + SOUND_BUFFER_BYTES) % SOUND_BUFFER_BYTES;
}

constexpr nanoseconds PlayTime(int samples) {
    return nanoseconds(std::chrono::seconds(samples)) / SOUND_RATE;
}

// Null when all went well, else what to tell the user.
const char* OpenDevice(HWND window) {
    g_DirectSound = DirectSoundCreate();
    if (!g_DirectSound) return "Unable to create Direct Sound device.";
    if (!g_DirectSound->SetCooperativeLevel(window)) return "Unable to set cooperative level.";
    g_DSPrimary = g_DirectSound->CreateSoundBuffer();
    if (!g_DSPrimary) return "Unable to create primary audio buffer.";
    if (!g_DSPrimary->SetFormat(OUTPUT_FORMAT)) return "Unable to set primary audio buffer format.";
    g_DSBuffer = g_DirectSound->CreateSoundBuffer(SOUND_BUFFER_BYTES, OUTPUT_FORMAT);
    if (!g_DSBuffer) return "Unable to create secondary audio buffer.";
    return nullptr;
}

int PlayCursor() {
    return g_DSBuffer->GetCurrentPosition().value_or(0);
}

// Equal positions count as an empty buffer, which is why a write never fills it to the last sample.
int Sound_FreeSamples() {
    return SOUND_BUFFER_SAMPLES - Wrap(g_DSWritePos - PlayCursor()) / SOUND_SAMPLE_BYTES;
}

// After an underrun the buffer holds only what has been heard already, and must not play it again.
int WatchRoom() {
    int room = Sound_FreeSamples();
    if (room < g_LastRoom) {
        Sound_ClearBuffer();
        room = SOUND_BUFFER_SAMPLES;
    }
    g_LastRoom = room;
    return room;
}

// False when the cursor is stuck. It gets no second wait until it has moved.
bool WaitForRoom(int count) {
    if (g_Stalled && Sound_FreeSamples() == g_LastRoom) return false;

    const nanoseconds limit = QueryPerformanceCounter() + WAIT_LIMIT;
    while (WatchRoom() <= count && QueryPerformanceCounter() < limit) Sleep(NAP_MS);
    g_Stalled = g_LastRoom <= count;
    return !g_Stalled;
}

// Like the device's buffer, the clock lets late frames catch up, but by no more than the buffer's length.
void WaitForClock(int count) {
    const nanoseconds now = QueryPerformanceCounter();
    g_ClockDue = std::max(g_ClockDue, now - PlayTime(SOUND_BUFFER_SAMPLES)) + PlayTime(count);
    if (g_ClockDue > now) Sleep(std::chrono::ceil<milliseconds>(g_ClockDue - now).count());
}

// A write that does not wait replaces what has just been played, and so keeps its distance from the cursor.
// If the cursor has caught up all the same, the write falls in right behind it, as far ahead as can be.
void MakeRoom(int count) {
    if (Sound_FreeSamples() <= count) g_DSWritePos = Wrap(PlayCursor() - (count + 1) * SOUND_SAMPLE_BYTES);
}

// A lost buffer's cursor stands still, so this cannot wait until there is room to write.
void RestoreIfLost() {
    if (g_DSBuffer->Lock(0, 0).result == DSResult::BufferLost && g_DSBuffer->Restore()) g_DSBuffer->Play();
}

bool CopyToBuffer(std::span<const std::byte> bytes) {
    const SoundLock lock = g_DSBuffer->Lock(g_DSWritePos, bytes.size());
    if (lock.result != DSResult::Ok) return false;
    std::ranges::copy(bytes.first(lock.first.size()), lock.first.begin());
    std::ranges::copy(bytes.subspan(lock.first.size()), lock.second.begin());
    g_DSWritePos = Wrap(g_DSWritePos + bytes.size());
    return true;
}

void WritePaced(std::span<const int16_t> samples) {
    const int count = samples.size();
    g_DSPlayLast.reset();
    if (WaitForRoom(count) && CopyToBuffer(std::as_bytes(samples))) {
        g_LastRoom -= count;
    } else {
        WaitForClock(count);
    }
}

void WriteUnpaced(std::span<const int16_t> samples) {
    g_LastRoom = 0;
    MakeRoom(samples.size());
    CopyToBuffer(std::as_bytes(samples));
}

}  // namespace

bool Sound_Init(HWND window) {
    if (const char* failure = OpenDevice(window)) {
        Sound_Shutdown();
        MessageBox(window, failure, "Audio Error");
        return true;
    }
    g_DSBuffer->SetCurrentPosition(0);
    Sound_ClearBuffer();
    g_DSBuffer->Play();
    g_Playing = true;
    return true;
}

void Sound_Shutdown() {
    g_DSBuffer.reset();
    g_DSPrimary.reset();
    g_DirectSound.reset();
    g_DSPlayLast.reset();
    g_ClockDue = {};
}

int Sound_SamplesPlayed() {
    if (!g_DSBuffer) return SAMPLES_PER_FRAME;
    const std::optional<uint32_t> before = std::exchange(g_DSPlayLast, g_DSBuffer->GetCurrentPosition());
    return before && g_DSPlayLast ? Wrap(*g_DSPlayLast - *before) / SOUND_SAMPLE_BYTES : 0;
}

void Sound_Write(std::span<const int16_t> samples, bool wait) {
    if (!g_DSBuffer) {
        if (wait) WaitForClock(samples.size());
        return;
    }
    // The debugger's single step ends frames while the buffer stands still.
    if (!g_Playing) return;

    RestoreIfLost();
    if (wait) {
        WritePaced(samples);
    } else {
        WriteUnpaced(samples);
    }
}

void Sound_Stop() {
    if (!g_DSBuffer) return;
    g_DSBuffer->Stop();
    g_Playing = false;
}

void Sound_Resume() {
    if (!g_DSBuffer) return;
    if (g_Playing) Sound_ClearBuffer();
    g_DSPlayLast = g_DSBuffer->GetCurrentPosition();
    g_DSBuffer->Play();
    g_Playing = true;
}

void Sound_ClearBuffer() {
    if (!g_DSBuffer) return;
    g_DSWritePos = PlayCursor();
    g_LastRoom = 0;
    g_Stalled = false;

    const SoundLock lock = g_DSBuffer->Lock(0, SOUND_BUFFER_BYTES);
    std::ranges::fill(lock.first, std::byte{});
    std::ranges::fill(lock.second, std::byte{});
}
