/*
 * Records frames of sound to WAV and YM files in a scratch directory, then checks the files byte
 * by byte, the messages on the screen and the state that Stop returns. The fixture's helpers start
 * a recording, feed it frames and stop it. A WAV file is created at the start and grows with every
 * frame, while a YM recording is collected in memory and written at Stop, so the tests place their
 * simulated failures at different moments. The samples fed are kept in fed_ as the reference for
 * what a WAV must hold.
 */
#include "capture/music_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/format.h"
#include "platform/host/memory_host.h"
#include "support/allocations.h"
#include "support/shell.h"
#include "video/osd.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// 881 samples of two bytes.
constexpr int FRAME_BYTES = 1762;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A warning becomes a part of the output, and so fails the comparison.
std::string Sox(const std::string& arguments) {
    return OutputOf("sox " + arguments + " 2>&1");
}

std::vector<uint16_t> DrawMessages() {
    std::vector<uint16_t> pixels(SCREEN_PIXELS);
    Osd_Draw(pixels.data(), SCREEN_WIDTH);
    return pixels;
}

// Whether the screen looks as it does with these lines, which then stay on it.
bool Shows(std::initializer_list<const char*> lines) {
    const std::vector<uint16_t> shown = DrawMessages();
    Osd_Clear();
    // Without an expiry the lines cannot vanish before they are drawn for the comparison.
    for (const char* line : lines) Osd_Add(line, OSD_NO_EXPIRY, false);
    return shown == DrawMessages();
}

class Recorder : public testing::Test {
protected:
    // By the time this body runs, startDirectory_ has already been initialised with the directory
    // that the destructor returns to.
    Recorder() {
        MemoryHost_Reset();
        Osd_Clear();
        fs::current_path(Host_HomeDirectory());
        fs::create_directory("sound");
    }

    ~Recorder() override { fs::current_path(startDirectory_); }

    void StartWav() { recorder_ = MusicRecorder_Create(nullptr, true); }
    void StartYm() { recorder_ = MusicRecorder_Create(&chip_, true); }
    RecorderState Stop() { return MusicRecorder_Stop(recorder_); }

    void YmFrame(const std::vector<YmWrite>& log = {}) {
        // The empty mix asks for no samples, so this just applies the writes. The recorder then
        // gets silence as samples, and whatever a YM file holds must come from the chip.
        Ym_Render(chip_, log, {});
        MusicRecorder_OnFrame(recorder_, std::array<int16_t, SAMPLES_PER_FRAME>{});
    }

    void StartYmWithANote() {
        StartYm();
        YmFrame({{0, YM_MIXER, 0x3E}, {0, YM_LEVEL_A, 15}});
    }

    void WavFrames(int frames) {
        std::array<int16_t, SAMPLES_PER_FRAME> samples;
        for (int frame = 0; frame < frames; ++frame) {
            for (int16_t& sample : samples) {
                // fed_ grows by two bytes a sample, so the values climb by 1542 and wrap at 16
                // bits: 0, 1542, 3084 and so on. A lost or repeated sample would break the
                // sequence.
                sample = static_cast<int16_t>(fed_.size() * 771);
                fed_ += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
            }
            MusicRecorder_OnFrame(recorder_, samples);
        }
    }

    void ExpectWavOf(int frames) const {
        const std::string name = "sound/song_000.wav";
        EXPECT_EQ(fs::file_size(name), 44 + frames * FRAME_BYTES);
        EXPECT_EQ(Sox("--info -s " + name), Format("%d\n", frames * SAMPLES_PER_FRAME));
        // Were the file in any other format, sox would convert the samples.
        EXPECT_TRUE(Sox(name + " -t raw -r 44100 -c 1 -b 16 -e signed -L -") ==
                    fed_.substr(0, frames * FRAME_BYTES));
    }

    const fs::path startDirectory_ = fs::current_path();
    YmChip chip_ = Ym_Init(YM_MASTER_CLOCK, YM_CHIP_DIVIDER, SOUND_RATE);
    MusicRecorder recorder_;
    std::string fed_;
};

