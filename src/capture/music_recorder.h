// The music recorder: the YM2149's registers as a YM6 file, or the mixed sound as a WAV file. It tells the
// user how it is doing in on-screen messages.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio/ym2149.h"
#include "capture/wav_writer.h"

enum class RecorderState {
    Waiting,  // for the chip to play something
    Recording,
    // The four ways to end. A recording can reach the last two before it is stopped.
    Saved,
    Canceled,  // stopped while it waited: there is no file
    CutShort,  // out of disk, memory or the format's 4 GB: the file is valid and holds what came before
    Failed,    // the file could not be created or completed
};

struct MusicRecorder {
    YmChip* chip = nullptr;  // null in a WAV recording
    RecorderState recState = RecorderState::Waiting;
    // A YM file is created at the end, under the next free name if this one has been taken by then.
    std::string fileName;

    std::optional<int> osdSlot;
    int lastSecond = -1;
    uint64_t samplesRecorded = 0;

    std::optional<WavWriter> wavFile;
    std::vector<YmRegisters> frameBuf;
};

inline std::optional<MusicRecorder> g_MusicRecorder;

// Records the chip's registers, or the sound when there is no chip. A WAV recording starts at once, or has
// failed already.
MusicRecorder MusicRecorder_Create(YmChip* chip, bool waitForChip);

// To be called for every emulated frame, after it has been mixed with SAMPLES_PER_FRAME samples.
void MusicRecorder_OnFrame(MusicRecorder& recorder, std::span<const int16_t> samples);

// Finishes the file, unless the recording has ended by itself, and says how it ended. fileName is final then.
RecorderState MusicRecorder_Stop(MusicRecorder& recorder);

// What the user is told of a recording that has ended.
std::string MusicRecorder_DescribeEnding(const MusicRecorder& recorder);
