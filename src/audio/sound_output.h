// Sound output: each frame's samples go into a looping DirectSound buffer, behind its play cursor. Without a
// device everything here is harmless, and the emulation runs silently at the same speed.
#pragma once

#include <cstdint>
#include <span>

#include "platform/handles.h"

// Reports a failure in a message box and goes on without sound, so the result is always true.
bool Sound_Init(HWND window);
void Sound_Shutdown();

// What the device has played since the previous call: 0 to MAX_FRAME_SAMPLES - 1. A frame that is not paced
// by the sound gets this many samples.
int Sound_SamplesPlayed();

// Takes at most a frame's SAMPLES_PER_FRAME when it waits. That wait is what paces the emulation: it lasts
// until the device has room, or, when the device is missing or stuck, for as long as the samples would play.
void Sound_Write(std::span<const int16_t> samples, bool wait);

// What was queued at a stop is played after the resume; what is written in between is dropped. A resume
// without a stop means that the frames have paused or are about to, and clears the buffer.
void Sound_Stop();
void Sound_Resume();

// Silences what is queued. The buffer loops, so call this when frames stop coming while it plays, as they do
// when the window becomes inactive. Nothing is needed when they come again.
void Sound_ClearBuffer();
