/*
 * Drives the debugger page with simulated keys and clicks, and checks it against the pixels it
 * draws and the globals it shares with the CPU. The fixture writes a short looping program into
 * RAM, points the PC at it and then opens the page, so a test begins with $2000 on the first
 * disassembly line. Text and highlights are read back from fixed positions, in cells of 8 by 16
 * pixels. Keys that run the program close the page, and it opens again when the run stops.
 */
#include "app/app_fixture.h"
#include "cpu/cpu.h"
#include "debugger/breakpoints.h"
#include "debugger/memory_editor.h"
#include "debugger/views.h"
#include "machine/bus/frame_timing.h"
#include "machine/run_state.h"
#include "platform/gui/caret.h"
#include "resources/address_dialog.h"
#include "resources/debug_dialog.h"
#include "resources/toolbar_dialog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t CODE = 0x2000;
constexpr uint32_t DATA = 0x3000;
constexpr uint32_t STACK = 0x8000;

class DebugPageTest : public AppTest {
protected:
    void SetUp() override {
        // The debugger's state is global and outlives a test, so it is cleared before the program
        // starts.
        g_DbgDisasmTop = g_DbgDisasmEnd = g_DbgMemStart = g_DbgMemCursor = 0;
        g_DbgLowNibble = false;
        g_DbgFocusView = DbgView::Disassembly;
        StartWithTos();

        // DATA fits in one word and lies below $8000, so the short absolute address is not
        // sign-extended into high memory. The branch offsets count from the word after the opcode:
        // $2008 + 4 = $200C for the bsr, $200C - 12 = $2000 for the bra.
        Store(CODE, {
                        0x31C1, DATA,  // 2000 move.w d1,DATA.w
                        0x7001,        // 2004 moveq  #1,d0
                        0x6104,        // 2006 bsr.s  $200C
                        0x7403,        // 2008 moveq  #3,d2
                        0x60F4,        // 200A bra.s  $2000
                        0x5283,        // 200C addq.l #1,d3
                        0x4E75,        // 200E rts
                    });
        Cpu_SetPc(CODE);
        g_CpuAddrRegs[CPU_STACK_REGISTER] = STACK;
        ClickToolbar(IDC_TOOLBAR_DEBUG);
    }

    static void Store(uint32_t address, const std::vector<uint16_t>& words) {
        for (const uint16_t word : words) {
            Cpu_DebugWriteByte(address++, word >> 8);
            Cpu_DebugWriteByte(address++, word);
        }
    }

    static HWND View(int id) { return GetDlgItem(g_hPage, id); }

