/*
 * Writes and reads the shifter's registers through the handlers in g_ShifterPage at chosen cycle
 * times, then checks what reads back, which events were recorded and what reached the border
 * flags, snapshot or palette. The fixture resets the shifter and starts a frame before each test,
 * so the event list begins empty. All this state is global, so a test that needs a fresh frame
 * midway calls Shifter_StartFrame itself.
 */
#include "video/shifter.h"

#include <gmock/gmock.h>

#include <tuple>

#include "video/video_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint8_t SYNC = 0x0A;
constexpr uint8_t RESOLUTION = 0x60;

// Delta, code, value.
using Event = std::tuple<int32_t, uint32_t, uint32_t>;

// Times are differences from the event before: a write at cycle 104 after one at 100 shows as 4.
std::vector<Event> Events() {
    std::vector<Event> events;
    for (const VideoEvent* event = Video_EndEvents(); event->deltaCycles != VIDEO_EVENT_END; ++event) {
        events.emplace_back(event->deltaCycles, event->code, event->value);
    }
    return events;
}

using Shifter = VideoTest;

TEST_F(Shifter, RegistersSitOnTheirHalfOfTheBus) {
    WriteWord(0x00, 0x1234);
    WriteByte(0x03, 0x56);
    EXPECT_EQ(ReadByte(0x01), 0x34);
    EXPECT_EQ(ReadWord(0x00), 0xFF34);
    EXPECT_EQ(ReadWord(0x02), 0xFF56);
    EXPECT_THAT(Events(), IsEmpty());

    // These two sit on the even byte and keep two bits, so 0xFD reads back as 1. The word 0x0002
    // has a zero high byte and clears them.
    for (uint8_t offset : {SYNC, RESOLUTION}) {
        WriteByte(offset, 0xFD);
        EXPECT_EQ(ReadWord(offset), 0x01FF);
        WriteWord(offset, 0x0002);
        EXPECT_EQ(ReadByte(offset), 0);
    }
}

TEST_F(Shifter, PaletteWritesRecordTheWholeRegister) {
    WriteWord(0x40, 0xF700, 100);
    WriteByte(0x41, 0x07, 104);
    WriteWord(0x5E, 0x0123, 96);
    WriteByte(0x5E, 0x04, 200);
    EXPECT_EQ(ReadWord(0x40), 0xF707);
    EXPECT_EQ(ReadByte(0x5F), 0x23);
    // Values have their bytes swapped: register 0xF707 is recorded as 0x07F7. The third write is
    // at cycle 96, before the one at 104, hence the delta of -8.
    EXPECT_THAT(Events(), ElementsAre(Event{100, 0x00, 0x00F7}, Event{4, 0x00, 0x07F7},
                                      Event{-8, 0x1E, 0x2301}, Event{104, 0x1E, 0x2304}));

    Shifter_StartFrame();
    WriteWord(0x42, 0, 40);
    EXPECT_THAT(Events(), ElementsAre(Event{40, 0x02, 0}));
}

TEST_F(Shifter, CounterFollowsTheBeam) {
    const struct {
        bool top, bottom;
        int line, cycle;
        uint32_t bytes;
    } cases[] = {
        {false, false, 0, 0, 0},
        {false, false, 63, 76, 0},
        {false, false, 63, 78, 1},
        {false, false, 63, 396, 160},
        {false, false, 64, 76, 160},
        {false, false, 64, 246, 245},
        {false, false, 64, 248, 246},  // The middle byte already shows the carry.
        {false, false, 312, 500, 32000},
        {true, false, 34, 76, 0},
        {true, false, 34, 78, 1},
        {true, false, 312, 500, 36640},
        {false, true, 300, 100, 237 * 160 + 12},
    };
    WriteByte(0x01, 0x07);
    WriteByte(0x03, 0xC0);
    Shifter_StartFrame();
    for (const auto& c : cases) {
        g_TopBorderOpen = c.top;
        g_BottomBorderOpen = c.bottom;
        const int32_t now = Frame_Time(c.line, c.cycle);
        const uint32_t counter = 0x07C000 + c.bytes;
        EXPECT_EQ(ReadByte(0x05, now), counter >> 16) << now;
        // The middle byte is read as if 10 bytes further on: at 246 bytes the counter is 0x07C0F6,
        // but 0x07C100 supplies 0xC1.
        EXPECT_EQ(ReadByte(0x07, now), (counter + 10) >> 8 & 0xFF) << now;
        EXPECT_EQ(ReadByte(0x09, now), counter & 0xFF) << now;
    }
}

TEST_F(Shifter, CounterTakesOnlyWordWritesAndRestartsEachFrame) {
    WriteByte(0x07, 0x80);
    WriteWord(0x04, 0x11C1, 4);
    WriteWord(0x06, 0x1123, 8);
    WriteWord(0x08, 0x1144, 12);
    // The byte write leaves no event. Of 0xC1 the event carries only 0x01, though the register
    // reads back whole.
    EXPECT_THAT(Events(),
                ElementsAre(Event{4, 0x20, 0x010000}, Event{4, 0x20, 0x012300}, Event{4, 0x20, 0x012344}));
    EXPECT_EQ(ReadByte(0x05), 0xC1);
    EXPECT_EQ(ReadWord(0x04), 0xFFFF);
    Shifter_StartFrame();
    EXPECT_EQ(ReadByte(0x05), 0);
}

