/*
 * Throws seeded random keys, clicks and typing at the whole program and checks after each pass
 * that what it shows agrees with the state of the machine. Act makes one random step. It is called
 * from an idle callback that arms itself again each time, and from the test's own loop whenever
 * the state is not the GUI. A seed fixes the random numbers, so a failing run can be repeated.
 */
#include <random>
#include <set>

#include "app/app_fixture.h"
#include "app/config.h"
#include "floppy/disk_image.h"
#include "machine/rom_list.h"
#include "machine/run_state.h"

namespace {

constexpr int PASSES = 4000;
constexpr int PASSES_PER_PAGE = 250;
constexpr int PAGE_COUNT = 4;

constexpr uint8_t KEYS[] = {VK_TAB,   VK_RETURN, VK_ESCAPE, VK_SPACE, VK_UP,   VK_DOWN, VK_LEFT,
                            VK_RIGHT, VK_HOME,   VK_END,    VK_PRIOR, VK_NEXT, VK_BACK, VK_DELETE,
                            VK_F5,    VK_F6,     VK_F7,     VK_F8,    VK_F11,  'A',     'D',
                            'G',      'M',       'S',       '7'};
constexpr uint8_t MODIFIERS[] = {VK_LSHIFT, VK_LCONTROL, VK_LMENU};

// Whatever the program writes goes to its current directory, which is the fixture's own.
class RandomInputTest : public AppTest, public testing::WithParamInterface<unsigned> {
protected:
    // A plain remainder gives the same numbers with every standard library, which the standard's
    // distributions do not promise. The limit must not be zero.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }

    // Mostly on a control of the dialog in front, and sometimes on the toolbar or anywhere.
    POINT SomePoint() {
        HWND target = GetActiveWindow() == g_hMainWnd ? g_hPage : GetActiveWindow();
        if (Below(30) == 0) target = g_hToolbar;
        const RECT area = !target || Below(10) == 0
                              ? g_hMainWnd->Bounds()
                              : target->Children()[Below(target->Children().size())]->Bounds();
        return {area.left + Below(area.Width()), area.top + Below(area.Height())};
    }

    void Act() {
        // F12 is held as long as the state is not the GUI and let go in it, so a machine that was
        // started is soon sent back to the pages.
        MemoryHost_Key(VK_F12, g_EmuState != EMU_STATE_GUI);
        switch (Below(12)) {
            case 0: MemoryHost_MoveMouseTo(SomePoint()); break;
            case 1: MemoryHost_Button(VK_LBUTTON, Below(2) == 0); break;
            case 2: MemoryHost_Wheel(Below(7) - 3); break;
            case 3: MemoryHost_Key(MODIFIERS[Below(std::size(MODIFIERS))], Below(4) == 0); break;
            case 4: MemoryHost_Type(std::u32string(1, U"aF0.\\\"é"[Below(7)])); break;
            case 5: MemoryHost_Focus(Below(20) != 0); break;
            case 6:
            case 7: MemoryHost_TapKey(KEYS[Below(std::size(KEYS))]); break;
            default: MemoryHost_Click(SomePoint(), 1 + Below(2));
        }
    }

    // A modal dialog has a loop of its own, so the input has to come from inside the waits.
    void ActWheneverIdle() {
        MemoryHost_WhenIdle([this] {
            Act();
            ActWheneverIdle();
        });
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomInputTest, LeavesThePagesAndTheMachineInStep) {
    Put("a.st", Bytes(368640));
    Put("b.msa", {0x0E, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF});
    RomList_Add(Put("game.stc", Cartridge()));
    RomList_Add(Put("bad.img", Tos(1)));
    g_Directory = "H:\\";
    StartWithTos();
    ActWheneverIdle();

    std::set<int> pagesSeen;
    for (int pass = 0; pass < PASSES; pass++) {
        if (g_EmuState != EMU_STATE_GUI) Act();
        // Random clicks might miss a page for a whole run, so every 250 passes the next one is
        // opened: pass 500 gives 2, and pass 1000 starts again at 0.
        if (g_hPage && pass % PASSES_PER_PAGE == 0) Gui_ShowPage(pass / PASSES_PER_PAGE % PAGE_COUNT);
        RunPasses();
        pagesSeen.insert(g_PageShown);
        ASSERT_EQ(g_hPage != nullptr, g_EmuPrevState == EMU_STATE_GUI) << "pass " << pass;
        ASSERT_EQ(Disk_IsInserted(), !g_DriveA.empty()) << "pass " << pass;
    }
    EXPECT_THAT(pagesSeen, testing::IsSupersetOf({PAGE_DEBUG, PAGE_DISK_MENU, PAGE_OPTIONS, PAGE_RECORD}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Values(1, 2, 3));

}  // namespace
