/*
 * Drives the chip's select and data ports through the bus handlers and checks what reads back and
 * what lands in the log. A log entry holds the time since the entry before it, the register and
 * the value, and taking the log starts the time from zero again.
 */
#include "audio/sound_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Psg = SoundFixture;

TEST_F(Psg, BothPortsRepeatThroughThePageAndLogEachWriteWithItsDelay) {
    WriteWord(g_PsgPage, 0x00, 0x0700, 100);
    WriteWord(g_PsgPage, 0x02, 0x3F00, 104);
    // The ports repeat every four bytes, so 0xFC selects like 0x00 and 0xFE writes like 0x02.
    WriteByte(g_PsgPage, 0xFC, PSG_PORT_A, 500);
    WriteByte(g_PsgPage, 0xFE, 0x05, 504);
    WriteByte(g_PsgPage, 0x03, 0x99, 600);

    EXPECT_EQ(g_PsgRegs[PSG_PORT_A], 0x05);
    EXPECT_EQ(ReadByte(g_PsgPage, 0x04), 0x05);
    EXPECT_EQ(ReadWord(g_PsgPage, 0x00), 0x05FF);
    EXPECT_EQ(ReadWord(g_PsgPage, 0x02), 0x0EFF);
    EXPECT_EQ(ReadByte(g_PsgPage, 0x01), 0xFF);
    // Only data writes are logged, so the second delay is 504 - 104 = 400 and the select at 500
    // plays no part.
    EXPECT_THAT(Psg_TakeLog(), ElementsAre(FieldsAre(104, 7, 0x3F), FieldsAre(400, 14, 0x05)));

    WritePsg(8, 1, 40);
    EXPECT_THAT(Psg_TakeLog(), ElementsAre(FieldsAre(40, 8, 1)));
}

TEST_F(Psg, ASelectAbove15ReachesNoRegister) {
    const auto before = g_PsgRegs;
    WritePsg(16, 0x55);
    EXPECT_EQ(g_PsgRegs, before);
    EXPECT_TRUE(Psg_TakeLog().empty());
    EXPECT_EQ(ReadWord(g_PsgPage, 0), 0xFFFF);
    EXPECT_EQ(ReadByte(g_PsgPage, 2), 16);
}

TEST_F(Psg, TheLogSurvivesAClockThatRunsBackwards) {
    for (const int32_t now : {1000, -200, 1010}) WritePsg(0, 0, now);
    // The step back to -200 counts as no delay, and the base stays at 1000, so 1010 gives 10.
    EXPECT_THAT(Psg_TakeLog(), ElementsAre(FieldsAre(1000, 0, 0), FieldsAre(0, 0, 0), FieldsAre(10, 0, 0)));

    for (int i = 0; i < YM_LOG_CAPACITY; ++i) WritePsg(0, 1);
    WritePsg(0, 2);
    EXPECT_EQ(Psg_TakeLog().size(), YM_LOG_CAPACITY);
    EXPECT_EQ(g_PsgRegs[0], 2);
}

}  // namespace
