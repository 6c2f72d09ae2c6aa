/*
 * Decodes one instruction at a time from an address held in shared state. Dis_Instruction fetches
 * the operation word, finds its row in a table of bit patterns, settles the operand size and calls
 * the row's formatter, which fetches the extension words and so leaves the address at the next
 * instruction. That order matters, because formatters read the opcode and the size from globals.
 * Dis_NextAddress runs the same decoding only for its length, so it changes the same state.
 */
#include "debugger/disassembler.h"

#include <algorithm>
#include <string_view>

#include "cpu/opcode_fields.h"
#include "debugger/formatters.h"
#include "debugger/instruction_words.h"

namespace {

using enum OpSize;

// Of a pattern's letters only "ss" matters here: a size, which is never 11. The rest stand for either bit.
class Pattern {
public:
    // Runs at compile time, and a text of another length does not compile. For "0000 0010 ssmm
    // mrrr", setBits_ becomes 0x0200, fixedBits_ 0xFF00 and sizeBits_ 0x00C0.
    consteval Pattern(const char (&text)[OpcodePattern::LENGTH]) {
        const OpcodePattern pattern(text);
        setBits_ = pattern.Field('1');
        fixedBits_ = pattern.Field('0') | setBits_;
        sizeBits_ = pattern.Field('s');
    }

    bool IsSized() const { return sizeBits_ != 0; }

