// The demo ROM as the headless tool runs it. README.md beside this file says what lies where.

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstring>
#include <fstream>
#include <numbers>
#include <span>

#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "machine/reset.h"
#include "platform/format.h"
#include "platform/host/memory_host.h"
#include "support/shell.h"
#include "support/test_machine.h"

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr int FRAME_SAMPLES = 881;
constexpr double SAMPLE_RATE = 44100;
constexpr int LOADED_FRAME = 200;

// Colours are three 4-bit levels.
constexpr int SUN = 0xEE6;
constexpr int POINTER = 0xEEE;
constexpr int PANEL = 0x004;
constexpr int LAMP_ON = 0xCCE;

struct Outcome {
    int Colour(int x, int y) const {
        const auto level = [&](int channel) {
            return static_cast<uint8_t>(picture.at(3 * (y * WIDTH + x) + channel)) >> 4;
        };
        return level(0) << 8 | level(1) << 4 | level(2);
    }

    // Empty, and the test fails, if the recording is shorter.
    std::span<const int16_t> Frames(int first, int count) const {
        const size_t end = static_cast<size_t>(first + count) * FRAME_SAMPLES;
        if (end > sound.size()) {
            ADD_FAILURE() << "the recording has " << sound.size() << " samples, not " << end;
            return {};
        }
        return std::span(sound).subspan(first * FRAME_SAMPLES, count * FRAME_SAMPLES);
    }

    // In the ST's pixels. The arrow's first white one lies right of and below its tip.
    std::pair<int, int> PointerTip() const {
        for (int at = 0; at < WIDTH * HEIGHT; ++at) {
            const int x = at % WIDTH;
            const int y = at / WIDTH;
            if (Colour(x, y) == POINTER) return {(x - 80) / 2 - 1, (y - 100) / 2 - 1};
        }
        return {-1, -1};
    }

    int KeyLamps() const {
        int code = 0;
        for (int lamp = 0; lamp < 7; ++lamp) code = code << 1 | (Colour(214 + 16 * lamp, 542) == LAMP_ON);
        return code;
    }

    std::string picture;
    std::vector<int16_t> sound;
};

Outcome RunDemo(const std::string& disk, int frames, const std::string& script = "") {
    const std::string folder = Host_HomeDirectory();
    std::ofstream(folder + "/input") << script;
    const std::string enter = "cd '" + folder + "' && ";
    OutputOf(enter +
             Format("'%s' --tos '%s/vexil.img' --frames %d --input input --shot out.ppm --wav out.wav",
                    HEADLESS, DEMO_DIR, frames) +
             (disk.empty() ? "" : Format(" --disk '%s/%s'", DEMO_DIR, disk.c_str())));

    Outcome outcome{.picture = OutputOf(enter + "convert out.ppm -depth 8 rgb:-")};
    const std::string samples = OutputOf(enter + "sox out.wav -t s16 -");
    outcome.sound.resize(samples.size() / sizeof(int16_t));
    std::memcpy(outcome.sound.data(), samples.data(), samples.size());
    return outcome;
}

double Amplitude(std::span<const int16_t> samples, double hertz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum +=
            std::polar(1.0, 2 * std::numbers::pi * hertz * i / SAMPLE_RATE) * static_cast<double>(samples[i]);
    }
    return 2 * std::abs(sum) / samples.size();
}

double StrongestFrequency(std::span<const int16_t> samples, int lowest, int highest) {
    std::vector<double> amplitudes;
    for (int hertz = lowest; hertz <= highest; ++hertz) amplitudes.push_back(Amplitude(samples, hertz));
    return lowest + (std::ranges::max_element(amplitudes) - amplitudes.begin());
}

TEST(Demo, IsTheSameFromBothDiskFormats) {
    const Outcome raw = RunDemo("vexil.st", LOADED_FRAME);
    const Outcome packed = RunDemo("vexil.msa", LOADED_FRAME);
    EXPECT_EQ(raw.Colour(400, 270), SUN);
    EXPECT_EQ(raw.sound.size(), LOADED_FRAME * FRAME_SAMPLES);
    EXPECT_TRUE(raw.picture == packed.picture);
    EXPECT_TRUE(raw.sound == packed.sound);
}