TEST_F(Recorder, AWavHoldsEverySampleAndTheScreenShowsTheTime) {
    // Numbers are counted for each kind of file, so this one does not take 000 from the WAV.
    std::ofstream("sound/song_000.ym") << "another kind";
    StartWav();
    WavFrames(51);
    EXPECT_TRUE(Shows({"Recording WAV file. (0:00)"}));
    // The 52nd frame turns the clock. 50 frames hold 44050 samples, still short of a second, and
    // 51 hold 44931.
    WavFrames(1);
    EXPECT_TRUE(Shows({"Recording WAV file. (0:01)"}));

    EXPECT_EQ(Stop(), RecorderState::Saved);
    EXPECT_TRUE(Shows({"Sound\\song_000.wav is saved."}));
    ExpectWavOf(52);
    // 52 frames are 0x165E8 bytes. sox does not look at the first size, nor at the bytes per second.
    EXPECT_EQ(
        Contents("sound/song_000.wav").substr(0, 44),
        "RIFF\x0C\x66\x01\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\x01\0\2\0\x10\0data\xE8\x65\x01\0"s);
}

TEST_F(Recorder, AYmFileStartsWithTheFirstNoteAndHasThisLayout) {
    StartYm();
    // Neither of the first two frames is a note: the second opens the tone of channel B in the
    // mixer, but at level 0. The recording starts with the third, which has both the open tone and
    // a level.
    YmFrame({{0, YM_LEVEL_B, 0x10}, {0, YM_ENV_SHAPE, 8}});
    YmFrame({{0, YM_LEVEL_B, 0}, {0, YM_MIXER, 0xFD}});
    EXPECT_TRUE(Shows({"Waiting for YM Chip access..."}));

    YmFrame({{0, YM_LEVEL_B, 0x10}, {0, YM_TONE_FINE_A, 0x41}});
    YmFrame({{0, YM_ENV_SHAPE, 10}, {0, YM_TONE_FINE_A, 0x42}, {0, YM_ENV_COARSE, 0x43}, {0, 14, 7}});
    YmFrame({{0, YM_LEVEL_B, 0}});
    EXPECT_TRUE(Shows({"Recording YM file. (0:00)"}));
    EXPECT_EQ(Stop(), RecorderState::Saved);

    const std::string header = "YM6!LeOnArD!\0\0\0\3\0\0\0\1\0\0\0\x1E\x84\x80\0\x32\0\0\0\0\0\0"s;
    const std::string texts = "Sound\\song_000.ym\0Unknown.\0Generated with Vexil\0"s;
    const std::string empty(3, '\0');
    // One string for each register, with a byte for each of the three recorded frames. The write
    // to register 14 leaves its plane at zero.
    std::vector<std::string> planes(16, empty);
    planes[0] = "\x41\x42\x42";
    planes[7] = "\xFD\xFD\xFD";
    planes[9] = "\x10\x10\0"s;
    planes[12] = "\0\x43\x43"s;
    // 0xFF marks a frame in which the shape was not written, so that a player does not restart the
    // envelope. The shape 8 from the waiting time is not carried over.
    planes[13] = "\xFF\x0A\xFF";
    std::string expected = header + texts;
    for (const std::string& plane : planes) expected += plane;
    EXPECT_EQ(Contents("sound/song_000.ym"), expected + "End!");
}

TEST_F(Recorder, AYmRecordingOfSilenceIsCanceled) {
    StartYm();
    YmFrame();
    EXPECT_EQ(Stop(), RecorderState::Canceled);
    EXPECT_TRUE(Shows({"Recording canceled."}));
    EXPECT_TRUE(fs::is_empty("sound"));
}

TEST_F(Recorder, NoFileIsOverwrittenNotEvenOneThatAppearsMeanwhile) {
    // A link that leads nowhere does not exist when followed, yet its name is taken.
    fs::create_symlink("nowhere", "sound/song_000.ym");
    StartYmWithANote();
    EXPECT_EQ(recorder_.fileName, "Sound\\song_001.ym");
    // Takes the chosen name while the recording runs. Stop must move on to the next number and
    // also put the new name into the file's text.
    std::ofstream("sound/song_001.ym") << "precious";

    EXPECT_EQ(Stop(), RecorderState::Saved);
    EXPECT_EQ(recorder_.fileName, "Sound\\song_002.ym");
    EXPECT_EQ(Contents("sound/song_001.ym"), "precious");
    EXPECT_THAT(Contents("sound/song_002.ym"), testing::HasSubstr("song_002.ym"));
}

