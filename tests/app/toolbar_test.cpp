/*
 * Works the toolbar with a scripted mouse and checks which pictures light up, which page is open
 * and what run and quit do. The message boxes are modal, so a test queues the answer with
 * AnswerBox before the click that opens the box, and looks at Boxes afterwards.
 */
#include "app/toolbar.h"

#include "app/app_fixture.h"
#include "machine/rom_list.h"
#include "machine/run_state.h"
#include "resources/toolbar_dialog.h"
#include "video/display.h"

namespace {

using testing::ElementsAre;

class ToolbarTest : public AppTest {
protected:
    static std::vector<int> LitPictures() {
        std::vector<int> lit;
        for (const int id : {IDC_TOOLBAR_DEBUG_LIT, IDC_TOOLBAR_DISK_MENU_LIT, IDC_TOOLBAR_OPTIONS_LIT,
                             IDC_TOOLBAR_RECORD_LIT, IDC_TOOLBAR_RUN_LIT, IDC_TOOLBAR_QUIT_LIT}) {
            if (GetDlgItem(g_hToolbar, id)->IsVisible()) lit.push_back(id);
        }
        return lit;
    }
};

TEST_F(ToolbarTest, LightsThePageShownAndTheButtonUnderTheMouse) {
    Start();
    EXPECT_THAT(LitPictures(), ElementsAre(IDC_TOOLBAR_DISK_MENU_LIT));
    user_.MoveTo(g_hToolbar, {680, 25});
    EXPECT_THAT(LitPictures(), ElementsAre(IDC_TOOLBAR_DISK_MENU_LIT, IDC_TOOLBAR_RUN_LIT));

    ClickToolbar(IDC_TOOLBAR_RECORD);
    // A click at this spot changes no page, and the run picture goes dark because the mouse has
    // left it.
    user_.ClickAt(g_hToolbar, {50, 25});
    EXPECT_EQ(g_PageShown, PAGE_RECORD);
    EXPECT_THAT(LitPictures(), ElementsAre(IDC_TOOLBAR_RECORD_LIT));

    const HWND page = g_hPage;
    // A click on the button of the open page must not build the page again, so the window stays
    // the same one.
    ClickToolbar(IDC_TOOLBAR_RECORD);
    EXPECT_EQ(g_hPage, page);
}

TEST_F(ToolbarTest, SurvivesThePresentThatEvensOutTheFlips) {
    constexpr POINT ON_LOGO = {12, 30};
    Start();
    const COLORREF logo = GuiDriver::PixelAt(g_hToolbar, ON_LOGO);
    // If the logo were as black as an empty screen, the last check could pass without a toolbar.
    ASSERT_NE(logo, BLACK_BRUSH.colour);

    g_SyncMode = SYNC_PC_VERTICAL_BLANK;
    Display_Present();
    Display_Clear();
    g_SyncMode = SYNC_NONE;
    ClickToolbar(IDC_TOOLBAR_OPTIONS);
    EXPECT_EQ(GuiDriver::PixelAt(g_hToolbar, ON_LOGO), logo);
}

TEST_F(ToolbarTest, RunNeedsAnActiveTos) {
    RomList_Add(Put("idle.img", Tos()));
    Start();
    user_.AnswerBox();
    ClickRun();
    EXPECT_THAT(user_.Boxes(), ElementsAre(ShownBox{"Can't run...",
                                                    "Unable to run, no TOS ROM selected!\n"
                                                    "Please select a TOS ROM in the options."}));
    EXPECT_EQ(g_EmuState, EMU_STATE_GUI);
    EXPECT_TRUE(g_AppActive);
}

TEST_F(ToolbarTest, RunRefusesATosThatDidNotLoadAtStartUp) {
    // A base one past the usual test address makes this an image that does not load.
    StartWithTos(Tos(TEST_TOS_BASE + 1));
    user_.AnswerBox();
    ClickRun();
    EXPECT_EQ(g_EmuState, EMU_STATE_GUI);
}

TEST_F(ToolbarTest, QuitAsksFirst) {
    Start();
    user_.AnswerBox(IDNO);
    ClickToolbar(IDC_TOOLBAR_QUIT);
    EXPECT_FALSE(quitSeen_);
    EXPECT_THAT(user_.Boxes(), ElementsAre(ShownBox{"Quit...", "Do you really want to quit Vexil?"}));
    EXPECT_THAT(LitPictures(), ElementsAre(IDC_TOOLBAR_DISK_MENU_LIT));

    user_.AnswerBox(IDYES);
    ClickToolbar(IDC_TOOLBAR_QUIT);
    EXPECT_TRUE(quitSeen_);
}

TEST_F(ToolbarTest, ThePumpStopsAtTheQuitMessage) {
    Start();
    PostMessage(g_hMainWnd, {.message = WM_QUIT});
    PostMessage(g_hMainWnd, {.message = WM_CLOSE});
    // True means that the pump met a quit. It returns at once and leaves the close in the queue.
    EXPECT_TRUE(Gui_PumpMessages());

    // The close behind the quit is still waiting, and asks to quit again.
    EXPECT_TRUE(Gui_PumpMessages());
    EXPECT_FALSE(Gui_PumpMessages());
}

}  // namespace
