// The frame mixer: the YM2149, the drive noise and the DMA sound, filtered and clamped to 16 bits.
#pragma once

#include <cstdint>
#include <span>

#include "audio/sound_format.h"

// Settings: a source is heard when its switch is not 0.
inline int32_t g_YMSound = 1;
inline int32_t g_bDACSound = 1;
inline int32_t g_DiskSound = 1;

inline bool g_LowPassEnabled = true;

// Ends the frame for every source: makes count samples of it, 0 to MAX_FRAME_SAMPLES, and empties the
// YM2149's log. Call it exactly once for every frame, also with a count of 0, so that no write is lost.
void Sound_MixFrame(int count);

// Stretches the mixed frame to count samples; nothing happens when it has that many. While a recording runs,
// a frame is mixed for the recorder's SAMPLES_PER_FRAME and then brought to the device's count with this.
void Sound_ResampleFrame(int count);

// The frame that was mixed last, which may have no samples.
std::span<const int16_t> Sound_FrameSamples();

// The last frame that had samples. A host that runs faster than the sound device mixes most frames with none,
// and the oscilloscope would then show nothing on those.
std::span<const int16_t> Sound_LastMixedSamples();
