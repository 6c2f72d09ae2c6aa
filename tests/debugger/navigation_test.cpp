/*
 * Exercises how the debugger finds its way through memory: breakpoints, the code window, the
 * memory editor and the parsing of typed addresses. The debugger keeps its position in globals
 * such as g_DbgDisasmTop and g_DbgMemCursor, so the tests set a starting state, call the same
 * functions repeatedly and look at what the globals hold. Instructions have different lengths, so
 * scrolling back means looking for a start from which decoding arrives at the current top.
 */
#include <gmock/gmock.h>

#include "debugger/address.h"
#include "debugger/breakpoints.h"
#include "debugger/code_window.h"
#include "debugger/debugger_fixture.h"
#include "debugger/memory_editor.h"

namespace {

using testing::ElementsAre;

constexpr uint16_t NOP = 0x4E71;
// Two words long, and the next constant starts an instruction of five. The scrolling tests depend
// on these lengths.
constexpr uint16_t MOVE_WORD_IMMEDIATE = 0x303C;
constexpr uint16_t MOVE_LONG_IMMEDIATE_TO_ABSOLUTE = 0x23FC;

class BreakpointTest : public testing::Test {
protected:
    // Breakpoints and the run-to address are globals and would carry over from the test before.
    BreakpointTest() {
        g_DbgBreakpoints.clear();
        g_DbgRunToAddress = DBG_NO_RUN_TO;
    }
};

TEST_F(BreakpointTest, TogglesOn24BitsAndKeepsTheOrder) {
    for (uint32_t address : {0x30u, 0xFF000010u, 0x20u}) {
        EXPECT_EQ(Dbg_ToggleBreakpoint(address), DBG_BP_ADDED);
    }
    EXPECT_THAT(g_DbgBreakpoints, ElementsAre(0x30, 0x10, 0x20));
    // Removal returns the index the entry had. 0x01000010 is cut to 0x10, which stands at index 1,
    // and the entries behind it close up.
    EXPECT_EQ(Dbg_ToggleBreakpoint(0x01000010), 1);
    EXPECT_THAT(g_DbgBreakpoints, ElementsAre(0x30, 0x20));
}

TEST_F(BreakpointTest, AFullTableOnlyShrinks) {
    for (uint32_t address = 0; address < 256; ++address) {
        ASSERT_EQ(Dbg_ToggleBreakpoint(address), DBG_BP_ADDED);
    }
    // The table holds 256 entries. A new address is refused, while toggling one that is present
    // still removes it.
    EXPECT_EQ(Dbg_ToggleBreakpoint(256), DBG_BP_FULL);
    EXPECT_FALSE(Dbg_IsBreakpoint(256));
    EXPECT_EQ(Dbg_ToggleBreakpoint(255), 255);
}

// Breakpoints are compared on 24 bits, so 0xFFFC0030 hits 0xFC0030. The run-to address is compared
// in full, and its marker for none must not count as a hit itself.
TEST_F(BreakpointTest, OnlyTheRunToAddressMindsTheTopByte) {
    EXPECT_FALSE(Dbg_StopsAt(DBG_NO_RUN_TO));
    Dbg_ToggleBreakpoint(0xFC0030);
    g_DbgRunToAddress = 0x1000;
    EXPECT_TRUE(Dbg_StopsAt(0xFFFC0030));
    EXPECT_TRUE(Dbg_StopsAt(0x1000));
    EXPECT_FALSE(Dbg_StopsAt(0xFF001000));
}

using CodeWindowTest = DebuggerTest;

TEST_F(CodeWindowTest, FollowsThePcOnlyWhenItLeaves) {
    Store(CODE, std::vector(64, NOP));
    Dbg_ShowCodeAt(CODE);
    // The window shows 16 NOPs, which is 32 bytes. Each row starts from the window the row before
    // left: CODE + 32 is just below it and becomes the top, after which CODE + 30 lies just above.
    const std::pair<uint32_t, uint32_t> pcAndTop[] = {
        {CODE, CODE}, {CODE + 30, CODE}, {CODE + 32, CODE + 32}, {CODE + 30, CODE + 30}};
    for (const auto& [pc, top] : pcAndTop) {
        g_CpuPc = pc;
        Dbg_KeepPcVisible();
        EXPECT_EQ(g_DbgDisasmTop, top);
        EXPECT_EQ(g_DbgDisasmEnd, top + 32);
    }
}

TEST_F(CodeWindowTest, ScrollsBackOverTheInstructionsItScrolledPast) {
    // On its own, the operand 0 begins an instruction of four bytes, which overshoots.
    Store(CODE, {NOP, MOVE_WORD_IMMEDIATE, 0, NOP});
    Dbg_ShowCodeAt(CODE);
    Dbg_ScrollCode(3);
    EXPECT_EQ(g_DbgDisasmTop, CODE + 8);
    // From CODE + 8 the first step finds the NOP at CODE + 6, and the second the move at CODE + 2,
    // whose four bytes end there.
    Dbg_ScrollCode(-2);
    EXPECT_EQ(g_DbgDisasmTop, CODE + 2);
}

TEST_F(CodeWindowTest, StepsBackOneWordWhenNothingArrivesAtTheTop) {
    Store(CODE, std::vector(32, NOP));
    // Replaces the last NOP by the start of ten bytes. Decoding from further up runs into it and
    // jumps over CODE + 64, so no start arrives there.
    Store(CODE + 62, {MOVE_LONG_IMMEDIATE_TO_ABSOLUTE});
    EXPECT_EQ(Dbg_PreviousAddress(CODE + 64), CODE + 62);
}

TEST_F(CodeWindowTest, StepsBackAtOnceWhereAddressesChangeTheirSign) {
    // All memory reads as instructions of ten bytes, so the nearest candidates jump over 0x80000000.
    static int reads;
    const MemReadHandler read = [](uint32_t, const MemRegion&, int32_t) -> uint32_t {
        ++reads;
        return MOVE_LONG_IMMEDIATE_TO_ABSOLUTE;
    };
    MemRegion everywhere[] = {{0, CPU_ADDRESS_MASK, read}, {}};
    // The list is local to the test. The fixture's destructor clears the context that points to
    // it.
    g_CpuSupervisorLists.readWord = everywhere;
    reads = 0;
    EXPECT_EQ(Dbg_PreviousAddress(0x7FFFFFFE), 0x7FFFFFF4u);
    // The count tells a search that stops once it has passed its target from one that goes on
    // decoding.
    EXPECT_LT(reads, 100);
}

class MemoryEditorTest : public DebuggerTest {
protected:
    MemoryEditorTest() {
        Dbg_ShowMemoryAt(CODE);
        g_DbgLowNibble = false;
    }
};

TEST_F(MemoryEditorTest, TwoDigitsMakeAByteAndLeftRestartsAHalfTypedOne) {
    Store(CODE, {0xABCD});
    // The first digit replaces the high half and keeps the low one: 0xAB becomes 0x4B, then 0x41.
    EXPECT_EQ(Dbg_EnterDigit(4), 0x4B);
    EXPECT_EQ(Dbg_EnterDigit(1), 0x41);
    Dbg_EnterDigit(7);
    // With one digit of 0x7D typed, left goes back to the high half of the same byte and not to
    // the byte before. The 8 then gives 0x8D.
    Dbg_MoveCursorLeft();
    EXPECT_EQ(g_DbgMemCursor, CODE + 1);
    Dbg_EnterDigit(8);
    EXPECT_EQ(WordAt(CODE), 0x418D);
}

TEST_F(MemoryEditorTest, TheCursorMovesOnOverBytesThatCannotBeWritten) {
    Store(UNMAPPED - 2, {0x1234});
    Dbg_ShowMemoryAt(UNMAPPED - 1);
    // Two digits fall on the last ROM byte, which keeps its 0x34, and two on unmapped memory,
    // which reads as 0xFF. The cursor still advances by two bytes.
    for (int expected : {0x34, 0x34, 0xFF, 0xFF}) EXPECT_EQ(Dbg_EnterDigit(0), expected);
    EXPECT_EQ(g_DbgMemCursor, UNMAPPED + 1);
}

// The view is 128 bytes long. From 119 a move of 8 ends on 127 and nothing scrolls, but from 120
// it ends on 128 and the view follows by the full 8.
TEST_F(MemoryEditorTest, TheViewMovesAsFarAsTheCursorThatLeavesIt) {
    const struct {
        int offset, move, scroll;
    } cases[] = {{0, -1, -1}, {1, -1, 0}, {126, 1, 0}, {127, 1, 1}, {7, -8, -8}, {119, 8, 0}, {120, 8, 8}};
    for (const auto& [offset, move, scroll] : cases) {
        Dbg_ShowMemoryAt(0);
        g_DbgMemCursor = offset;
        Dbg_MoveCursor(move);
        EXPECT_EQ(g_DbgMemCursor, static_cast<uint32_t>(offset + move));
        EXPECT_EQ(g_DbgMemStart, static_cast<uint32_t>(scroll)) << offset << " + " << move;
    }
}

TEST(AddressTest, ParsesAsMuchAsIsHexadecimal) {
    const std::pair<std::string, uint32_t> cases[] = {{"FC0030", 0xFC0030},
                                                      {"  0X00FC0000", 0xFC0000},
                                                      {"FFFF8241", 0xFFFF8241},
                                                      {"12G4", 0x12},
                                                      {"", 0},
                                                      {"XYZ", 0}};
    for (const auto& [text, address] : cases) EXPECT_EQ(Dbg_ParseAddress(text), address) << text;
}

}  // namespace