TEST_F(Shifter, TopAndBottomBordersOpenWithinTheirCycles) {
    for (int32_t now : {17327, 17328, 17424, 17425, 134623, 134624, 134752, 134753}) {
        // Closes both borders again, or one opened at an earlier time would still count.
        Shifter_StartFrame();
        WriteByte(SYNC, 2, now);
        EXPECT_EQ(g_TopBorderOpen, now == 17328 || now == 17424) << now;
        EXPECT_EQ(g_BottomBorderOpen, now == 134624 || now == 134752) << now;
        EXPECT_EQ(g_DisplayWindow, g_TopBorderOpen || g_BottomBorderOpen) << now;
    }
}

TEST_F(Shifter, LineTricksNeedTheirCycleTheirValueAndTheDisplayWindow) {
    using Found = std::vector<std::pair<int, uint32_t>>;
    const auto sweep = [](uint8_t offset, uint8_t value, bool window) {
        Found found;
        g_DisplayWindow = window;
        for (int cycle = 0; cycle < LINE_CYCLES; ++cycle) {
            Video_ClearEvents();
            WriteByte(offset, value, Frame_Time(100, cycle));
            for (const Event& event : Events()) {
                if (std::get<1>(event) != VIDEO_EV_RESOLUTION) found.emplace_back(cycle, std::get<1>(event));
            }
        }
        return found;
    };
    EXPECT_EQ(sweep(SYNC, 0, true), (Found{{372, 0x2A}, {376, 0x2A}, {380, 0x2A}, {384, 0x2A}, {388, 0x24}}));
    EXPECT_EQ(sweep(RESOLUTION, 2, true),
              (Found{{8, 0x26}, {12, 0x26}, {16, 0x26}, {168, 0x28}, {172, 0x28}, {176, 0x28}}));
    EXPECT_THAT(sweep(SYNC, 2, true), IsEmpty());
    EXPECT_THAT(sweep(SYNC, 0, false), IsEmpty());
    EXPECT_THAT(sweep(RESOLUTION, 1, true), IsEmpty());
    EXPECT_THAT(sweep(RESOLUTION, 2, false), IsEmpty());
}

TEST_F(Shifter, ALineTrickLeavesTheResolution) {
    g_DisplayWindow = true;
    WriteByte(RESOLUTION, 2, 12);
    EXPECT_EQ(ReadByte(RESOLUTION), 0);
    // Cycle 12 falls in a line trick, so that value was not stored. Cycle 20 is past it and
    // changes the resolution.
    WriteByte(RESOLUTION, 2, 20);
    EXPECT_EQ(ReadByte(RESOLUTION), 2);
    EXPECT_THAT(Events(), ElementsAre(Event{12, 0x26, 0}, Event{8, 0x22, 2}));
}

TEST_F(Shifter, ResetKeepsThePaletteAndTheStoredBase) {
    WriteByte(0x01, 0x07);
    WriteByte(SYNC, 2);
    WriteByte(RESOLUTION, 1);
    WriteWord(0x40, 0x0777);
    Video_SkipFrame();
    Shifter_Reset();
    Shifter_StartFrame();
    EXPECT_EQ(ReadByte(0x01), 0x07);
    EXPECT_EQ(ReadWord(0x40), 0x0777);
    // The stored base still reads 0x07, yet after a reset the counter starts from 0.
    EXPECT_EQ(ReadByte(0x05), 0);
    EXPECT_EQ(ReadByte(SYNC), 0);
    EXPECT_EQ(ReadByte(RESOLUTION), 0);
    EXPECT_EQ(g_RenderResolution, 0);
}

TEST_F(Shifter, SnapshotFromTheEndOfRamRunsOnIntoTheRomArea) {
    g_RamBase[0x3FFF00] = 0x11;
    g_RomBase[0] = 0x22;
    WriteByte(0x01, 0xFF);
    WriteByte(0x03, 0xFF);
    Shifter_StartFrame();
    EXPECT_EQ(g_ScreenSnapshot[0], 0x11);
    // 0x3FFF00 + 0x100 is 0x400000, the first address past RAM.
    EXPECT_EQ(g_ScreenSnapshot[0x100], 0x22);
}

TEST_F(Shifter, RecordedWritesReachTheSnapshotOnlyInsideIt) {
    WriteByte(0x03, 0x01);
    Video_RecordWriteWord(0x102, 0x1234, {}, 0);
    Video_RecordWriteByte(0x104, 0x56, {}, 4);
    Video_RecordWriteWord(0x000, 0xFFFF, {}, 8);
    Video_RecordWriteByte(0x10100, 0xFF, {}, 12);
    Video_SkipFrame();
    // With the base at 0x100, the word at 0x102 goes to offset 2, low byte first, and the byte at
    // 0x104 to index 5, the other half of its word.
    const std::array<uint8_t, SCREEN_SNAPSHOT_BYTES> expected = {0, 0, 0x34, 0x12, 0, 0x56};
    EXPECT_TRUE(g_ScreenSnapshot == expected);
}

TEST_F(Shifter, AFullListDropsEvents) {
    for (int i = 0; i < MAX_VIDEO_EVENTS + 100; ++i) WriteWord(0x40, i);
    EXPECT_EQ(Events().size(), size_t{MAX_VIDEO_EVENTS});
    Render();
    // The writes went on for 100 more values, but the last event kept carries MAX_VIDEO_EVENTS -
    // 1.
    EXPECT_EQ(g_PaletteCopy[0], Video_PaletteValue(static_cast<uint16_t>(MAX_VIDEO_EVENTS - 1)));
}

}  // namespace
