/*
 * Checks the options page: the setting buttons, the frame skip arrows and the list of ROMs and
 * cartridges. Clicks change the settings or the ROM list, and the tests compare the controls with
 * the state behind them, in several cases again after a quit and a new start. Whether an action
 * reset the machine is seen from a marked byte in RAM, which a reset that clears the RAM turns to
 * 0.
 */
#include <algorithm>

#include "app/app_fixture.h"
#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "cpu/cpu.h"
#include "machine/bus/memory.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/gui/controls/list_view.h"
#include "resources/options_dialog.h"
#include "resources/toolbar_dialog.h"
#include "video/display.h"

namespace {

using testing::ElementsAre;

constexpr uint32_t MARKED_BYTE = 0x2000;

class OptionsPageTest : public AppTest {
protected:
    void Open() {
        Start();
        ClickToolbar(IDC_TOOLBAR_OPTIONS);
    }

    void Add(const std::string& path) {
        user_.AnswerWithText(path);
        user_.Click(g_hPage, IDC_ROM_ADD);
    }

    void SetActive(std::string_view name) {
        user_.ClickRow(g_hPage, IDC_ROM_LIST, name);
        user_.Click(g_hPage, IDC_ROM_SET_ACTIVE);
    }

    void ClickArrow(bool up, int times) {
        const HWND arrows = GetDlgItem(g_hPage, IDC_FRAME_SKIP_ARROWS);
        // The upper half of the control counts up and the lower half down, so the click lands 4
        // pixels from the top or the bottom edge.
        for (int i = 0; i < times; i++) user_.ClickAt(arrows, {5, up ? 4 : arrows->Bounds().Height() - 4});
    }

    static std::vector<std::string> Table() {
        ListView& list = GetDlgItem<ListView>(g_hPage, IDC_ROM_LIST);
        std::vector<std::string> rows = GuiDriver::Rows(g_hPage, IDC_ROM_LIST);
        for (int row = 0; row < list.RowCount(); row++) {
            // The first column is already in the row; the six others are appended, so an empty
            // field leaves two bars together.
            for (int column = 1; column < 7; column++) rows[row] += '|' + list.GetItemText(row, column);
        }
        return rows;
    }

    static std::string ActivePath(bool cartridge) { return RomList_GetPath(RomList_FirstActive(cartridge)); }

    static std::vector<std::string> Checked() {
        std::vector<std::string> captions;
        // Captions come in the order of the dialog template, which the expected lists have to
        // follow.
        for (const ControlTemplate& control : OPTIONS_DIALOG.controls) {
            if (IsDlgButtonChecked(g_hPage, control.id)) captions.emplace_back(control.text);
        }
        return captions;
    }
};

TEST_F(OptionsPageTest, ChangesTheSettingsAtOnceAndForgetsTheFixedChoices) {
    Open();
    EXPECT_THAT(Checked(), ElementsAre("ST Screen Freq.", "STFM", "2MB", "Double Sided", "Real Time",
                                       "YM2149", "STE DAC Sound", "Disk Dive", "16 Bit", "44KHz", "Mono"));
    Mem_Byte(MARKED_BYTE) = 1;
    // The 8 bit and stereo buttons are among the fixed choices: after the restart 16 Bit and Mono
    // are checked again. The larger RAM size comes without a reset, so the marked byte survives.
    for (const int id : {IDC_SYNC_NONE, IDC_RAM_4MB, IDC_SPEED_ULTRA_FAST, IDC_SOUND_YM, IDC_SOUND_DAC,
                         IDC_SOUND_8_BIT, IDC_SOUND_STEREO}) {
        user_.Click(g_hPage, id);
    }
    EXPECT_THAT((std::array{g_SyncMode, g_FastDisk, g_YMSound, g_bDACSound, g_DiskSound}),
                ElementsAre(0, 1, 0, 0, 1));
    EXPECT_EQ(g_RamSize, 0x400000U);
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 1);

    user_.Click(g_hPage, IDC_SOUND_DISK);
    // This second click turns the DAC on again, so the restart has to restore one sound that is on
    // and two that are off.
    user_.Click(g_hPage, IDC_SOUND_DAC);
    Quit();
    Open();
    EXPECT_THAT(Checked(), ElementsAre("None", "STFM", "4MB", "Double Sided", "Ultra Fast", "STE DAC Sound",
                                       "16 Bit", "44KHz", "Mono"));
    EXPECT_EQ(g_RamSize, 0x400000U);
}

TEST_F(OptionsPageTest, OddStoredValuesCheckNoButtonOfAnotherGroup) {
    // If a stored value were simply added to the ID of its group's first button, -1 and 5 could
    // reach into a neighbouring group. Instead no sync button is checked, and 5 counts as Ultra
    // Fast.
    StoreSettings({"Graphics\\SyncMode = -1", "Machine\\FastDisk = 5"});
    Open();
    EXPECT_THAT(Checked(), ElementsAre("STFM", "2MB", "Double Sided", "Ultra Fast", "YM2149", "STE DAC Sound",
                                       "Disk Dive", "16 Bit", "44KHz", "Mono"));
}