TEST_F(Recorder, AFileThatCannotBeMadeIsAFailureAndLeavesNothing) {
    for (const HostCall call : {HostCall::FileCreate, HostCall::FileWrite}) {
        MemoryHost_Fail(call, 1);
        // The WAV's header is written at the start, so both failures show at once, and later
        // frames must leave the state as it is.
        StartWav();
        EXPECT_EQ(recorder_.recState, RecorderState::Failed);
        WavFrames(1);
        EXPECT_EQ(Stop(), RecorderState::Failed);
        EXPECT_TRUE(Shows({"ERROR: Unable to create Sound\\song_000.wav !"}));
        Osd_Clear();
    }
    for (const HostCall call : {HostCall::FileCreate, HostCall::FileWrite, HostCall::FileClose}) {
        StartYmWithANote();
        // Set only after the start, because a YM recording first touches the disk at Stop.
        MemoryHost_Fail(call, 1, call == HostCall::FileWrite ? 5 : 0);
        EXPECT_EQ(Stop(), RecorderState::Failed);
    }
    EXPECT_TRUE(fs::is_empty("sound"));

    StartWav();
    MemoryHost_Fail(HostCall::FileClose, 1);
    EXPECT_EQ(Stop(), RecorderState::Failed);
}

TEST_F(Recorder, AFullDiskEndsAWavWithItsWholeFrames) {
    // Room for three whole frames and 501 bytes of a fourth. The odd count even splits a sample,
    // and all of that remainder has to go.
    MemoryHost_LimitFileSize(44 + 3 * FRAME_BYTES + 501);
    StartWav();
    WavFrames(6);
    EXPECT_TRUE(Shows({"Sound\\song_000.wav was cut short."}));
    ExpectWavOf(3);
    EXPECT_EQ(Stop(), RecorderState::CutShort);
}

TEST_F(Recorder, TheFormatsLimitEndsAWavToo) {
    static_assert(44 + 2 * uint64_t{WAV_MAX_SAMPLES} == 0xFFFFFFFE);
    StartWav();
    // Frees the name for a writer with a limit of two frames, as reaching the real limit would
    // take a file of 4 GB.
    fs::remove("sound/song_000.wav");
    recorder_.wavFile = WavWriter::Create(recorder_.fileName, 2 * SAMPLES_PER_FRAME);
    WavFrames(4);
    EXPECT_EQ(Stop(), RecorderState::CutShort);
    ExpectWavOf(2);
}

TEST_F(Recorder, AYmRecordingThatRunsOutOfMemoryKeepsWhatItHas) {
    // 0x40000 bytes hold 18724 frames of 14 registers, which is the 0x4924 expected in the file's
    // header.
    constexpr int FRAMES = 0x40000 / 14;
    StartYmWithANote();
    for (int frame = 1; frame < FRAMES + 10; ++frame) {
        // Holds for one frame at a time, so the buffer cannot grow in any of them and the last ten
        // frames find no room.
        const AllocationLimit limit(0x4000);
        YmFrame({{0, YM_TONE_FINE_B, static_cast<uint8_t>(frame)}});
    }

    EXPECT_TRUE(Shows({"Sound\\song_000.ym was cut short.", "MEMORY ALLOC Error !!!"}));
    EXPECT_EQ(Stop(), RecorderState::CutShort);
    const std::string file = Contents("sound/song_000.ym");
    // 82 bytes of header and texts, 16 planes and the four bytes of the end mark. Memory holds 14
    // registers a frame, but the file has 16.
    ASSERT_EQ(file.size(), 86 + 16 * FRAMES);
    EXPECT_EQ(file.substr(12, 4), "\0\0\x49\x24"s);
    for (int frame = 0; frame < FRAMES; ++frame) {
        ASSERT_EQ(file[82 + 2 * FRAMES + frame], static_cast<char>(frame));
    }
}

}  // namespace
