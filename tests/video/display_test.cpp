/*
 * Tests how the display is opened, drawn and flipped, on an in-memory host that offers chosen
 * drivers and modes and can be told to fail a call. The tests set the global settings, call
 * Display_Init and then mostly use ShowFrame, which sends one border colour through drawing and
 * presenting and reads a pixel back. Display_Init is also called again without a release in
 * between, so it has to cope with a display that is already open.
 */
#include "video/display.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/host/memory_host.h"
#include "platform/screen.h"
#include "support/gui_driver.h"
#include "video/display_devices.h"
#include "video/osd.h"
#include "video/video_fixture.h"

namespace {

using testing::ElementsAre;

constexpr const char* MODE_ERROR = "Unable to set full-screen graphics mode";
constexpr GUID SECOND_DRIVER = {1, 2, 3};
// Row 200, column 20. The picture begins at column 16 and the ST's display area at column 80, so
// this pixel shows colour 0.
constexpr int BORDER_PIXEL = 200 * SCREEN_WIDTH + 20;

class Display : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        MemoryHost_Reset();
        Osd_Clear();
        g_SyncMode = SYNC_ST_SCREEN_FREQ;
        g_FrameSkip = g_VideoDevice = g_VideoMode = g_VideoRefresh = 0;
    }

    void TearDown() override { Display_Release(); }

    // The first driver has nothing but a 32-bit mode. The second mixes usable modes with a wrong
    // size, a wrong depth and a repeated entry, so that the filtering and the order can be
    // checked.
    static void UseTwoDrivers() {
        MemoryHost_SetDisplayDrivers({
            {std::nullopt, "first", {{800, 600, 32, 60}}},
            {SECOND_DRIVER,
             "second",
             {{640, 480, 16, 60},
              {800, 600, 8, 60},
              {800, 600, 16, 60},
              {800, 600, 15, 70},
              {800, 600, 16, 75},
              {800, 600, 16, 60},
              {1024, 768, 16, 60}}},
        });
    }

    static void ExpectInitToFail(const std::string& text) {
        GuiDriver user;
        // The answer is arranged beforehand, because the box appears while Display_Init is still
        // running.
        user.AnswerBox();
        EXPECT_FALSE(Display_Init(nullptr));
        EXPECT_THAT(user.Boxes(), ElementsAre(ShownBox{"Graphics Error", text}));
        // A failure at a late step must also give up the surfaces that earlier steps made.
        EXPECT_FALSE(g_DDPrimary || g_DDBack);
    }

    // Runs a frame with this border colour and returns the pixel that the screen then shows for it.
    static uint16_t ShowFrame(uint16_t colour) {
        // Offset 0x40 is colour 0, the one the border is drawn in.
        WriteWord(0x40, colour);
        Display_DrawFrame();
        Display_Present();
        Shifter_StartFrame();
        return Screen_Pixels()[BORDER_PIXEL];
    }
};

TEST_F(Display, ListsOnlyUsableModesInTheDriversOrder) {
    UseTwoDrivers();
    DisplayDevices_Enumerate();
    EXPECT_TRUE(DisplayDevices_ModesAt(0)->empty());
    EXPECT_EQ(*DisplayDevices_GuidAt(1), SECOND_DRIVER);
    // Driver 0 is in the list but has no GUID, while -1 and 2 lie outside it. All three give null.
    for (int index : {-1, 0, 2}) EXPECT_EQ(DisplayDevices_GuidAt(index), nullptr);

    const DisplayModeList& modes = *DisplayDevices_ModesAt(1);
    ASSERT_EQ(modes.size(), 2u);
    // The modes are grouped by depth, in the order in which the depths first appear. The repeated
    // 60 stays, so a rate's index matches its place in the driver's own order.
    EXPECT_THAT(modes[0].rates, ElementsAre(60, 75, 60));
    EXPECT_THAT(modes[1].rates, ElementsAre(70));
}

// The refresh setting is an index into the rates of the chosen mode. For 16 bits these are 60, 75
// and 60, so 1 means 75 Hz, while 3 is past the end and asks for rate 0, as -1 does. Red is one
// bit lower in a 15-bit pixel, hence 0x7000 in place of 0xE000.
TEST_F(Display, SettingsChooseTheModeAndWithItThePixelFormat) {
    const struct {
        int mode, refresh, bits, rate;
        uint16_t red;
    } cases[] = {
        {0, 1, 16, 75, 0xE000}, {0, 3, 16, 0, 0xE000}, {1, 0, 15, 70, 0x7000}, {1, -1, 15, 0, 0x7000}};
    UseTwoDrivers();
    g_VideoDevice = 1;
    for (const auto& c : cases) {
        g_VideoMode = c.mode;
        g_VideoRefresh = c.refresh;
        ASSERT_TRUE(Display_Init(nullptr));
        EXPECT_EQ(MemoryHost_Window().mode, (HostDisplayMode{800, 600, c.bits, c.rate}));
        EXPECT_EQ(ShowFrame(0x700), c.red);
    }
}