    // What the screen shows, without the blanks at its end.
    static std::string Row(int id, int row) {
        HideCaret(g_hPage);
        const int columns = id == IDC_DBG_MEMORY ? 41 : 50;
        const std::string text = GuiDriver::FixedTextAt(View(id), {0, 16 * row}, columns);
        // For a blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // Fifty columns of 8 pixels end at x = 399, so a pixel at 415 is clear of the text and shows
    // the bar behind the line.
    static bool IsLineLit(int line) {
        return GuiDriver::PixelAt(View(IDC_DBG_DISASSEMBLY), {415, 16 * line}) != 0;
    }
    static bool IsTitleLit(int id) { return GuiDriver::PixelAt(View(id), {1, 1}) != 0; }
    static COLORREF DiscColour(int line) {
        return GuiDriver::PixelAt(View(IDC_DBG_DISASSEMBLY), {56, 16 * line + 7});
    }

    static POINT CaretInMemoryView() {
        return ScreenToClient(View(IDC_DBG_MEMORY), ClientToScreen(g_hPage, GetCaretPos(g_hPage)));
    }

    static std::vector<std::string> ListedBreakpoints() {
        return GuiDriver::Rows(g_hPage, IDC_DBG_BREAKPOINTS);
    }

    void ClickMargin(int line) { user_.ClickAt(View(IDC_DBG_DISASSEMBLY), {63, 16 * line + 15}); }

    void Press(std::initializer_list<uint8_t> keys) {
        for (const uint8_t key : keys) user_.Press(key);
    }

    // The answer has to be ready before the key is pressed, because the dialog is modal and runs
    // inside the press.
    void GoTo(uint8_t key, std::string_view address) {
        user_.AnswerWithText(address);
        user_.Press(key);
    }

    void RunUntilStopped(uint8_t key) {
        user_.Press(key);
        ASSERT_EQ(g_EmuState, EMU_STATE_DEBUG_RUN);
        ASSERT_EQ(g_hPage, nullptr);
        RunPasses(20);
        ASSERT_EQ(g_PageShown, PAGE_DEBUG);
    }
};

TEST_F(DebugPageTest, ShowsTheRegistersAndWhatTheyPointAt) {
    Store(DATA, {0x0012, 0x3456, 0x789A, 0xBCDE, 0xF012});
    g_CpuDataRegs[3] = 0xCAFE;
    g_CpuAddrRegs[3] = DATA;
    g_CpuInactiveSp = 0xA00000;
    g_CpuSr = 0x2715;
    g_CpuCycleCounter = 0x1234;
    // F8 skips the move.w without running it, so the cycle counter stays at $1234 and d1 does not
    // overwrite the first word at DATA, while the page is drawn anew.
    user_.Press(VK_F8);
    EXPECT_EQ(Row(IDC_DBG_REGISTERS, 3), "D3 0000CAFE  A3 00003000  0012 3456 789A BCDE F012");
    EXPECT_EQ(Row(IDC_DBG_REGISTERS, 8), "SR 2715      A7'00A00000  FFFF FFFF FFFF FFFF FFFF");
    EXPECT_EQ(Row(IDC_DBG_REGISTERS, 9), "   TSXNZVC   PC 00002004");
    EXPECT_EQ(Row(IDC_DBG_REGISTERS, 10), "             CS 00001234");

    std::string litFlags;
    // The seven letters are drawn whether set or not, so a flag is judged by the brightest pixel
    // in its cell. In $2715 bit 13 is set and the low five bits are 10101, which lights S, X, Z
    // and C.
    for (int flag = 0; flag < 7; ++flag) {
        COLORREF brightest = 0;
        for (int pixel = 0; pixel < 8 * 16; ++pixel) {
            const POINT point = {24 + 8 * flag + pixel % 8, 9 * 16 + pixel / 8};
            brightest = std::max(brightest, GuiDriver::PixelAt(View(IDC_DBG_REGISTERS), point));
        }
        if (brightest > RGB(100, 0, 0)) litFlags += "TSXNZVC"[flag];
    }
    EXPECT_EQ(litFlags, "SXZC");

    // The text for an odd address is shorter, and must leave nothing of the one before.
    g_CpuAddrRegs[3] = DATA + 1;
    user_.Press(VK_F8);
    EXPECT_EQ(Row(IDC_DBG_REGISTERS, 3), "D3 0000CAFE  A3 00003001  12 3456 789A BCDE F012");
}

TEST_F(DebugPageTest, StepsOneInstructionAndLightsItsLine) {
    EXPECT_EQ(Row(IDC_DBG_DISASSEMBLY, 0), "002000  move.w  d1,$3000.W");
    EXPECT_TRUE(IsLineLit(0));

    Press({VK_F6, VK_F6});
    EXPECT_EQ(g_CpuDataRegs[0], 1u);
    EXPECT_EQ(Row(IDC_DBG_DISASSEMBLY, 2), "002006  bsr     $200C");
    EXPECT_TRUE(IsLineLit(2));
    EXPECT_FALSE(IsLineLit(0));
}

TEST_F(DebugPageTest, AStepThatEndsAFrameLeavesNoneOfItsPictureOnTheScreen) {
    const auto toolbarAndPage = [] {
        return std::pair(GuiDriver::PixelAt(g_hToolbar, {12, 30}), GuiDriver::PixelAt(g_hPage, {600, 100}));
    };
    const auto before = toolbarAndPage();
    Store(0xFF8240, {0x0700});  // A red background.
    // With the counter already at the end of a frame, this one step has to finish it; the counter
    // falling below FRAME_CYCLES proves that it did.
    g_CpuCycleCounter = FRAME_CYCLES;
    user_.Press(VK_F6);
    ASSERT_LT(g_CpuCycleCounter, FRAME_CYCLES);
    EXPECT_EQ(toolbarAndPage(), before);
}

TEST_F(DebugPageTest, SkipsAnInstructionThatWasAlreadyPrefetched) {
    // The moveq at $2004 is already prefetched when F8 skips it. If the skip left it in the queue,
    // the next F6 would run it and set d0 to 1 instead of taking the bsr to $200C.
    Press({VK_F6, VK_F8, VK_F6});
    EXPECT_EQ(g_CpuDataRegs[0], 0u);
    EXPECT_EQ(g_CpuPc, 0x200Cu);
}

TEST_F(DebugPageTest, EnteringTheHandlerOfAnInterruptIsAStep) {
    constexpr uint32_t HBL_VECTOR = 0x68;
    Store(HBL_VECTOR, {0, DATA});
    // Leaves the interrupt mask at 0, so that the level 2 interrupt is accepted.
    g_CpuSr = CPU_SR_SUPERVISOR;
    for (int steps = 0; steps < 100 && g_CpuPc < DATA; ++steps) user_.Press(VK_F6);
    EXPECT_EQ(g_CpuPc, DATA);
    EXPECT_EQ(g_DbgDisasmTop, DATA);
}

TEST_F(DebugPageTest, StepsOverACallAndThenRunsPastThatAddressToABreakpoint) {
    Press({VK_F6, VK_F6});
    RunUntilStopped(VK_F7);
    EXPECT_EQ(g_CpuPc, 0x2008u);
    EXPECT_EQ(g_CpuDataRegs[3], 1u);

    ClickMargin(4);
    // The first run stops at $200A. The second goes round the loop, calls the routine again, which
    // makes d3 2, and passes $2008 without stopping, since the step over left no breakpoint there.
    RunUntilStopped(VK_F5);
    RunUntilStopped(VK_F5);
    EXPECT_EQ(g_CpuPc, 0x200Au);
    EXPECT_EQ(g_CpuDataRegs[3], 2u);
    EXPECT_THAT(ListedBreakpoints(), ElementsAre("00200A"));
}

TEST_F(DebugPageTest, ClicksInTheMarginToggleBreakpoints) {
    for (const int line : {2, 0, 1, 0}) ClickMargin(line);
    EXPECT_THAT(ListedBreakpoints(), ElementsAre("002006", "002004"));
    EXPECT_EQ(DiscColour(0), GuiDriver::AsShown(RGB(50, 50, 63)));
    EXPECT_EQ(DiscColour(1), GuiDriver::AsShown(RGB(255, 0, 0)));

    // Beside the margin, and in the view's last pixels below its last line.
    user_.ClickAt(View(IDC_DBG_DISASSEMBLY), {64, 20});
    user_.ClickAt(View(IDC_DBG_DISASSEMBLY), {10, 257});
    EXPECT_THAT(g_DbgBreakpoints, ElementsAre(0x2006, 0x2004));

    // A click in the list must not take the keys away.
    user_.ClickRow(g_hPage, IDC_DBG_BREAKPOINTS, "002004");
    user_.Press(VK_F6);
    EXPECT_EQ(g_CpuPc, 0x2004u);
}

TEST_F(DebugPageTest, AFullTableAddsNoLine) {
    for (uint32_t address = 0; address < DBG_MAX_BREAKPOINTS; ++address) Dbg_ToggleBreakpoint(address);
    ClickToolbar(IDC_TOOLBAR_RECORD);
    ClickToolbar(IDC_TOOLBAR_DEBUG);
    ClickMargin(0);
    EXPECT_EQ(ListedBreakpoints().size(), DBG_MAX_BREAKPOINTS);
    EXPECT_EQ(ListedBreakpoints().back(), "0000FF");
}

TEST_F(DebugPageTest, KeysMoveTheDisassemblyAndHomeReturnsToThePc) {
    // With nops every word starts an instruction, so a line is 2 bytes and a page of 16 lines is
    // $20, in both directions.
    Store(DATA, std::vector<uint16_t>(64, 0x4E71));
    GoTo('G', "0x3040");
    const std::pair<uint8_t, std::string> moves[] = {
        {VK_DOWN, "003042  nop"},  {VK_NEXT, "003062  nop"}, {VK_UP, "003060  nop"},
        {VK_PRIOR, "003040  nop"}, {'A', "003040  nop"},     {VK_HOME, "002000  move.w  d1,$3000.W"}};
    for (const auto& [key, top] : moves) {
        user_.Press(key);
        EXPECT_EQ(Row(IDC_DBG_DISASSEMBLY, 0), top);
    }
}

TEST_F(DebugPageTest, TheAddressDialogTakesWhatIsTypedUnlessItIsCanceled) {
    // The address keeps its 25th bit while the view shows the low 24. The code at $2000 appears,
    // but its line is not lit because $1002000 is not the PC.
    GoTo('G', "1002000");
    EXPECT_EQ(Row(IDC_DBG_DISASSEMBLY, 0), "002000  move.w  d1,$3000.W");
    EXPECT_FALSE(IsLineLit(0));

    user_.WhenModal([this](HWND dialog) {
        user_.Type("fc0030");
        EXPECT_EQ(GetDlgItemText(dialog, IDC_ADDRESS), "FC0030");
        user_.Press(VK_ESCAPE);
    });
    user_.Press('G');
    EXPECT_EQ(g_DbgDisasmTop, 0x1002000u);

    GoTo('G', "");
    EXPECT_EQ(g_DbgDisasmTop, 0u);
}

TEST_F(DebugPageTest, ControlTabAndClicksMoveTheLitTitle) {
    const auto litTitles = [] {
        return std::pair(IsTitleLit(IDC_DBG_DISASSEMBLY_TITLE), IsTitleLit(IDC_DBG_MEMORY_TITLE));
    };
    user_.Press(VK_TAB);
    EXPECT_EQ(litTitles(), std::pair(true, false));
    user_.Press(VK_LCONTROL, VK_TAB);
    EXPECT_EQ(litTitles(), std::pair(false, true));
    user_.ClickAt(View(IDC_DBG_DISASSEMBLY), {200, 20});
    EXPECT_EQ(litTitles(), std::pair(true, false));
    EXPECT_THAT(g_DbgBreakpoints, IsEmpty());
}

TEST_F(DebugPageTest, EditsTheByteThatWasClickedAndTheCodeThatItBelongsTo) {
    GoTo('M', "1FF8");
    // Bytes are 24 pixels apart from x = 64, so this is the last pixel of the sixth cell in row 1:
    // $1FF8 + 8 + 5 = $2005, the low byte of the moveq.
    user_.ClickAt(View(IDC_DBG_MEMORY), {64 + 5 * 24 + 23, 31});
    EXPECT_EQ(CaretInMemoryView(), (POINT{64 + 120, 16}));

    user_.Press(VK_NUMPAD4);
    EXPECT_EQ(CaretInMemoryView(), (POINT{64 + 128, 16}));
    Press({VK_BACK, '5', 'A'});
    EXPECT_EQ(CaretInMemoryView(), (POINT{64 + 144, 16}));
    EXPECT_EQ(Row(IDC_DBG_MEMORY, 1), "002000  31 C1 30 00 70 5A 61 04  1.0.pZa.");
    EXPECT_EQ(Row(IDC_DBG_DISASSEMBLY, 1), "002004  moveq   #$5A,d0");
}

TEST_F(DebugPageTest, DraggingMovesTheCursorAndHoveringDoesNot) {
    user_.MoveTo(View(IDC_DBG_MEMORY), {70, 20});
    EXPECT_EQ(g_DbgMemCursor, 0u);
    MemoryHost_Button(VK_LBUTTON, true);
    // Row 40 / 16 = 2 and column (100 - 64) / 24 = 1 give 2 * 8 + 1 = 17. At x = 256 the column
    // would be 8, past the row's last byte, and the cursor stays.
    user_.MoveTo(View(IDC_DBG_MEMORY), {100, 40});
    EXPECT_EQ(g_DbgMemCursor, 17u);
    user_.MoveTo(View(IDC_DBG_MEMORY), {256, 60});
    EXPECT_EQ(g_DbgMemCursor, 17u);
}

TEST_F(DebugPageTest, TheMemoryViewScrollsWithItsCursor) {
    GoTo('M', "3000");
    // This is the last byte in view, $3000 + 15 * 8 + 7 = $307F. Its second digit moves the cursor
    // on to $3080, and the view shifts by one byte, not by a row, to keep it in sight.
    user_.ClickAt(View(IDC_DBG_MEMORY), {255, 255});
    const std::pair<std::vector<uint8_t>, std::string> moves[] = {
        {{'4'}, "003000"},     {{'1'}, "003001"},      {{VK_RIGHT}, "003002"},      {{VK_DOWN}, "00300A"},
        {{VK_NEXT}, "00308A"}, {{VK_PRIOR}, "00300A"}, {{VK_UP, VK_LEFT}, "00300A"}};
    for (const auto& [keys, start] : moves) {
        for (const uint8_t key : keys) user_.Press(key);
        EXPECT_EQ(Row(IDC_DBG_MEMORY, 0).substr(0, 6), start);
    }
    // The cursor ends at $3080, which is $76 = 14 * 8 + 6 bytes after $300A.
    EXPECT_EQ(CaretInMemoryView(), (POINT{64 + 6 * 24, 14 * 16}));
    EXPECT_EQ(Dbg_ReadByte(0x307F), 0x41);
}

}  // namespace