// Timer B fires as display line n ends, and the handler's write falls into the hidden part of the line. So
// colour n + 1 fills line n + 1, row 100 + 2(n + 1), from its first column to its last.
TEST(Demo, TimerBColoursWholeLinesWithOrWithoutADisk) {
    struct Change {
        int line, before, after;
    };
    for (const char* disk : {"vexil.st", ""}) {
        const Outcome outcome = RunDemo(disk, LOADED_FRAME);
        for (const Change change : {Change{12, 0x002, 0x003}, {140, 0xF86, 0x638}, {200, 0x103, PANEL}}) {
            const int row = 100 + 2 * change.line;
            EXPECT_EQ(outcome.Colour(783, row - 2), change.before) << row;
            EXPECT_EQ(outcome.Colour(16, row), change.after) << row;
        }
        EXPECT_EQ(outcome.Colour(400, 270) == SUN, *disk != '\0');
    }
}

// The tune begins within the first 10 frames with the tone period 285. Its third bar begins 160 frames later
// with 240.
TEST(Demo, TonesHaveTheFrequencyOfTheirPeriods) {
    constexpr double TONE_CLOCK = 2005312.0 / 16;
    const Outcome outcome = RunDemo("vexil.st", LOADED_FRAME);
    EXPECT_NEAR(StrongestFrequency(outcome.Frames(10, 25), 200, 1000), TONE_CLOCK / 285, 1);
    EXPECT_NEAR(StrongestFrequency(outcome.Frames(170, 14), 300, 1000), TONE_CLOCK / 240, 2);
}

// The first drum beat opens the second bar, 80 frames into the tune.
TEST(Demo, TheDrumComesFromTheDmaSound) {
    const auto peak = [](int32_t dmaSound, int firstFrame, int frames) {
        TestMachine machine;
        g_YMSound = g_DiskSound = 0;
        g_bDACSound = dmaSound;
        machine.Boot(DEMO_DIR "/vexil.img");
        machine.RunFrames(firstFrame + frames);
        return *std::max_element(machine.Sound().begin() + firstFrame * FRAME_SAMPLES, machine.Sound().end());
    };
    EXPECT_EQ(peak(1, 1, 79), 0);
    EXPECT_EQ(peak(0, 80, 20), 0);
    // The sample's first crest is about 92, and volume 8 of 20 multiplies it by 102.
    EXPECT_NEAR(peak(1, 80, 20), 92 * 102, 200);
}

// A long instruction can delay a line's colour into the left border, but never up to the picture. A lamp
// differs from the border beside it only while the bottom border is open.
TEST(Demo, RastersAndBorderStandStillThroughLoadingAResetAndAWildMouse) {
    for (const int32_t fastDisk : {0, 1}) {
        TestMachine machine;
        const auto border = [&] {
            std::vector<uint16_t> pixels;
            for (int row = 100; row < HEIGHT; row += 2) pixels.push_back(machine.Pixel(78, row));
            return pixels;
        };
        machine.Boot(DEMO_DIR "/vexil.img", DEMO_DIR "/vexil.st");
        machine.RunFrames(100);
        const std::vector<uint16_t> steady = border();

        g_FastDisk = fastDisk;
        Machine_Reset(false);
        machine.RunFrames(8);
        for (int frame = 0; frame < LOADED_FRAME; ++frame) {
            MemoryHost_MoveMouseBy(-700, frame % 2 == 0 ? 700 : -700);
            machine.RunFrames(1);
            ASSERT_EQ(border(), steady) << frame;
            ASSERT_NE(machine.Pixel(214, 542), machine.Pixel(16, 542)) << frame;
        }
        EXPECT_EQ(machine.Pixel(400, 270), 0xE70C);  // the sun
    }
}

// The lamps lie in the bottom border, so they also show that it is open.
TEST(Demo, ShowsKeysAndFollowsMouseAndJoystick) {
    const Outcome idle = RunDemo("", 60);
    EXPECT_EQ(idle.KeyLamps(), 0);
    EXPECT_EQ(idle.PointerTip(), std::pair(240, 160));

    const Outcome used = RunDemo("", 60, R"(
        20 key q down
        22 key q up
        24 key a down
        26 key a up
        30 move -200 -30
        40 key up down
        50 key up up)");
    EXPECT_EQ(used.KeyLamps(), 0x1E);
    EXPECT_EQ(used.PointerTip(), std::pair(240 - 200, 160 - 30 - 10 * 2));
}

}  // namespace