TEST_F(Display, EachFailingStepIsNamed) {
    const std::pair<HostCall, const char*> cases[] = {
        {HostCall::DrawCreate, ""},
        {HostCall::DrawCooperativeLevel, "Unable to set cooperative level"},
        {HostCall::DrawDisplayMode, MODE_ERROR},
        {HostCall::DrawPrimarySurface, "Unable to create primary surface"},
        {HostCall::DrawBackBuffer, "Unable to create secondary surface"},
    };
    for (const auto& [call, text] : cases) {
        MemoryHost_Fail(call);
        ExpectInitToFail(text);
        // Lets the call succeed again, or the next case would stop at this step and not at its
        // own.
        MemoryHost_Fail(call, 0);
    }
    // Index 5 is past the end of the lists, and the setting must go back to 0 before the other one
    // is tried.
    for (int32_t* setting : {&g_VideoDevice, &g_VideoMode}) {
        *setting = 5;
        ExpectInitToFail(MODE_ERROR);
        *setting = 0;
    }
}

TEST_F(Display, OnlyTheVerticalBlankModeWaitsForTheMonitor) {
    g_FrameSkip = 3;
    for (int32_t mode : {-2, -1, SYNC_NONE, SYNC_ST_SCREEN_FREQ, SYNC_PC_VERTICAL_BLANK}) {
        g_SyncMode = mode;
        ASSERT_TRUE(Display_Init(nullptr));
        EXPECT_EQ(ShowFrame(0x700), 0xE000) << mode;
        // A frame skip of 3 makes one present last 4 blanks: the three skipped frames and the
        // shown one. The unknown modes -2 and -1 do not wait.
        EXPECT_EQ(MemoryHost_Window().verticalBlanks, mode == SYNC_PC_VERTICAL_BLANK ? 4 : 0) << mode;
    }
}

// Seven flips leave the two surfaces exchanged. Entering the GUI adds an eighth, which puts them
// back in place, and entering it again finds an even count and adds none.
TEST_F(Display, TheGuiEvensOutTheFlips) {
    g_SyncMode = SYNC_PC_VERTICAL_BLANK;
    ASSERT_TRUE(Display_Init(nullptr));
    for (int flip = 0; flip < 7; ++flip) Display_Present();
    for (int entry = 0; entry < 2; ++entry) {
        Display_PresentForGui();
        EXPECT_EQ(MemoryHost_Window().verticalBlanks, 8);
    }
}

TEST_F(Display, LostSurfacesComeBackBlack) {
    for (int32_t mode : {SYNC_NONE, SYNC_PC_VERTICAL_BLANK}) {
        g_SyncMode = mode;
        ASSERT_TRUE(Display_Init(nullptr));
        ShowFrame(0x777);
        // Fails once. White was on the screen before, so a black pixel cannot be left over from
        // the old picture, and the frame after that is normal again.
        MemoryHost_Fail(HostCall::SurfaceKeep, 1);
        EXPECT_EQ(ShowFrame(0x777), 0);
        EXPECT_EQ(g_DDBack->Lock().Pixels()[BORDER_PIXEL], 0);
        EXPECT_EQ(ShowFrame(0x700), 0xE000);
    }
}

TEST_F(Display, AFrameThatCannotBeDrawnStillSetsThePalette) {
    ASSERT_TRUE(Display_Init(nullptr));
    MemoryHost_Fail(HostCall::SurfaceLock, 1);
    EXPECT_EQ(ShowFrame(0x700), 0);
    // Nothing is written this time, so the red can come only from the write in the frame that was
    // not drawn. It is read from the back buffer because this frame is not presented.
    Display_DrawFrame();
    EXPECT_EQ(g_DDBack->Lock().Pixels()[BORDER_PIXEL], 0xE000);
}

TEST_F(Display, MessagesLieOverThePictureUntilTheyAreRemoved) {
    ASSERT_TRUE(Display_Init(nullptr));
    const int slot = Osd_Add("L", OSD_NO_EXPIRY, false);
    ShowFrame(0);
    // The text starts at column 16, and the top left dot of the L is set.
    EXPECT_EQ(Screen_Pixels()[16], 0xFFFF);
    Osd_Remove(slot);
    ShowFrame(0);
    EXPECT_EQ(std::ranges::count(Screen_Pixels(), 0), SCREEN_PIXELS);
}

}  // namespace
