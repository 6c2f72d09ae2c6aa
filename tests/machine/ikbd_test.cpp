/*
 * Tests the keyboard controller from both ends: commands go in as bytes written to 0xFFFC02, keys
 * and mouse movements come from the memory host, and the answers are compared byte for byte. Most
 * tests end in Scan, which turns the host's input into bytes and empties the queue. A test
 * therefore sees only what came since the scan before, and the order of its steps matters.
 */
#include "machine/ikbd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "machine/acia.h"
#include "machine/input.h"
#include "platform/events.h"
#include "platform/host/memory_host.h"
#include "support/test_machine.h"

namespace {

using Bytes = std::vector<uint8_t>;

class IkbdTest : public testing::Test, protected TestMachine {
protected:
    void Send(const Bytes& bytes) {
        for (const uint8_t byte : bytes) WriteByte(0xFFFC02, byte);
    }

    // The events must be pumped first, or the scan would still see the old state of the keys.
    static Bytes Scan() {
        Events_Pump();
        Ikbd_ScanInput();
        Bytes bytes;
        while (Ikbd_ByteReady()) bytes.push_back(Ikbd_PopByte());
        return bytes;
    }

    static Bytes Key(uint8_t key, bool down) {
        MemoryHost_Key(key, down);
        return Scan();
    }

    static Bytes Move(int dx, int dy) {
        MemoryHost_MoveMouseBy(dx, dy);
        return Scan();
    }
};

TEST_F(IkbdTest, KeysSendMakeAndBreakOnce) {
    const Bytes keys = {'A',    'L',    'M',        'P',        '0',        VK_F10,   VK_NUMPAD3,
                        VK_ADD, VK_END, VK_CAPITAL, VK_DECIMAL, VK_NUMPAD9, VK_RMENU, VK_RCONTROL};
    const Bytes codes = {0x1E, 0x26, 0x32, 0x19, 0x0B, 0x44, 0x6F, 0x4E, 0x50, 0x3A, 0x71, 0x69, 0x38, 0x1D};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Key(keys[i], true), Bytes{codes[i]});
        EXPECT_EQ(Scan(), Bytes{});
        // A break code is the make code with bit 7 set: 0x1E becomes 0x9E. The scan in between
        // shows that a held key does not repeat.
        EXPECT_EQ(Key(keys[i], false), Bytes{static_cast<uint8_t>(codes[i] | 0x80)});
    }
    EXPECT_EQ(Key(VK_F11, true), Bytes{});
    EXPECT_EQ(std::ranges::count(g_KeyMap, 0), 255 - 79);
}

// In a report 0x80 is fire, 1 up, 2 down, 4 left and 8 right. Changes made while events are off
// stay silent but still count: Up, pressed after 0x1A, is in the answer 0x85 to 0x16, and Right,
// pressed after 0x15, is in the last report, 0x8B = 0x80 + 8 + 2 + 1.
TEST_F(IkbdTest, TheJoystickReportsEventsOrAnswersQuestions) {
    EXPECT_EQ(Key(VK_LCONTROL, true), (Bytes{0x1D, 0xFF, 0x80}));
    EXPECT_EQ(Key(VK_LEFT, true), (Bytes{0xFF, 0x84}));
    Send({0x1A});
    EXPECT_EQ(Key(VK_UP, true), Bytes{});
    Send({0x16});
    EXPECT_EQ(Key(VK_LEFT, false), (Bytes{0xFD, 0x00, 0x85, 0xFF, 0x81}));
    Send({0x15});
    EXPECT_EQ(Key(VK_RIGHT, true), Bytes{});
    Send({0x14});
    EXPECT_EQ(Key(VK_DOWN, true), (Bytes{0xFF, 0x8B}));
}

TEST_F(IkbdTest, TheMouseSendsAsManyPacketsAsAMovementNeeds) {
    MemoryHost_Button(VK_LBUTTON, true);
    EXPECT_EQ(Move(3, -2), (Bytes{0xFA, 0x03, 0xFE}));
    MemoryHost_Button(VK_LBUTTON, false);
    MemoryHost_Button(VK_RBUTTON, true);
    EXPECT_EQ(Scan(), (Bytes{0xF9, 0, 0}));
    EXPECT_EQ(Move(127, -128), (Bytes{0xF9, 0x7F, 0x80}));
    // One packet holds -128 to 127 for each axis, so 300 goes out as 127 + 127 + 46 and -130 as
    // -128 - 2 + 0.
    EXPECT_EQ(Move(300, -130), (Bytes{0xF9, 127, 0x80, 0xF9, 127, 0xFE, 0xF9, 46, 0}));
}

