/*
 * Lists the processor's instructions as rows of opcode patterns and spreads them over a table that
 * holds a handler for each opcode word. The compiler expands a row into encodings, each made of a
 * mask, the bits expected under it and an entry. Cpu_BuildOpcodeTable then walks the rows at run
 * time and has Install copy each entry to the opcodes that match. Rows may overlap, and the
 * earlier one wins, so the order of DECODE_MAP is part of its meaning. The result lands in the
 * shared g_OpcodeHandlers, which has to be built before a handler is looked up there.
 */
#include "cpu/opcode_table.h"

#include "cpu/ops/arithmetic.h"
#include "cpu/ops/bits.h"
#include "cpu/ops/branch.h"
#include "cpu/ops/move.h"
#include "cpu/ops/move_multiple.h"
#include "cpu/ops/multiply_divide.h"
#include "cpu/ops/shift.h"
#include "cpu/ops/single_operand.h"
#include "cpu/ops/system.h"

namespace {

// A template cannot be passed as an argument, so these wrap it in a lambda. FAMILY compiles the template once
// for each form of the pattern; SINGLE names one handler for the whole pattern.
#define FAMILY(pattern, modes, name) \
    MakeDecodeRow<pattern, modes>(#name, []<OpForm FORM>() -> OpHandler { return name<FORM>; })
// The lambda ignores its form, so one encoding covers the pattern and Install fills in the
// lettered bits. EA_NONE suits only patterns without an m field: there is then nothing to expand,
// whereas with such a field every mode would be refused and the row would have no forms.
#define SINGLE(pattern, name) \
    MakeDecodeRow<pattern, EA_NONE>(#name, []<OpForm>() -> OpHandler { return name; })

constexpr EaModeSet EA_MOVEM_TO_MEMORY = EA_CONTROL_ALTERABLE | ModeBit(EaMode::PreDecrement);
// Loading only reads memory, so the PC-relative modes are allowed here. Postincrement takes the
// place of predecrement, for pops such as 0x4CDF, which loads from (A7)+.
constexpr EaModeSet EA_MOVEM_TO_REGISTERS = EA_CONTROL | ModeBit(EaMode::PostIncrement);

// This is the 68000's instruction set but for three rows, each marked "Unlike the chip".
constexpr DecodeRow DECODE_MAP[] = {
    // Immediate data and single bits
    SINGLE("0000 0000 0011 1100", Cpu_OpImmToCcr<AluOp::Or>),
    SINGLE("0000 0000 0111 1100", Cpu_OpImmToSr<AluOp::Or>),
    FAMILY("0000 0000 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpOri),
    SINGLE("0000 0010 0011 1100", Cpu_OpImmToCcr<AluOp::And>),
    SINGLE("0000 0010 0111 1100", Cpu_OpImmToSr<AluOp::And>),
    FAMILY("0000 0010 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpAndi),
    FAMILY("0000 0100 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpSubi),
    FAMILY("0000 0110 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpAddi),
    FAMILY("0000 1000 00mm mrrr", EA_DATA, Cpu_OpBtst),  // Unlike the chip, also with #imm.
    FAMILY("0000 1000 01mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBchg),
    FAMILY("0000 1000 10mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBclr),
    FAMILY("0000 1000 11mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBset),
    SINGLE("0000 1010 0011 1100", Cpu_OpImmToCcr<AluOp::Eor>),
    SINGLE("0000 1010 0111 1100", Cpu_OpImmToSr<AluOp::Eor>),
    FAMILY("0000 1010 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpEori),
    FAMILY("0000 1100 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpCmpi),
    FAMILY("0000 ddd1 00mm mrrr", EA_DATA, Cpu_OpBtst),
    FAMILY("0000 ddd1 01mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBchg),
    FAMILY("0000 ddd1 10mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBclr),
    FAMILY("0000 ddd1 11mm mrrr", EA_DATA_ALTERABLE, Cpu_OpBset),
    FAMILY("0000 ddd1 0s00 1aaa", EA_NONE, Cpu_OpMovep),
    FAMILY("0000 ddd1 1s00 1aaa", EA_NONE, Cpu_OpMovep),

    // Moves
    FAMILY("0001 RRRM MMmm mrrr", EA_ALL, Cpu_OpMoveB),  // Unlike the chip, also from An.
    FAMILY("0010 RRRM MMmm mrrr", EA_ALL, Cpu_OpMoveL),
    FAMILY("0010 aaa0 01mm mrrr", EA_ALL, Cpu_OpMoveaL),
    FAMILY("0011 RRRM MMmm mrrr", EA_ALL, Cpu_OpMoveW),
    FAMILY("0011 aaa0 01mm mrrr", EA_ALL, Cpu_OpMoveaW),
    SINGLE("0111 ddd0 vvvv vvvv", Cpu_OpMoveq),

    // Miscellaneous
    FAMILY("0100 0000 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpNegx),
    FAMILY("0100 0000 11mm mrrr", EA_DATA_ALTERABLE, Cpu_OpMoveFromSr),
    FAMILY("0100 0010 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpClr),
    FAMILY("0100 0100 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpNeg),
    FAMILY("0100 0100 11mm mrrr", EA_DATA, Cpu_OpMoveToCcr),
    FAMILY("0100 0110 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpNot),
    FAMILY("0100 0110 11mm mrrr", EA_DATA, Cpu_OpMoveToSr),
    FAMILY("0100 1000 00mm mrrr", EA_DATA_ALTERABLE, Cpu_OpNbcd),
    SINGLE("0100 1000 0100 0ddd", Cpu_OpSwap),
    FAMILY("0100 1000 01mm mrrr", EA_CONTROL, Cpu_OpPea),
    SINGLE("0100 1000 1000 0ddd", Cpu_OpExtW),
    SINGLE("0100 1000 1100 0ddd", Cpu_OpExtL),
    FAMILY("0100 1000 1smm mrrr", EA_MOVEM_TO_MEMORY, Cpu_OpMovemToMem),
    FAMILY("0100 1010 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpTst),
    FAMILY("0100 1010 11mm mrrr", EA_DATA_ALTERABLE, Cpu_OpTas),
    FAMILY("0100 1100 1smm mrrr", EA_MOVEM_TO_REGISTERS, Cpu_OpMovemToReg),
    SINGLE("0100 1110 0100 vvvv", Cpu_OpTrap),
    SINGLE("0100 1110 0101 0aaa", Cpu_OpLink),
    SINGLE("0100 1110 0101 1aaa", Cpu_OpUnlk),
    SINGLE("0100 1110 0110 daaa", Cpu_OpMoveUsp),
    SINGLE("0100 1110 0111 0000", Cpu_OpReset),
    SINGLE("0100 1110 0111 0001", Cpu_OpNop),
    SINGLE("0100 1110 0111 0010", Cpu_OpStop),
    SINGLE("0100 1110 0111 0011", Cpu_OpRte),
    SINGLE("0100 1110 0111 0101", Cpu_OpRts),
    SINGLE("0100 1110 0111 0110", Cpu_OpTrapv),
    SINGLE("0100 1110 0111 0111", Cpu_OpRtr),
    FAMILY("0100 1110 10mm mrrr", EA_CONTROL, Cpu_OpJsr),
    FAMILY("0100 1110 11mm mrrr", EA_CONTROL, Cpu_OpJmp),
    FAMILY("0100 ddd1 10mm mrrr", EA_DATA, Cpu_OpChk),
    FAMILY("0100 aaa1 11mm mrrr", EA_CONTROL, Cpu_OpLea),

    // Quick arithmetic, Scc and DBcc
    FAMILY("0101 qqq0 ssmm mrrr", EA_ALTERABLE, Cpu_OpAddq),
    FAMILY("0101 qqq1 ssmm mrrr", EA_ALTERABLE, Cpu_OpSubq),
    FAMILY("0101 cccc 11mm mrrr", EA_DATA_ALTERABLE, Cpu_OpScc),
    SINGLE("0101 0000 1100 1ddd", Cpu_OpIllegal),  // Unlike the chip, which has a DBT.
    SINGLE("0101 0001 1100 1ddd", Cpu_DbccCount),
    FAMILY("0101 cccc 1100 1ddd", EA_NONE, Cpu_OpDbcc),

    // Branches: a displacement of 0 means that a word follows
    SINGLE("0110 0000 0000 0000", Cpu_TakeWordBranch),
    SINGLE("0110 0000 dddd dddd", Cpu_TakeShortBranch),
    SINGLE("0110 0001 dddd dddd", Cpu_OpBsr),
    FAMILY("0110 cccc 0000 0000", EA_NONE, Cpu_OpBcc),
    FAMILY("0110 cccc dddd dddd", EA_NONE, Cpu_OpBcc),

    // OR and division
    FAMILY("1000 ddd0 ssmm mrrr", EA_DATA, Cpu_OpOr),
    FAMILY("1000 ddd1 ssmm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpOr),
    FAMILY("1000 ddd0 11mm mrrr", EA_DATA, Cpu_OpDivu),
    FAMILY("1000 ddd1 11mm mrrr", EA_DATA, Cpu_OpDivs),
    FAMILY("1000 xxx1 0000 0yyy", EA_NONE, Cpu_OpSbcd),
    FAMILY("1000 xxx1 0000 1yyy", EA_NONE, Cpu_OpSbcd),

    // Subtraction
    FAMILY("1001 ddd0 ssmm mrrr", EA_ALL, Cpu_OpSub),
    FAMILY("1001 ddd1 ssmm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpSub),
    FAMILY("1001 aaas 11mm mrrr", EA_ALL, Cpu_OpSuba),
    FAMILY("1001 xxx1 ss00 0yyy", EA_NONE, Cpu_OpSubx),
    FAMILY("1001 xxx1 ss00 1yyy", EA_NONE, Cpu_OpSubx),

    // Comparison and EOR
    FAMILY("1011 ddd0 ssmm mrrr", EA_ALL, Cpu_OpCmp),
    FAMILY("1011 aaas 11mm mrrr", EA_ALL, Cpu_OpCmpa),
    FAMILY("1011 xxx1 ss00 1yyy", EA_NONE, Cpu_OpCmpm),
    FAMILY("1011 ddd1 ssmm mrrr", EA_DATA_ALTERABLE, Cpu_OpEor),

    // AND, multiplication and EXG
    FAMILY("1100 ddd0 ssmm mrrr", EA_DATA, Cpu_OpAnd),
    FAMILY("1100 ddd1 ssmm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpAnd),
    FAMILY("1100 ddd0 11mm mrrr", EA_DATA, Cpu_OpMulu),
    FAMILY("1100 ddd1 11mm mrrr", EA_DATA, Cpu_OpMuls),
    FAMILY("1100 xxx1 0000 0yyy", EA_NONE, Cpu_OpAbcd),
    FAMILY("1100 xxx1 0000 1yyy", EA_NONE, Cpu_OpAbcd),
    FAMILY("1100 xxx1 0100 0yyy", EA_NONE, Cpu_OpExg),
    FAMILY("1100 xxx1 0100 1yyy", EA_NONE, Cpu_OpExg),
    FAMILY("1100 xxx1 1000 1yyy", EA_NONE, Cpu_OpExg),

    // Addition
    FAMILY("1101 ddd0 ssmm mrrr", EA_ALL, Cpu_OpAdd),
    FAMILY("1101 ddd1 ssmm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpAdd),
    FAMILY("1101 aaas 11mm mrrr", EA_ALL, Cpu_OpAdda),
    FAMILY("1101 xxx1 ss00 0yyy", EA_NONE, Cpu_OpAddx),
    FAMILY("1101 xxx1 ss00 1yyy", EA_NONE, Cpu_OpAddx),

    // Shifts and rotates: by a constant, by a register, and of a word in memory
    FAMILY("1110 qqq0 ss00 0ddd", EA_NONE, Cpu_OpAsr),
    FAMILY("1110 xxx0 ss10 0ddd", EA_NONE, Cpu_OpAsr),
    FAMILY("1110 0000 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpAsr),
    FAMILY("1110 qqq1 ss00 0ddd", EA_NONE, Cpu_OpAsl),
    FAMILY("1110 xxx1 ss10 0ddd", EA_NONE, Cpu_OpAsl),
    FAMILY("1110 0001 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpAsl),
    FAMILY("1110 qqq0 ss00 1ddd", EA_NONE, Cpu_OpLsr),
    FAMILY("1110 xxx0 ss10 1ddd", EA_NONE, Cpu_OpLsr),
    FAMILY("1110 0010 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpLsr),
    FAMILY("1110 qqq1 ss00 1ddd", EA_NONE, Cpu_OpLsl),
    FAMILY("1110 xxx1 ss10 1ddd", EA_NONE, Cpu_OpLsl),
    FAMILY("1110 0011 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpLsl),
    FAMILY("1110 qqq0 ss01 0ddd", EA_NONE, Cpu_OpRoxr),
    FAMILY("1110 xxx0 ss11 0ddd", EA_NONE, Cpu_OpRoxr),
    FAMILY("1110 0100 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpRoxr),
    FAMILY("1110 qqq1 ss01 0ddd", EA_NONE, Cpu_OpRoxl),
    FAMILY("1110 xxx1 ss11 0ddd", EA_NONE, Cpu_OpRoxl),
    FAMILY("1110 0101 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpRoxl),
    FAMILY("1110 qqq0 ss01 1ddd", EA_NONE, Cpu_OpRor),
    FAMILY("1110 xxx0 ss11 1ddd", EA_NONE, Cpu_OpRor),
    FAMILY("1110 0110 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpRor),
    FAMILY("1110 qqq1 ss01 1ddd", EA_NONE, Cpu_OpRol),
    FAMILY("1110 xxx1 ss11 1ddd", EA_NONE, Cpu_OpRol),
    FAMILY("1110 0111 11mm mrrr", EA_MEMORY_ALTERABLE, Cpu_OpRol),

    // Left to software
    SINGLE("1010 xxxx xxxx xxxx", Cpu_OpLineA),
    SINGLE("1111 xxxx xxxx xxxx", Cpu_OpLineF),
};

// Setting the mask bits before adding 1 lets the carry run straight through them to the next free
// bit, and the AND then clears them again. With BTST Dn,Dm the mask is 0xF1F8, which leaves bits
// 0-2 and 9-11 free: after 7 comes (0xF1FF + 1) & ~0xF1F8 = 0x0200, and 64 values are visited in
// all. After the last one the carry leaves bit 15 and gives 0x10000, which ends the loop, so
// Opcode must be wide enough to hold that value.
void Install(const OpEncoding& encoding) {
    // Counts through the bits outside the mask.
    for (Opcode free = 0; free < CPU_OPCODE_COUNT;
         free = ((free | encoding.mask) + 1) & ~Opcode{encoding.mask}) {
        // The encoding's bits lie within its mask and the free bits outside it, so the OR never
        // mixes the two.
        OpcodeEntry& entry = g_OpcodeHandlers[encoding.bits | free];
        // An entry that is already there came from an earlier row and stays. Four rows match
        // 0x6000, and Cpu_TakeWordBranch keeps it because its row comes first. Likewise the
        // Cpu_OpIllegal row claims 0x50C8 before the general DBcc row can, since an explicit
        // illegal handler is not a null entry.
        if (!entry) entry = encoding.entry;
    }
}

}  // namespace

// The span refers to a constant array of static storage, as do the encodings within each row, so
// callers may keep it for as long as the program runs.
std::span<const DecodeRow> Cpu_DecodeMap() {
    return DECODE_MAP;
}

// Expects null entries where handlers are to go, and keeps whatever else it finds, so a second
// call changes nothing. The result is 0 whatever was installed and carries no status.
int Cpu_BuildOpcodeTable() {
    // Rows must be taken in map order, since Install gives an opcode to the first that asks for
    // it.
    for (const DecodeRow& row : Cpu_DecodeMap()) std::ranges::for_each(row.encodings, Install);
    // This has to follow the last row: any earlier, and Install would take the illegal handler for
    // a claim and skip the opcode. Afterwards no entry is null. The chip's own ILLEGAL
    // instruction, 0x4AFC, also gets its handler here, because the TAS row it resembles does not
    // accept immediate mode.
    std::ranges::replace(g_OpcodeHandlers, OpcodeEntry{}, &Cpu_Enter<Cpu_OpIllegal>);
    return 0;
}
