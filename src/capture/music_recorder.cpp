/*
 * Records sound frame by frame, as chip registers for a YM file when recorder.chip is set and
 * otherwise as samples for a WAV file. MusicRecorder_Create starts at once or waits for the chip
 * to sound, MusicRecorder_OnFrame adds a frame, and MusicRecorder_Stop ends what is still running.
 * YM frames collect in memory and are written at the end, while the WAV file is created at the
 * start. Endings go through End, which swaps the status line for a notice.
 */
#include "capture/music_recorder.h"

#include <new>

#include "capture/file_names.h"
#include "capture/ym6_writer.h"
#include "platform/files.h"
#include "platform/format.h"
#include "video/osd.h"

namespace {

constexpr size_t RECORDER_GROW_BYTES = 0x40000;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int32_t CANCEL_NOTICE_MS = 1000;
constexpr int32_t NOTICE_MS = 2000;

constexpr uint8_t MIXER_ALL_OFF = 0x3F;

std::string MusicRecorder_MakeFileName(const char* extension) {
    return Capture_FirstFreeName("Sound\\song_", extension);
}

void RemoveStatus(MusicRecorder& recorder) {
    if (recorder.osdSlot) Osd_Remove(*recorder.osdSlot);
    recorder.osdSlot.reset();
}

void ShowStatus(MusicRecorder& recorder, std::string_view text) {
    RemoveStatus(recorder);
    recorder.osdSlot = Osd_Add(text, OSD_NO_EXPIRY, true);
}

// Needs the status slot that MusicRecorder_Start sets up. The text changes only with the second:
// 125 gives 2:05.
void ShowElapsedTime(MusicRecorder& recorder) {
    const int second = recorder.samplesRecorded / SOUND_RATE;
    if (second == recorder.lastSecond) return;
    recorder.lastSecond = second;
    Osd_SetText(*recorder.osdSlot, Format("Recording %s file. (%d:%02d)", recorder.chip ? "YM" : "WAV",
                                          second / SECONDS_PER_MINUTE, second % SECONDS_PER_MINUTE));
}

void End(MusicRecorder& recorder, RecorderState ending) {
    RemoveStatus(recorder);
    // The state must be set first, because MusicRecorder_DescribeEnding chooses its text by it.
    recorder.recState = ending;

    const bool isError = ending == RecorderState::CutShort || ending == RecorderState::Failed;
    Osd_Add(MusicRecorder_DescribeEnding(recorder),
            ending == RecorderState::Canceled ? CANCEL_NOTICE_MS : NOTICE_MS, isError);
}

bool WriteYmFile(MusicRecorder& recorder) {
    // The name was chosen when the recorder was created, but the recorder has made no file under
    // it yet, so another may have taken it.
    if (File_Exists(recorder.fileName)) recorder.fileName = MusicRecorder_MakeFileName(".ym");
    const std::vector<YmRegisters> frames = std::move(recorder.frameBuf);
    return Ym6_WriteFile(recorder.fileName, frames);
}

void FinishFile(MusicRecorder& recorder, RecorderState ending) {
    const bool written = recorder.chip ? WriteYmFile(recorder) : recorder.wavFile->Finish();
    // A file that cannot be completed counts as Failed, whatever ending was meant.
    End(recorder, written ? ending : RecorderState::Failed);
}

void MusicRecorder_Start(MusicRecorder& recorder) {
    // Replaces the waiting notice, if there is one, and gives ShowElapsedTime a slot to write
    // into.
    ShowStatus(recorder, "");
    recorder.recState = RecorderState::Recording;
    if (recorder.chip) return;

    recorder.wavFile = WavWriter::Create(recorder.fileName);
    if (!recorder.wavFile) End(recorder, RecorderState::Failed);
}

// With every source off in the mixer the chip counts as silent even if the levels change. A level
// that uses the envelope has bit 4 set and so is not 0.
bool IsSilent(const YmRegisters& regs) {
    return (regs[YM_MIXER] & MIXER_ALL_OFF) == MIXER_ALL_OFF ||
           (regs[YM_LEVEL_A] | regs[YM_LEVEL_B] | regs[YM_LEVEL_C]) == 0;
}

bool StoreRegisters(MusicRecorder& recorder) {
    std::vector<YmRegisters>& frames = recorder.frameBuf;
    try {
        if (frames.size() == frames.capacity()) {
            // Growing by 262144 / 14 = 18724 frames here leaves room for push_back below, so
            // memory can only run out inside the try.
            frames.reserve(frames.size() + RECORDER_GROW_BYTES / sizeof(YmRegisters));
        }
    } catch (const std::bad_alloc&) {
        Osd_Add("MEMORY ALLOC Error !!!", NOTICE_MS, true);
        return false;
    }

    YmSnapshot snapshot = Ym_Snapshot(*recorder.chip);
    // The old value would look like a fresh write, which restarts the envelope.
    if (!snapshot.r13Written) snapshot.regs[YM_ENV_SHAPE] = YM6_SHAPE_NOT_WRITTEN;
    frames.push_back(snapshot.regs);
    return true;
}

// A restart of the envelope belongs to its own frame, so those of frames that are not recorded are forgotten.
void SkipFrame(YmChip& chip) {
    Ym_Snapshot(chip);
}

}  // namespace

MusicRecorder MusicRecorder_Create(YmChip* chip, bool waitForChip) {
    MusicRecorder recorder{.chip = chip, .fileName = MusicRecorder_MakeFileName(chip ? ".ym" : ".wav")};
    if (chip && waitForChip) {
        SkipFrame(*chip);
        ShowStatus(recorder, "Waiting for YM Chip access...");
    } else {
        MusicRecorder_Start(recorder);
    }
    return recorder;
}

void MusicRecorder_OnFrame(MusicRecorder& recorder, std::span<const int16_t> samples) {
    if (recorder.recState == RecorderState::Waiting) {
        if (IsSilent(recorder.chip->regs)) return SkipFrame(*recorder.chip);
        // The frame that ends the wait is recorded too, so the first sound is not lost.
        MusicRecorder_Start(recorder);
    }
    if (recorder.recState != RecorderState::Recording) return;

    const bool stored = recorder.chip ? StoreRegisters(recorder) : recorder.wavFile->Append(samples);
    if (!stored) return FinishFile(recorder, RecorderState::CutShort);
    ShowElapsedTime(recorder);
    // For a YM file the samples serve only as this clock.
    recorder.samplesRecorded += samples.size();
}

RecorderState MusicRecorder_Stop(MusicRecorder& recorder) {
    // End leaves the Waiting state, so the next test cannot match as well. A recording that has
    // already ended keeps its ending.
    if (recorder.recState == RecorderState::Waiting) End(recorder, RecorderState::Canceled);
    if (recorder.recState == RecorderState::Recording) FinishFile(recorder, RecorderState::Saved);
    return recorder.recState;
}

std::string MusicRecorder_DescribeEnding(const MusicRecorder& recorder) {
    const char* name = recorder.fileName.c_str();
    switch (recorder.recState) {
        case RecorderState::Saved: return Format("%s is saved.", name);
        case RecorderState::Canceled: return "Recording canceled.";
        case RecorderState::CutShort: return Format("%s was cut short.", name);
        default: return Capture_DescribeFailure(recorder.fileName);
    }
}