TEST_F(OptionsPageTest, FrameSkipGoesFromZeroToNineAndOnlyWithTheVerticalBlank) {
    Open();
    ClickArrow(true, 1);
    EXPECT_EQ(Text(IDC_FRAME_SKIP), "");

    user_.Click(g_hPage, IDC_SYNC_VERTICAL_BLANK);
    EXPECT_EQ(Text(IDC_FRAME_SKIP), "0");
    // Down at 0 stays at 0, so two clicks up give 2; ten more would make 12 but stop at 9.
    ClickArrow(false, 1);
    ClickArrow(true, 2);
    EXPECT_EQ(Text(IDC_FRAME_SKIP), "2");
    ClickArrow(true, 10);
    EXPECT_EQ(g_FrameSkip, 9);

    user_.Click(g_hPage, IDC_SYNC_ST_SCREEN);
    EXPECT_EQ(Text(IDC_FRAME_SKIP), "");
}

TEST_F(OptionsPageTest, ListsWhatTheHeadersSay) {
    Bytes recent = Tos(0xE00000);
    // The date is stored as decimal digits, month first: 12, 31, 2005. In the word after it the
    // country, 17, sits above a lowest bit that is 0 for NTSC.
    std::ranges::copy(Bytes{0x12, 0x31, 0x20, 0x05, 0, 17 << 1}, recent.begin() + TOS_DATE_OFFSET);
    Open();
    Add(Put("töß.img", Tos()));
    Add(Put("recent.img", recent));
    Add(Put("game.stc", Cartridge()));
    Add(Put("check.stc", {0xFA, 0x52, 0x23, 0x5F}));
    // This is neither a ROM nor a cartridge, so it gets no row; adding recent.img a second time
    // gives no new row either.
    Add(Put("letter.txt", {'H', 'i'}));
    Add("H:\\recent.img");
    SetActive("töß.img");

    const auto expected = ElementsAre("check.stc|Diagnostic|$FA0000||||", "game.stc|Application|$FA0000||||",
                                      "recent.img|TOS ROM|$E00000|1.4|31/12/2005|Unknown (NTSC)|",
                                      "töß.img|TOS ROM|$FC0000|1.4|6/4/1989|France (PAL)|Yes");
    EXPECT_THAT(Table(), expected);
    Quit();
    Open();
    EXPECT_THAT(Table(), expected);
}

TEST_F(OptionsPageTest, AddsSeveralFilesAtOnceAndDeletesTheSelectedOne) {
    Put("a.img", Tos());
    Put("b.img", Tos());
    Open();
    Add(R"("a.img" "b.img")");
    // Nothing is selected yet, so neither button may change the list.
    user_.Click(g_hPage, IDC_ROM_DELETE);
    user_.Click(g_hPage, IDC_ROM_SET_ACTIVE);
    EXPECT_EQ(RomList_Count(), 2);
    EXPECT_EQ(ActivePath(false), "");

    user_.ClickRow(g_hPage, IDC_ROM_LIST, "a.img");
    user_.Press(VK_LMENU, 'D');
    EXPECT_THAT(GuiDriver::Rows(g_hPage, IDC_ROM_LIST), ElementsAre("b.img"));
    EXPECT_EQ(RomList_GetPath(RomList_IdAt(0)), "H:\\b.img");
}

TEST_F(OptionsPageTest, SetActiveLoadsATosAndResetsUnlessItIsBad) {
    RomList_Add(Put("good.img", Tos()));
    RomList_Add(Put("bad.img", Tos(0)));
    Open();
    Mem_Byte(MARKED_BYTE) = 1;
    SetActive("good.img");
    EXPECT_EQ(g_CpuPc, TEST_TOS_ENTRY);
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 0);

    // The bad ROM must leave things as they were: the good one stays active and the mark is not
    // cleared.
    Mem_Byte(MARKED_BYTE) = 1;
    user_.AnswerBox();
    SetActive("bad.img");
    EXPECT_THAT(user_.Boxes(), ElementsAre(testing::Field(&ShownBox::text, testing::HasSubstr("bad.img"))));
    EXPECT_EQ(ActivePath(false), "H:\\good.img");
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 1);
}

TEST_F(OptionsPageTest, ACartridgeIsPluggedInAtTheNextStartAndTogglesOff) {
    RomList_Add(Put("game.stc", Cartridge()));
    Open();
    SetActive("game.stc");
    // Choosing a cartridge changes just the setting; until the next start its address still reads
    // as empty.
    EXPECT_EQ(Cpu_DebugReadWord(CART_ADDRESS), 0xFFFFU);
    Quit();
    Open();
    EXPECT_EQ(Cpu_DebugReadWord(CART_ADDRESS), 0xABCDU);

    // Choosing the active cartridge again deactivates it and resets the machine at once, which
    // clears the mark.
    Mem_Byte(MARKED_BYTE) = 1;
    SetActive("game.stc");
    EXPECT_EQ(ActivePath(true), "");
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 0);
}

}  // namespace
