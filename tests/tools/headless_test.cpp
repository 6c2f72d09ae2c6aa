/*
 * Tests the headless program from outside, as a child process started through the shell. The
 * fixture puts a small ROM on the host's temporary drive, and the commands run in that directory,
 * so plain file names work on both sides. The ROM copies the keyboard processor's latest byte into
 * the low byte of colour 0, which turns scripted input into a border colour that can be read from
 * the screenshot. Complaints and exit statuses are checked as printed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/bytes.h"
#include "platform/paths.h"
#include "support/shell.h"
#include "support/test_machine.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Shows each byte from the keyboard processor as the background's green and blue.
const std::vector<uint16_t> SHOW_KEYBOARD_BYTES = {
    0x11F8, 0xFC02, 0x8241,  // move.b $fffffc02.w,$ffff8241.w
    0x60F8,                  // and again
};

class HeadlessTest : public testing::Test {
protected:
    HeadlessTest() { TestMachine::WriteFile("tos.img", TestMachine::MakeRom(SHOW_KEYBOARD_BYTES)); }

    static void WriteScript(const std::string& text) {
        std::vector<uint8_t> bytes;
        Bytes_AppendText(bytes, text);
        TestMachine::WriteFile("input", bytes);
    }

    static std::string Shell(const std::string& command) {
        return OutputOf("cd '" + Path_ToHost("H:\\").string() + "' && " + command);
    }

    // What it prints, and then its status.
    static std::string Headless(const std::string& arguments) {
        // The echo comes last, so the command as a whole succeeds even when the program fails, and
        // OutputOf does not object. The status is then the last line of the output.
        return Shell("'" HEADLESS "' " + arguments + " 2>&1; echo $?");
    }
};

// The last byte sent decides the colour. Moving by +7 ends in 0x07, which is blue, and 119 is
// 0x77, green and blue together. Pad0 is listed before the other key but belongs to a later frame,
// so its 0x70 wins. The button release at frame 9 lies beyond the 6 frames and must not disturb
// the result.
TEST_F(HeadlessTest, ScriptedInputReachesThePictureAndTheFilesAreReplaced) {
    const struct {
        const char* script;
        const char* colour;
    } cases[] = {
        {"", "000000"},
        {"0 move 5 +7", "0000FF"},
        {"3 key Pad0 down  # its code is 0x70\n\n1 key a down", "00FF00"},
        {"2 button left down\n3 move 0 119\n9 button left up", "00FFFF"},
    };
    for (const auto& test : cases) {
        WriteScript(test.script);
        ASSERT_EQ(Headless("--tos tos.img --ram 512 --input input --frames 6 --shot a.ppm --wav a.wav"),
                  "0\n");

        // A level of 7 is the brightest, whatever the display makes of it.
        EXPECT_EQ(
            Shell(
                "convert a.ppm -channel RGB -threshold 75% -depth 8 -format '%wx%h %[hex:p{400,20}]' info:"),
            std::string("800x600 ") + test.colour);
        // 881 samples for each of the 6 frames. The file has the same name in each case, so a
        // longer count would mean that a run had appended to it.
        EXPECT_EQ(Shell("soxi -s a.wav"), "5286\n");
    }
}

TEST_F(HeadlessTest, SoundGoesThroughALinkOrIntoAPipe) {
    Shell("touch target && ln -s target link.wav");
    ASSERT_EQ(Headless("--tos tos.img --frames 2 --wav link.wav"), "0\n");
    EXPECT_EQ(Shell("test -L link.wav && soxi -s target"), "1762\n");
    // The arguments contain a pipe, so the redirection and the status that Headless adds belong to
    // cmp. It prints nothing when the piped sound equals the file from the run before.
    EXPECT_EQ(Headless("--tos tos.img --frames 2 --wav /proc/self/fd/1 | cmp - target"), "0\n");
}

TEST_F(HeadlessTest, EveryErrorIsNamedAndFails) {
    TestMachine::WriteFile("faulty.img", TestMachine::MakeRom({0x4EF8, 0x8000}));  // jmp $ffff8000.w
    WriteScript("1 key a down\n2 key any down");
    const struct {
        const char *arguments, *complaint, *status;
    } cases[] = {
        {"", "--tos is missing", "2\n"},
        {"--tos tos.img --frames 1x", "--frames and a number", "2\n"},
        {"--tos tos.img --frames 1 --ram 3000", "--ram takes", "2\n"},
        {"--tos tos.img --frames 1 --fast", "unknown option --fast", "2\n"},
        {"--tos tos.img --frames", "--frames needs a value", "2\n"},
        {"--tos none.img --frames 1", "none.img: Can't open file!", "1\n"},
        {"--tos tos.img --frames 1 --disk tos.img", "tos.img: Not .st or .msa!", "1\n"},
        {"--tos tos.img --frames 1 --input none", "none: cannot be read", "1\n"},
        {"--tos tos.img --frames 1 --input input", "line 2: \"any\" is not the name of a key", "1\n"},
        {"--tos tos.img --frames 1 --shot none/a.ppm", "a.ppm: cannot be written", "1\n"},
        {"--tos tos.img --frames 1 --wav none/a.wav", "a.wav: cannot be written", "1\n"},
        {"--tos tos.img --frames 3000000 --wav a.wav", "too many frames", "1\n"},
        {"--tos faulty.img --frames 1", "faults right after every reset", "1\n"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Headless(test.arguments), AllOf(HasSubstr(test.complaint), EndsWith(test.status)));
    }
}

// A whole demo run with its disk, picture and sound. Only headless and the shell that starts it are children.
TEST_F(HeadlessTest, StaysUnder24MegabytesResident) {
    if (SANITIZED) GTEST_SKIP() << "the address sanitizer's shadow memory would be counted as well";
    ASSERT_EQ(Headless("--tos '" DEMO_DIR "/vexil.img' --disk '" DEMO_DIR
                       "/vexil.st' --frames 1500 --shot a.ppm --wav a.wav"),
              "0\n");
    rusage usage{};
    // This gives the largest peak among the children waited for so far, not that of the latest
    // one. A bigger helper program started here would therefore hide the figure for headless.
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 24 * 1024);  // kilobytes
}

}  // namespace
