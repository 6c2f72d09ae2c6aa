/*
 * Compares the text and the length that the disassembler gives for 68000 instructions with known
 * results. The words go into the fixture's memory, Dis_SetAddress picks the place, and
 * Dis_Instruction returns one line and moves the address past the words it used. Dis_GetAddress
 * therefore tells the length after a call, and a second call without a new address carries on with
 * the next instruction.
 */
#include "debugger/disassembler.h"

#include "debugger/debugger_fixture.h"

namespace {

using DisassemblerTest = DebuggerTest;

struct Example {
    std::vector<uint16_t> words;  // The whole instruction, and no more.
    // Compared as a whole, so the padding after the mnemonic counts as well.
    std::string line;
};

// Addresses in the text follow from CODE. A PC-relative operand counts from its own extension
// word: 0x41FA with 0x0010 gives 0x1002 + 0x10 = $1012, but behind the bit number of BTST that
// word lies at 0x1004 and the same 0x0010 gives $1014. MOVEM to a predecrement operand has its
// register mask reversed, with D0 in bit 15, so 0x3006 names d2-d3/a5-a6.
const Example EXAMPLES[] = {
    // Effective addresses.
    {{0x3018}, "move.w  (a0)+,d0"},
    {{0x3F28, 0x0000}, "move.w  +$0(a0),-(a7)"},
    {{0x3029, 0x8000}, "move.w  -$8000(a1),d0"},
    {{0x3030, 0x10FE}, "move.w  -$2(a0,d1.w),d0"},
    {{0x3030, 0x9810}, "move.w  +$10(a0,a1.l),d0"},
    {{0x31F8, 0x1234, 0x8240}, "move.w  $1234.W,$FFFF8240.W"},
    {{0x2079, 0x00FC, 0x0030}, "move.l  $FC0030,a0"},
    {{0x41FA, 0x0010}, "lea     $1012(pc),a0"},
    {{0x41FA, 0xEFFC}, "lea     $FFFFFFFE(pc),a0"},
    {{0x303B, 0x28FC}, "move.w  $FFE(pc,d2),d0"},
    {{0x103C, 0x1234}, "move.b  #$34,d0"},
    {{0x23FC, 0x0001, 0x0002, 0x0003, 0x0004}, "move.l  #$10002,$30004"},
    {{0x303D}, "move.w  ????,d0"},

    // Line 0.
    {{0x0240, 0x00FF}, "andi.w  #$FF,d0"},
    {{0x0CA8, 0x0001, 0x0002, 0x0004}, "cmpi.l  #$10002,+$4(a0)"},
    {{0x007C, 0x0700}, "ori.w    #$700,sr"},
    {{0x0A3C, 0xFF12}, "eori.b   #$12,ccr"},
    {{0x063C, 0x0005}, "addi.b   #$5,"},
    {{0x0ABC, 0x0001, 0x0002}, "eori.l   #$10002,"},
    {{0x0300}, "btst    d1,d0"},
    {{0x013C, 0x0001}, "btst    d0,#$1"},
    {{0x01FC, 0x0001, 0x0002}, "bset    d0,#$10002"},
    {{0x083A, 0xFF07, 0x0010}, "btst    #$7,$1014(pc)"},
    {{0x0108, 0x0004}, "movep   +$4(a0),d0"},
    {{0x0188, 0x0000}, "movep   d0,(a0)"},
    {{0x03CA, 0xFFF8}, "movep.l d1,-$8(a2)"},

    // Line 4.
    {{0x4281}, "clr.l   d1"},
    {{0x4810}, "nbcd.b  (a0)"},
    {{0x40C0}, "move.w  sr,d0"},
    {{0x42C0}, "move.b  ccr,d0"},
    {{0x44FC, 0x1234}, "move.b  #$34,ccr"},
    {{0x46FC, 0x2700}, "move.w  #$2700,sr"},
    {{0x4390}, "chk     (a0),d1"},
    {{0x43C0}, "lea     d0,a1"},
    {{0x4848}, "swap    d0"},
    {{0x4850}, "pea     (a0)"},
    {{0x48C3}, "ext.l   d3"},
    {{0x48E7, 0xFFFE}, "movem.l d0-a6,-(a7)"},
    {{0x48E7, 0x3006}, "movem.l d2-d3/a5-a6,-(a7)"},
    {{0x48E7, 0x0000}, "movem.l ,-(a7)"},
    {{0x48B0, 0xB6DB, 0x9880}, "movem.w d0-d1/d3-d4/d6-d7/a1-a2/a4-a5/a7,-$80(a0,a1.l)"},
    {{0x4CDF, 0xFFFF}, "movem.l (a7)+,d0-a7"},
    {{0x4CBA, 0x2005, 0x0010}, "movem.w $1014(pc),d0/d2/a5"},
    {{0x4AD0}, "tas     (a0)"},
    {{0x4AFC}, "illegal"},
    {{0x4E4D}, "trap    #13"},
    {{0x4E56, 0xFFF8}, "link    a6,-#$8"},
    {{0x4E5E}, "unlk    a6"},
    {{0x4E60}, "move.l  a0,usp"},
    {{0x4E69}, "move.l  usp,a1"},
    {{0x4E72, 0x0700}, "stop    #$ 700"},
    {{0x4E74, 0x0004}, "rtd     +#$4"},
    {{0x4E75}, "rts"},
    {{0x4E7A, 0x0801}, "movec   vbr,d0"},
    {{0x4E7B, 0x8000}, "movec   a0,sfc"},
    {{0x4E7A, 0x3002}, "movec   ???,d3"},
    {{0x4EB9, 0x00FC, 0x0030}, "jsr     $FC0030"},

    // Lines 5 to 7.
    {{0x5341}, "subq.w  #1,d1"},
    {{0x5088}, "addq.l  #8,a0"},
    {{0x50C8, 0x0002}, "dbt     d0,$1004"},
    {{0x51C8, 0xFFFE}, "dbra    d0,$1000"},
    {{0x57C9, 0xFFFC}, "dbeq    d1,$FFE"},
    {{0x50E8, 0x0010}, "st      +$10(a0)"},
    {{0x60FF}, "bra.s   $1001"},
    {{0x6F00, 0xFFFC}, "ble     $FFE"},
    {{0x61FE}, "bsr     $1000"},
    {{0x74FF}, "moveq   #$FF,d2"},

    // Lines 8 to D.
    {{0x8210}, "or.b    (a0),d1"},
    {{0x8350}, "or.w    d1,(a0)"},
    {{0x8101}, "sbcd    d1,d0"},
    {{0x8140}, "????"},
    {{0x83FC, 0x0007}, "divs    #$7,d1"},
    {{0x93C0}, "suba.l  d0,a1"},
    {{0x9388}, "subx.l  -(a0),-(a1)"},
    {{0xB101}, "eor.b   d0,d1"},
    {{0xB308}, "cmpm.b  (a0)+,(a1)+"},
    {{0xC109}, "abcd    -(a1),-(a0)"},
    {{0xC141}, "exg     d0,d1"},
    {{0xC149}, "exg     a0,a1"},
    {{0xC189}, "exg     d0,a1"},
    {{0xC180}, "and.l   d0,d0"},
    {{0xD300}, "addx.b  d0,d1"},

    // Line E.
    {{0xE000}, "asr.b   #$8,d0"},
    {{0xE348}, "lsl.w   #$1,d0"},
    {{0xE3B2}, "roxl.l  d1,d2"},
    {{0xE7D0}, "rol     (a0)"},

    // No instruction.
    {{0x00C0}, "dc.w    $C0"},
    {{0x4C00}, "dc.w    $4C00"},
    {{0x4E7C}, "dc.w    $4E7C"},
    {{0x7100}, "dc.w    $7100"},
    {{0xA000}, "dc.w    $A000"},
    {{0xEEC0}, "dc.w    $EEC0"},
};

TEST_F(DisassemblerTest, GivesTheTextAndTheLengthOfEachForm) {
    for (const Example& example : EXAMPLES) {
        Store(CODE, example.words);
        // Needed for each example, because the call before moved the address on.
        Dis_SetAddress(CODE);
        EXPECT_EQ(Dis_Instruction(), example.line);
        // A form that takes an operand word too many or too few shows here even if its text is
        // right: MOVE.L #$10002,$30004 has five words and must end at CODE + 10.
        EXPECT_EQ(Dis_GetAddress(), CODE + 2 * example.words.size()) << example.line;
    }
}

// The opcode is the last word of memory. Its displacement is read from UNMAPPED as 0xFFFF, which
// is -1, and the second call starts at UNMAPPED + 2 and finds ones again.
TEST_F(DisassemblerTest, ReadsOnesPastTheEndOfMemory) {
    Store(UNMAPPED - 2, {0x3028});
    Dis_SetAddress(UNMAPPED - 2);
    EXPECT_EQ(Dis_Instruction(), "move.w  -$1(a0),d0");
    EXPECT_EQ(Dis_Instruction(), "dc.w    $FFFF");
}

// The word is fetched from 0x1000, so the bus drops the top byte and the lowest bit, yet the text
// and the next address keep both: 0xAB001001 + 2 + 2 = 0xAB001005.
TEST_F(DisassemblerTest, NeitherAlignsNorMasksItsAddress) {
    Store(CODE, {0x6002});
    Dis_SetAddress(0xAB001001);
    EXPECT_EQ(Dis_Instruction(), "bra.s   $AB001005");
    EXPECT_EQ(Dis_GetAddress(), 0xAB001003);
}

TEST_F(DisassemblerTest, EveryWordGivesALine) {
    for (uint32_t opcode = 0; opcode <= 0xFFFF; ++opcode) {
        // Four words follow the opcode because the longest instruction has five. 0xB6DB is the
        // register list without long runs, and 0x8880 as an index word gives a negative
        // displacement with a long address register, so that lines come out long.
        Store(CODE, {static_cast<uint16_t>(opcode), 0xB6DB, 0x8880, 0xFFFF, 0x8000});
        Dis_SetAddress(CODE);
        const std::string line = Dis_Instruction();
        const uint32_t length = Dis_GetAddress() - CODE;
        // Three characters are enough for rts, and 54 is the length of the MOVEM.W line in the
        // table above with the same register list. The size is tested first, since back() needs a
        // line that is not empty.
        ASSERT_TRUE(line.size() >= 3 && line.size() <= 54 && line.back() != ' ') << line;
        ASSERT_TRUE(length >= 2 && length <= 10) << line;
    }
}

}  // namespace
