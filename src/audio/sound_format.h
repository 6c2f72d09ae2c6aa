// The one format of all sound in the program: 16-bit mono, made a frame at a time.
#pragma once

constexpr int SOUND_RATE = 44100;
constexpr int SOUND_CHANNELS = 1;
constexpr int SOUND_BITS = 16;
constexpr int SOUND_SAMPLE_BYTES = SOUND_CHANNELS * SOUND_BITS / 8;

// An emulated frame at its true speed. 44100 / 881 gives 50.06 frames a second.
constexpr int SAMPLES_PER_FRAME = 881;
constexpr int MAX_FRAME_SAMPLES = 4096;
