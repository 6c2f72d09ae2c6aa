#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "support/test_machine.h"

namespace {

constexpr int FIRST_COLUMN = 16;
constexpr int END_COLUMN = 784;
constexpr int GROUP_COLUMNS = 32;
constexpr uint16_t RED = 0xE000;

int RowOf(int line) {
    return 2 * (line - 13);
}

struct LineShape {
    int firstColumn = 80;
    int groups = 20;
    int leadingBytes = 0;  // fetched before the first group that is seen
    int bytes = 160;
};

// The lines on which overscan.s plays a trick.
const std::map<int, LineShape> TRICK_LINES = {
    {100, {80, 22, 0, 204}}, {110, {16, 22, 8, 186}}, {120, {16, 24, 8, 230}},
    {130, {80, 20, 0, 158}}, {140, {80, 20, 0, 54}},
};

// Word n of the screen holds n, and colour n has n in its blue nibble.
uint16_t ExpectedPixel(const LineShape& shape, int lineOffset, int column) {
    const int x = column - shape.firstColumn;
    if (x < 0 || x >= shape.groups * GROUP_COLUMNS) return 0;
    const int firstWord = (lineOffset + shape.leadingBytes) / 2 + 4 * (x / GROUP_COLUMNS);
    const int bit = 15 - x % GROUP_COLUMNS / 2;
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) colour |= ((firstWord + plane) >> bit & 1) << plane;
    const int level = (colour & 7) * 2 + colour / 8;
    return level << 1;
}

class Overscan : public testing::Test {
protected:
    Overscan() {
        machine_.Boot(ROM_DIR "/overscan.img");
        machine_.RunFrames(20);  // to fill the screen and fall into step with the VBL
    }

    TestMachine machine_;
};

TEST_F(Overscan, EveryBorderOpensAndEveryLineHasItsLength) {
    int offset = 0;
    for (int line = 23; line < 313; ++line) {
        const bool displayed = line >= 34 && line <= 305;
        LineShape shape = displayed ? LineShape() : LineShape{.groups = 0, .bytes = 0};
        if (TRICK_LINES.contains(line)) shape = TRICK_LINES.at(line);
        for (int column = FIRST_COLUMN; column < END_COLUMN; ++column) {
            ASSERT_EQ(machine_.Pixel(column, RowOf(line)), ExpectedPixel(shape, offset, column))
                << "line " << line << ", column " << column;
        }
        offset += shape.bytes;
    }
}

// The visible part of a line begins at cycle 64, and a cycle is two pixels wide.
TEST_F(Overscan, AColourChangesAtTheCycleOfItsWriteInEveryFrame) {
    constexpr int START = FIRST_COLUMN + 2 * (200 - 64);
    constexpr int END = FIRST_COLUMN + 2 * (120 - 64);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_EQ(machine_.Pixel(START - 1, RowOf(20)), 0);
        EXPECT_EQ(machine_.Pixel(START, RowOf(20)), RED);
        EXPECT_EQ(machine_.Pixel(END - 1, RowOf(22)), RED);
        EXPECT_EQ(machine_.Pixel(END, RowOf(22)), 0);
        machine_.RunFrames(1);
    }
}

// One MOVE.L at cycle 200 of lines 14 and 16 sets colour 0 with its high word on line 14 and with its low
// word on line 16, and each time colour 0 goes back to black at cycle 100 of the next line.
TEST_F(Overscan, ALongWriteReachesItsTwoRegistersFourCyclesApart) {
    constexpr int HIGH_WORD = FIRST_COLUMN + 2 * (200 - 64);
    constexpr int LOW_WORD = HIGH_WORD + 2 * 4;
    constexpr int BLACK_AGAIN = FIRST_COLUMN + 2 * (100 - 64);
    for (const auto& [line, start] : {std::pair{14, HIGH_WORD}, std::pair{16, LOW_WORD}}) {
        for (int column = FIRST_COLUMN; column < END_COLUMN; ++column) {
            ASSERT_EQ(machine_.Pixel(column, RowOf(line)), column >= start ? RED : 0)
                << "line " << line << ", column " << column;
            ASSERT_EQ(machine_.Pixel(column, RowOf(line + 1)), column < BLACK_AGAIN ? RED : 0)
                << "line " << line + 1 << ", column " << column;
        }
    }
}

}  // namespace