    bool Matches(DisOpcode opcode) const {
        // A size field of 11 belongs to another row: 0x50C0 fails the addq row here and goes on to
        // the "s" row. Without this test addq would claim it.
        if (IsSized() && (opcode.value & sizeBits_) == sizeBits_) return false;
        // The mask drops the bits under letters: 0x0240 & 0xFF00 is 0x0200, so the andi row
        // matches.
        return (opcode.value & fixedBits_) == setBits_;
    }

private:
    // These are a subset of fixedBits_. A set bit outside that mask could never compare equal.
    uint16_t setBits_ = 0;
    uint16_t fixedBits_ = 0;
    uint16_t sizeBits_ = 0;
};

// One row of the table. The name is only a stem: formatters add size suffixes and conditions, and
// the shift rows leave it empty because their formatters build the whole mnemonic from the opcode.
struct Form {
    Pattern pattern;
    DisFormatter* formatter;
    std::string_view name;
    OpSize size = Long;  // Of the suffix and of immediate data, unless the pattern has a size field.
};

// The first form that matches holds. Addressing modes are not checked: one that the processor forbids is
// shown like any other.
// clang-format off
constexpr Form g_DisOpcodeTable[] = {
    {"0000 0000 ssmm mrrr", Dis_OpImmediate,   "ori"},
    {"0000 0010 ssmm mrrr", Dis_OpImmediate,   "andi"},
    {"0000 0100 ssmm mrrr", Dis_OpImmediate,   "subi"},
    {"0000 0110 ssmm mrrr", Dis_OpImmediate,   "addi"},
    {"0000 1010 ssmm mrrr", Dis_OpImmediate,   "eori"},
    {"0000 1100 ssmm mrrr", Dis_OpImmediate,   "cmpi"},
    {"0000 1000 00mm mrrr", Dis_OpBitStatic,   "btst", Byte},
    {"0000 1000 01mm mrrr", Dis_OpBitStatic,   "bchg"},
    {"0000 1000 10mm mrrr", Dis_OpBitStatic,   "bclr"},
    {"0000 1000 11mm mrrr", Dis_OpBitStatic,   "bset"},
    {"0000 ddd1 00mm mrrr", Dis_OpBitDynamic,  "btst", Byte},  // These four also hold movep.
    {"0000 ddd1 01mm mrrr", Dis_OpBitDynamic,  "bchg"},
    {"0000 ddd1 10mm mrrr", Dis_OpBitDynamic,  "bclr"},
    {"0000 ddd1 11mm mrrr", Dis_OpBitDynamic,  "bset"},

    {"0001 RRRM MMmm mrrr", Dis_OpMove,        "move", Byte},
    {"0010 RRRM MMmm mrrr", Dis_OpMove,        "move", Long},
    {"0011 RRRM MMmm mrrr", Dis_OpMove,        "move", Word},

    {"0100 0000 ssmm mrrr", Dis_OpUnary,       "negx"},
    {"0100 0010 ssmm mrrr", Dis_OpUnary,       "clr"},
    {"0100 0100 ssmm mrrr", Dis_OpUnary,       "neg"},
    {"0100 0110 ssmm mrrr", Dis_OpUnary,       "not"},
    {"0100 1010 ssmm mrrr", Dis_OpUnary,       "tst"},
    {"0100 1000 00mm mrrr", Dis_OpNbcd,        "nbcd", Byte},
    {"0100 0000 11mm mrrr", Dis_OpMoveSr,      "move", Word},  // From sr.
    {"0100 0010 11mm mrrr", Dis_OpMoveSr,      "move", Byte},  // From ccr.
    {"0100 0100 11mm mrrr", Dis_OpMoveSr,      "move", Byte},  // To ccr.
    {"0100 0110 11mm mrrr", Dis_OpMoveSr,      "move", Word},  // To sr.
    {"0100 ddd1 10mm mrrr", Dis_OpChk,         "chk", Word},
    {"0100 aaa1 11mm mrrr", Dis_OpLea,         "lea"},
    {"0100 1000 01mm mrrr", Dis_OpPeaSwap,     "pea"},
    {"0100 1000 10mm mrrr", Dis_OpMovemToMem,  "movem", Word},  // These two also hold ext.
    {"0100 1000 11mm mrrr", Dis_OpMovemToMem,  "movem", Long},
    {"0100 1010 11mm mrrr", Dis_OpTas,         "tas", Byte},
    {"0100 1100 10mm mrrr", Dis_OpMovemToRegs, "movem", Word},
    {"0100 1100 11mm mrrr", Dis_OpMovemToRegs, "movem", Long},
    {"0100 1110 0100 vvvv", Dis_OpTrap,        "trap"},
    {"0100 1110 0101 0aaa", Dis_OpLink,        "link"},
    {"0100 1110 0101 1aaa", Dis_OpUnlk,        "unlk"},
    {"0100 1110 0110 daaa", Dis_OpMoveUsp,     "move", Long},
    {"0100 1110 0111 0000", Dis_OpNoOperand,   "reset"},
    {"0100 1110 0111 0001", Dis_OpNoOperand,   "nop"},
    {"0100 1110 0111 0010", Dis_OpStop,        "stop"},
    {"0100 1110 0111 0011", Dis_OpNoOperand,   "rte"},
    {"0100 1110 0111 0100", Dis_OpRtd,         "rtd"},
    {"0100 1110 0111 0101", Dis_OpNoOperand,   "rts"},
    {"0100 1110 0111 0110", Dis_OpNoOperand,   "trapv"},
    {"0100 1110 0111 0111", Dis_OpNoOperand,   "rtr"},
    {"0100 1110 0111 101d", Dis_OpMovec,       "movec"},
    {"0100 1110 10mm mrrr", Dis_OpJsr,         "jsr"},
    {"0100 1110 11mm mrrr", Dis_OpJmp,         "jmp"},

    {"0101 qqq0 ssmm mrrr", Dis_OpQuick,       "addq"},
    {"0101 qqq1 ssmm mrrr", Dis_OpQuick,       "subq"},
    {"0101 cccc 11mm mrrr", Dis_OpSccDbcc,     "s"},
    {"0110 cccc nnnn nnnn", Dis_OpBranch,      "b"},
    {"0111 ddd0 nnnn nnnn", Dis_OpMoveq,       "moveq"},

    {"1000 ddd0 ssmm mrrr", Dis_OpEaToDataReg, "or"},
    {"1000 ddd1 ssmm mrrr", Dis_OpOrToEa,      "or"},  // Also sbcd.
    {"1000 ddd0 11mm mrrr", Dis_OpMulDiv,      "divu", Word},
    {"1000 ddd1 11mm mrrr", Dis_OpMulDiv,      "divs", Word},

    {"1001 ddd0 ssmm mrrr", Dis_OpEaToDataReg, "sub"},
    {"1001 ddd1 ssmm mrrr", Dis_OpAddSubToEa,  "sub"},  // Also subx.
    {"1001 aaa0 11mm mrrr", Dis_OpEaToAddrReg, "suba", Word},
    {"1001 aaa1 11mm mrrr", Dis_OpEaToAddrReg, "suba", Long},

    {"1011 ddd0 ssmm mrrr", Dis_OpEaToDataReg, "cmp"},
    {"1011 ddd1 ssmm mrrr", Dis_OpEorCmpm,     "eor"},
    {"1011 aaa0 11mm mrrr", Dis_OpEaToAddrReg, "cmpa", Word},
    {"1011 aaa1 11mm mrrr", Dis_OpEaToAddrReg, "cmpa", Long},

    {"1100 ddd0 ssmm mrrr", Dis_OpEaToDataReg, "and"},
    {"1100 ddd1 ssmm mrrr", Dis_OpAndToEa,     "and"},  // Also abcd and exg.
    {"1100 ddd0 11mm mrrr", Dis_OpMulDiv,      "mulu", Word},
    {"1100 ddd1 11mm mrrr", Dis_OpMulDiv,      "muls", Word},

    {"1101 ddd0 ssmm mrrr", Dis_OpEaToDataReg, "add"},
    {"1101 ddd1 ssmm mrrr", Dis_OpAddSubToEa,  "add"},  // Also addx.
    {"1101 aaa0 11mm mrrr", Dis_OpEaToAddrReg, "adda", Word},
    {"1101 aaa1 11mm mrrr", Dis_OpEaToAddrReg, "adda", Long},

    {"1110 qqql ssit tddd", Dis_OpShiftReg,    ""},
    {"1110 0ttl 11mm mrrr", Dis_OpShiftMem,    "", Word},

    {"xxxx xxxx xxxx xxxx", Dis_OpUnknown,     "dc.w"},
};
// clang-format on

const Form& FindForm(DisOpcode opcode) {
    // The result can be dereferenced without a check because the last row has no fixed bits and so
    // matches every word. That row must stay, and stay last, since a row after it would never be
    // reached.
    return *std::ranges::find_if(g_DisOpcodeTable,
                                 [opcode](const Form& form) { return form.pattern.Matches(opcode); });
}

}  // namespace

void Dis_SetAddress(uint32_t address) {
    g_DisAddress = address;
}

uint32_t Dis_GetAddress() {
    return g_DisAddress;
}

std::string Dis_Instruction() {
    // This also moves the address past the operation word. Formatters count on that: extension
    // words start there, and short branches are measured from there.
    g_DisOpcode = {Dis_FetchWord()};
    const Form& form = FindForm(g_DisOpcode);
    // 0x0640 has 01 in bits 7 to 6, which gives addi.w. A row without a size field states its size
    // itself, because those bits can mean something else there: in a move they belong to the
    // destination's mode.
    g_DisOperandSize = form.pattern.IsSized() ? g_DisOpcode.Size() : form.size;
    return form.formatter(form.name);
}

// The length is known only once the formatter has fetched its words, so the text is built and
// dropped. For 0x48E7, a movem.l to a predecremented address, one mask word follows and the result
// is `address` + 4.
uint32_t Dis_NextAddress(uint32_t address) {
    Dis_SetAddress(address);
    Dis_Instruction();
    return Dis_GetAddress();
}