TEST_F(IkbdTest, AFailedMouseReadIsNoMovement) {
    EXPECT_EQ(Move(5, 5).size(), 3u);
    MemoryHost_Focus(false);
    EXPECT_EQ(Scan(), Bytes{});
    MemoryHost_Focus(true);
    EXPECT_EQ(Scan(), Bytes{});
    // Counted from where the mouse was when the focus returned; the time without focus adds no
    // jump.
    EXPECT_EQ(Move(1, 2), (Bytes{0xF8, 1, 2}));
}

// Each reset queues one 0xF0, and 255 of the 300 fit. In the second part 0xF0 leaves room for 254
// bytes: 84 packets take 252, and the next is dropped whole because only two bytes are free.
TEST_F(IkbdTest, AFullQueueDropsBytesButNeverCutsAPacket) {
    for (int i = 0; i < 300; ++i) Send({0x80, 0x01});
    EXPECT_EQ(Scan(), Bytes(255, 0xF0));

    Send({0x80, 0x01});
    EXPECT_EQ(Move(1000000, 0).size(), 1u + 84 * 3);
}

// 0x12 turns the mouse off when it is taken for a command.
TEST_F(IkbdTest, CommandsTakeTheirParameters) {
    const struct {
        Bytes command;
        bool mouseReports;
    } steps[] = {
        {{0x12}, false},
        {{0x07, 0x12}, true},
        {{0x09, 0x08, 0x08, 0x08, 0x08}, false},
        {{0x08}, true},
        {{0x09, 1, 2, 3, 4, 0x0A, 0x12, 0x12}, true},
        {{0x0B, 0x12, 0x12, 0x0C, 0x12, 0x12}, true},
        {{0x0E, 0x12, 0x12, 0x12, 0x12, 0x12}, true},
        {{0x1B, 0x26, 0x12, 0x12, 0x12, 0x12, 0x12}, true},
        {{0x1B, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x12}, false},
        {{0x10}, true},
        {{0x87, 0x12}, false},
    };
    // The steps share one machine, so each starts with the mouse as the one before left it. A
    // wrong parameter count shows either way: 0x1B takes six bytes, so the seventh after it is a
    // command again.
    for (const auto& step : steps) {
        Send(step.command);
        EXPECT_EQ(!Move(1, 1).empty(), step.mouseReports) << &step - steps;
    }

    // A reset needs 0x01 after 0x80. Until that comes other bytes are swallowed, so 0x1C does not
    // send the clock here.
    Send({0x80, 0x02, 0x1C});
    EXPECT_EQ(Scan(), Bytes{});
    Send({0x01});
    EXPECT_EQ(Move(1, 1), (Bytes{0xF0, 0xF8, 1, 1}));
}

TEST_F(IkbdTest, OutputPausesUntilTheNextByte) {
    Send({0x13});
    EXPECT_EQ(Key('A', true), Bytes{});
    Send({0x00});
    EXPECT_EQ(Scan(), Bytes{0x1E});
}

TEST_F(IkbdTest, TheClockIsTheHostsInBcd) {
    using namespace std::chrono;
    MemoryHost_SetCalendarTime(sys_days(2026y / March / 21) + 17h + 5min + 9s);
    Send({0x1C});
    EXPECT_EQ(Scan(), (Bytes{0xFC, 0x26, 0x03, 0x21, 0x17, 0x05, 0x09}));
}

TEST_F(IkbdTest, ReadingTheAciasDataEndsItsInterrupt) {
    WriteByte(0xFFFA01, 0x10);
    Acia_Receive(0x39);
    EXPECT_EQ(ReadByte(0xFFFC00), 0x83);
    EXPECT_EQ(ReadByte(0xFFFA01), 0x80);
    // A word read gives all ones and must leave the byte waiting, as the byte read after it shows.
    EXPECT_EQ(ReadWord(0xFFFC02), 0xFFFF);
    EXPECT_EQ(ReadByte(0xFFFC02), 0x39);
    EXPECT_EQ(ReadByte(0xFFFC00), 0x02);
    EXPECT_EQ(ReadByte(0xFFFA01), 0x90);
}

TEST_F(IkbdTest, TheMidiPortIsAlwaysReadyToSend) {
    WriteByte(0xFFFC04, 0x95);
    EXPECT_EQ(ReadByte(0xFFFC04), 0x02);
}

}  // namespace
