// DirectSound: one looping buffer of 16-bit mono samples, and its play cursor. Positions are in bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/handles.h"

enum class DSResult { Ok, BufferLost, Failed };

struct WAVEFORMATEX {
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;
};

// A range of the buffer, for as long as this lives. The device waits meanwhile, so keep it short.
struct SoundLock {
    DSResult result = DSResult::Failed;
    std::span<std::byte> first;
    std::span<std::byte> second;  // What wraps around the buffer's end.
    std::unique_lock<std::mutex> guard;
};

class IDirectSoundBuffer {
public:
    // The primary buffer has no bytes.
    explicit IDirectSoundBuffer(size_t bytes);
    IDirectSoundBuffer(const IDirectSoundBuffer&) = delete;
    IDirectSoundBuffer& operator=(const IDirectSoundBuffer&) = delete;
    ~IDirectSoundBuffer();

    // Sets the output format, through the primary buffer.
    bool SetFormat(const WAVEFORMATEX& format);

    [[nodiscard]] SoundLock Lock(size_t offset, size_t bytes);
    // Makes a lost buffer usable again. It is stopped then.
    bool Restore();

    // Plays in a loop, from the play cursor on.
    void Play();
    void Stop();
    void SetCurrentPosition(size_t offset);
    // The play cursor: everything behind it may be overwritten. Empty on failure.
    std::optional<uint32_t> GetCurrentPosition();

private:
    std::vector<int16_t> samples_;
    bool lost_ = false;
};

class IDirectSound {
public:
    IDirectSound() = default;
    IDirectSound(const IDirectSound&) = delete;
    IDirectSound& operator=(const IDirectSound&) = delete;
    ~IDirectSound();

    // Exclusive.
    bool SetCooperativeLevel(HWND window);

    // The primary buffer, which only sets the output format; null on failure.
    std::unique_ptr<IDirectSoundBuffer> CreateSoundBuffer();
    // The secondary buffer, silent and stopped; null on failure.
    std::unique_ptr<IDirectSoundBuffer> CreateSoundBuffer(size_t bytes, const WAVEFORMATEX& format);
};

// The default device; null when there is none.
std::unique_ptr<IDirectSound> DirectSoundCreate();
