// The host's sound device. It plays one ring of 16-bit mono samples round and round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

constexpr int HOST_SAMPLE_RATE = 44100;

bool Host_OpenAudio();
void Host_CloseAudio();

// Stops, and puts the cursor at the ring's start. An empty ring takes the previous one away.
void Host_SetAudioRing(std::span<const int16_t> ring);
void Host_PlayAudio(bool playing);

// In samples from the ring's start. The device has read everything behind the cursor.
size_t Host_AudioCursor();
void Host_SetAudioCursor(size_t sample);

// Keeps the device from reading the ring.
std::unique_lock<std::mutex> Host_LockAudioRing();
