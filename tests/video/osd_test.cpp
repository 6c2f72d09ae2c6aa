/*
 * Tests the on-screen messages by comparing whole pictures. Draw lets the code under test write
 * into a plain buffer, and Showing works out the same picture from the font, one pixel at a time.
 * The message slots and the host's clock are global, so the fixture resets both, and time passes
 * only when a test advances it.
 */
#include "video/osd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/host/memory_host.h"
#include "resources/osd_font.h"

namespace {

using namespace std::chrono_literals;

// Wider than the 800-pixel screen, so that text running over the edge would show up in the
// comparison.
constexpr int PITCH = 900;
constexpr uint16_t PAPER = 0x1234;

using Picture = std::vector<uint16_t>;

Picture Draw() {
    Picture picture(PITCH * 128, PAPER);
    Osd_Draw(picture.data(), PITCH);
    return picture;
}

// The picture that shows these lines, worked out from the pixel to the dot.
Picture Showing(const std::vector<std::string>& lines) {
    Picture picture(PITCH * 128, PAPER);
    for (size_t y = 0; y < 16 * lines.size(); y += 2) {
        const std::string& text = lines[y / 16];
        for (size_t x = 0; x < 16 * text.size(); ++x) {
            // A dot is two pixels wide, and the odd rows below it stay paper. Bit 7 is the
            // leftmost dot: x = 18 is character 1, dot 1, so its row is shifted left by one. The
            // lines may hold only characters from space to ~, since the index has no check.
            if (OSD_FONT[text[x / 16] - ' '][y % 16 / 2] << x % 16 / 2 & 0x80) {
                picture[y * PITCH + 16 + x] = 0xFFFF;
            }
        }
    }
    return picture;
}

class Osd : public testing::Test {
protected:
    void SetUp() override {
        MemoryHost_Reset();
        Osd_Clear();
    }
};

TEST(OsdFont, EveryCharacterHasAGlyphOfItsOwn) {
    EXPECT_EQ(std::set(OSD_FONT.begin(), OSD_FONT.end()).size(), 95u);
    EXPECT_EQ(OSD_FONT[0], OsdGlyph{});
    EXPECT_EQ(OSD_FONT['L' - ' '], (OsdGlyph{0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xFE, 0x00}));
}

TEST_F(Osd, LinesAreCutAtTheScreenEdgeAndUnknownCharactersLeaveAGap) {
    Osd_Add("a b\x7F\xE9\n~", OSD_NO_EXPIRY, false);
    Osd_Add(std::string(500, 'W'), OSD_NO_EXPIRY, false);
    // Three characters without a glyph leave three gaps. The text starts at 16 and a character
    // takes 16 pixels, so 49 of them end exactly at 800.
    EXPECT_TRUE(Draw() == Showing({"a b   ~", std::string(49, 'W')}));
}

// Once the slots are full, a new message replaces slot 0. Slots -1 and 8 do not exist and are
// ignored, and setting the text of slot 5, which is free, does not bring it back.
TEST_F(Osd, TakesTheFirstFreeSlotOrElseTheFirst) {
    for (int slot = 0; slot < OSD_SLOT_COUNT; ++slot) EXPECT_EQ(Osd_Add("old", OSD_NO_EXPIRY, false), slot);
    EXPECT_EQ(Osd_Add("A", OSD_NO_EXPIRY, false), 0);
    for (int slot : {-1, 3, 5, 8}) Osd_Remove(slot);
    EXPECT_EQ(Osd_Add("B", OSD_NO_EXPIRY, false), 3);
    for (int slot : {-1, 1, 5, 8}) Osd_SetText(slot, "C");
    EXPECT_TRUE(Draw() == Showing({"A", "C", "old", "B", "old", "", "old", "old"}));
}

TEST_F(Osd, AMessageIsDrawnOnceMoreWhenItExpires) {
    // The second round takes the clock past 2^31 ms.
    for (int round = 0; round < 2; ++round) {
        Osd_Add("A", 2000, false);
        for (auto wait : {0ms, 1999ms, 1ms}) {
            MemoryHost_Advance(wait);
            EXPECT_TRUE(Draw() == Showing({"A"}));
        }
        EXPECT_TRUE(Draw() == Showing({}));
        // With the 2000 ms already gone, the second round starts 2147482647 ms after the reset,
        // which is 1001 short of 2^31. Its message is added before that point and expires after
        // it.
        MemoryHost_Advance(0x7FFFFFFFms - 3000ms);
    }
}

TEST_F(Osd, BlinksWithTheClock) {
    Osd_Add("A", OSD_NO_EXPIRY, true);
    // Steps of 64 ms give two pictures with the text and two without in each 256 ms, over two
    // periods. The phase comes from the clock itself, not from the moment the message was added.
    for (int step = 0; step < 8; ++step, MemoryHost_Advance(64ms)) {
        EXPECT_TRUE(Draw() == Showing({timeGetTime() % 256 < 128 ? "A" : ""})) << step;
    }
}

}  // namespace
