/*
 * Builds the text of one instruction from the globals that Dis_Instruction has set: the operation
 * word, the operand size and the address of the next word. Small helpers turn fields into operand
 * texts, and Line joins these behind a padded mnemonic. Formatting an operand can fetch extension
 * words, so operands must be formatted in the order in which their words lie in memory, even where
 * the text shows them the other way round. Several formatters also serve a second instruction that
 * shares the bit pattern and differs by its mode field.
 */
#include "debugger/formatters.h"

#include <array>
#include <initializer_list>

#include "debugger/instruction_words.h"
#include "debugger/operands.h"
#include "platform/format.h"

namespace {

constexpr size_t OPERAND_COLUMN = 8;

// Mode 7 with register 4: immediate data as a source. No instruction can write there, so some
// opcodes reuse the field.
constexpr unsigned EA_FIELD_IMMEDIATE = 0b111'100;

// Single bits of the operation word.
constexpr int MOVEC_TO_CONTROL_BIT = 0;
constexpr int FROM_USP_BIT = 3;
constexpr int COUNT_IN_REGISTER_BIT = 5;
constexpr int MOVEP_LONG_BIT = 6;
constexpr int MOVEP_TO_MEMORY_BIT = 7;
constexpr int SHIFT_LEFT_BIT = 8;
constexpr int TO_STATUS_BIT = 10;

// Indexed by OpSize, whose values follow the size field: 0, 1 and 2. There is no entry for 3,
// which patterns with a size field reject.
constexpr std::array SIZE_SUFFIXES = {".b", ".w", ".l"};
// Indexed by the two type bits. ShiftName adds the direction, so that type 2 becomes roxl or roxr.
constexpr std::array SHIFT_TYPES = {"as", "ls", "rox", "ro"};
// Indexed by the condition field, bits 11 to 8: 0x66 as the high byte of a branch holds 6, "ne".
constexpr std::array CONDITIONS = {"t",  "f",  "hi", "ls", "cc", "cs", "ne", "eq",
                                   "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};

// The elements of a braced list are evaluated from left to right, so the operands fetch their words in order.
std::string Line(std::string_view mnemonic, std::initializer_list<std::string> operands,
                 size_t column = OPERAND_COLUMN) {
    std::string line(mnemonic);
    // Pads the mnemonic with blanks, but would cut one longer than the column.
    line.resize(column, ' ');
    for (const std::string& operand : operands) line += operand + ',';
    // Removes the comma after the last operand, so the list must not be empty.
    line.pop_back();
    return line;
}

std::string Sized(std::string_view name) {
    return std::string(name) + SIZE_SUFFIXES[static_cast<size_t>(g_DisOperandSize)];
}

std::string Conditional(std::string_view name) {
    return std::string(name) + CONDITIONS[static_cast<size_t>(g_DisOpcode.Condition())];
}

// May fetch extension words, so its place among the operands matters.
std::string Ea() {
    return Dis_FormatEa(g_DisOpcode.Mode(), g_DisOpcode.Ry());
}

std::string Dx() {
    return Dis_EaDataReg(g_DisOpcode.Rx());
}

std::string Dy() {
    return Dis_EaDataReg(g_DisOpcode.Ry());
}

std::string Ax() {
    return Dis_EaAddrReg(g_DisOpcode.Rx());
}

std::string Ay() {
    return Dis_EaAddrReg(g_DisOpcode.Ry());
}

std::string StatusReg() {
    return g_DisOperandSize == OpSize::Byte ? "ccr" : "sr";
}

std::string SignedImmediate() {
    return Dis_FormatSigned(Dis_FetchWord().Signed(), "#");
}

// For an instruction that has a bit for its direction.
std::string TwoWayLine(std::string_view mnemonic, const std::string& a, const std::string& b, bool bToA) {
    // Both texts are finished before the call. The order in which arguments are evaluated is not
    // fixed, so at most one of them may fetch words.
    return bToA ? Line(mnemonic, {b, a}) : Line(mnemonic, {a, b});
}

std::string DataRegToEaLine(std::string_view name) {
    return Line(Sized(name), {Dx(), Ea()});
}

// The instructions that add in X work on two data registers or on two predecremented addresses.
std::string ExtendedLine(std::string_view mnemonic) {
    // Mode 1 means predecrement here, not an address register. 0xD109 gives addx.b -(a1),-(a0):
    // the source is in the low register field.
    const DisMode mode = g_DisOpcode.Mode() == DisMode::DataReg ? DisMode::DataReg : DisMode::PreDec;
    return Line(mnemonic, {Dis_FormatEa(mode, g_DisOpcode.Ry()), Dis_FormatEa(mode, g_DisOpcode.Rx())});
}

std::string MovepLine() {
    // The displacement word is fetched once, whichever way the data goes. For 0x0188 with a
    // displacement of 0, bit 7 is set and bit 6 clear, which gives movep d0,(a0).
    const int displacement = Dis_FetchWord().Signed();
    std::string memory = displacement == 0 ? "" : Dis_FormatSigned(displacement);
    memory += Dis_EaIndirect(g_DisOpcode.Ry());
    return TwoWayLine(g_DisOpcode.Bit(MOVEP_LONG_BIT) ? "movep.l" : "movep", memory, Dx(),
                      g_DisOpcode.Bit(MOVEP_TO_MEMORY_BIT));
}

std::string ShiftName(unsigned type) {
    return Format("%s%c", SHIFT_TYPES[type], g_DisOpcode.Bit(SHIFT_LEFT_BIT) ? 'l' : 'r');
}

}  // namespace

std::string Dis_OpUnknown(std::string_view name) {
    return Line(name, {Dis_FormatHex(g_DisOpcode.value)});
}

std::string Dis_OpNoOperand(std::string_view name) {
    return std::string(name);
}

// ---- Lines 0 to 3 ----

std::string Dis_OpImmediate(std::string_view name) {
    // Fetched ahead of the branch, since the data comes before any extension words of the operand
    // and is needed both ways.
    const std::string data = Dis_FormatImmediate(g_DisOperandSize);
    if (g_DisOpcode.EaField() != EA_FIELD_IMMEDIATE) return Line(Sized(name), {data, Ea()});

    // As a destination, this field means the status register, which only the logic operations can reach.
    const bool isLogic = name == "ori" || name == "andi" || name == "eori";
    // The status register has 16 bits at most, so a long has no such form. 0x0A3C is eori to ccr,
    // 0x0A7C eori to sr.
    const bool isLegal = isLogic && g_DisOperandSize != OpSize::Long;
    return Line(Sized(name), {data, isLegal ? StatusReg() : ""}, OPERAND_COLUMN + 1);
}

std::string Dis_OpBitDynamic(std::string_view name) {
    return g_DisOpcode.Mode() == DisMode::AddrReg ? MovepLine() : Line(name, {Dx(), Ea()});
}

std::string Dis_OpBitStatic(std::string_view name) {
    // The bit number is a byte immediate whatever size the operand has, and precedes the operand's
    // own words.
    return Line(name, {Dis_FormatImmediate(OpSize::Byte), Ea()});
}

std::string Dis_OpMove(std::string_view name) {
    // The destination has its mode above its register in reversed places, bits 8 to 6 and 11 to 9.
    // 0x3081 holds mode 2 and register 0 there, which gives move.w d1,(a0). The source's extension
    // words come first, as in the text.
    const auto destinationMode = static_cast<DisMode>(g_DisOpcode.Opmode());
    return Line(Sized(name), {Ea(), Dis_FormatEa(destinationMode, g_DisOpcode.Rx())});
}

// ---- Line 4 ----

std::string Dis_OpUnary(std::string_view name) {
    return Line(Sized(name), {Ea()});
}

std::string Dis_OpMoveSr(std::string_view name) {
    // The size tells ccr from sr, and bit 10 the direction: clear in 0x40C0, which reads sr, and
    // set in 0x46C0, which writes it.
    return TwoWayLine(Sized(name), StatusReg(), Ea(), g_DisOpcode.Bit(TO_STATUS_BIT));
}

std::string Dis_OpLea(std::string_view name) {
    return Line(name, {Ea(), Ax()});
}

std::string Dis_OpPeaSwap(std::string_view name) {
    // pea needs an address in memory, which leaves the register modes free: 0x4841 is swap d1.
    return g_DisOpcode.HasRegisterMode() ? Line("swap", {Dy()}) : Line(name, {Ea()});
}

std::string Dis_OpTas(std::string_view name) {
    // 0x4AFC would be a tas on immediate data, and is the opcode of illegal.
    return g_DisOpcode.EaField() == EA_FIELD_IMMEDIATE ? "illegal" : Line(name, {Ea()});
}

std::string Dis_OpJmp(std::string_view name) {
    return Line(name, {Ea()});
}

std::string Dis_OpMovemToMem(std::string_view name) {
    // A data register cannot take a register list, so this mode is ext. It has no mask word and
    // must return before the fetch below.
    if (g_DisOpcode.Mode() == DisMode::DataReg) return Line(Sized("ext"), {Dy()});

    // Storing downwards begins with a7, and so does the mask.
    uint16_t mask = Dis_FetchWord().value;
    if (g_DisOpcode.Mode() == DisMode::PreDec) mask = Dis_ReverseMask(mask);
    return Line(Sized(name), {Dis_FormatRegList(mask), Ea()});
}

std::string Dis_OpMovemToRegs(std::string_view name) {
    // The mask stands last in the text but first in memory. Fetched inside the list, it would come
    // after the operand's words and both would be read wrongly.
    const uint16_t mask = Dis_FetchWord().value;
    return Line(Sized(name), {Ea(), Dis_FormatRegList(mask)});
}

std::string Dis_OpTrap(std::string_view name) {
    return Line(name, {Format("#%u", g_DisOpcode.Bits(3, 0))});
}

std::string Dis_OpLink(std::string_view name) {
    return Line(name, {Ay(), SignedImmediate()});
}

std::string Dis_OpUnlk(std::string_view name) {
    return Line(name, {Ay()});
}

std::string Dis_OpMoveUsp(std::string_view name) {
    return TwoWayLine(Sized(name), Ay(), "usp", g_DisOpcode.Bit(FROM_USP_BIT));
}

std::string Dis_OpStop(std::string_view name) {
    return Line(name, {Format("#$%4X", Dis_FetchWord().value)});
}

std::string Dis_OpRtd(std::string_view name) {
    return Line(name, {SignedImmediate()});
}

std::string Dis_OpMovec(std::string_view name) {
    // One word names both the control register and the general one, so it is fetched once and
    // shared.
    const DisWord extension = Dis_FetchWord();
    return TwoWayLine(name, Dis_ControlRegName(extension), Dis_FormatExtensionReg(extension),
                      g_DisOpcode.Bit(MOVEC_TO_CONTROL_BIT));
}

// ---- Lines 5 to 7 ----

std::string Dis_OpQuick(std::string_view name) {
    return Line(Sized(name), {Format("#%u", g_DisOpcode.QuickValue()), Ea()});
}

std::string Dis_OpSccDbcc(std::string_view name) {
    // Mode 1 is the decrementing loop. 0x51C8 has condition 1, false, so only the counter ends the
    // loop, and it is shown as dbra.
    if (g_DisOpcode.Mode() != DisMode::AddrReg) return Line(Conditional(name), {Ea()});
    const std::string mnemonic = g_DisOpcode.Condition() == CpuCondition::F ? "dbra" : Conditional("db");
    return Line(mnemonic, {Dy(), Dis_FormatTarget()});
}

std::string Dis_OpBranch(std::string_view name) {
    // A branch that is never taken would be useless, so its condition encodes the call.
    const bool isCall = g_DisOpcode.Condition() == CpuCondition::F;
    const bool isAlways = g_DisOpcode.Condition() == CpuCondition::T;
    const std::string mnemonic = isCall ? "bsr" : isAlways ? "bra" : Conditional(name);

    const int displacement = g_DisOpcode.SignedByte();
    // A displacement byte of 0 means that a displacement word follows the opcode.
    if (displacement == 0) return Line(mnemonic, {Dis_FormatTarget()});
    // The address already lies behind the operation word, where the processor counts from. 0x60FE
    // at 0x1000 gives 0x1002 - 2, a branch to itself.
    return Line(isCall ? mnemonic : mnemonic + ".s", {Dis_FormatHex(g_DisAddress + displacement)});
}

std::string Dis_OpMoveq(std::string_view name) {
    // Shows the byte as encoded. The processor extends its sign, so #$FF loads -1.
    return Line(name, {Format("#$%X", g_DisOpcode.LowByte()), Dx()});
}

// ---- Lines 8 to D ----

std::string Dis_OpEaToDataReg(std::string_view name) {
    return Line(Sized(name), {Ea(), Dx()});
}

std::string Dis_OpEaToAddrReg(std::string_view name) {
    return Line(Sized(name), {Ea(), Ax()});
}

std::string Dis_OpMulDiv(std::string_view name) {
    return Line(name, {Ea(), Dx()});
}

std::string Dis_OpAddSubToEa(std::string_view name) {
    // An add or sub into a register uses the other direction's opcode, so the register modes here
    // mean addx and subx.
    if (!g_DisOpcode.HasRegisterMode()) return DataRegToEaLine(name);
    return ExtendedLine(Sized(std::string(name) + 'x'));
}

std::string Dis_OpEorCmpm(std::string_view name) {
    // Only mode 1 is cmpm. Unlike its neighbours, eor may write to a data register, so
    // HasRegisterMode would be too wide a test. 0xB308 gives cmpm.b (a0)+,(a1)+.
    if (g_DisOpcode.Mode() != DisMode::AddrReg) return DataRegToEaLine(name);
    return Line(Sized("cmpm"), {Dis_EaPostInc(g_DisOpcode.Ry()), Dis_EaPostInc(g_DisOpcode.Rx())});
}

std::string Dis_OpOrToEa(std::string_view name) {
    if (!g_DisOpcode.HasRegisterMode()) return DataRegToEaLine(name);
    return g_DisOperandSize == OpSize::Byte ? ExtendedLine("sbcd") : "????";
}

std::string Dis_OpAndToEa(std::string_view name) {
    if (!g_DisOpcode.HasRegisterMode()) return DataRegToEaLine(name);
    if (g_DisOperandSize == OpSize::Byte) return ExtendedLine("abcd");

    // The word size exchanges two registers of one kind, the long size one of each kind.
    const DisMode mode = g_DisOpcode.Mode();
    // 0xC141 is exg d0,d1. Here the register in bits 11 to 9 comes first, and Ea() gives the
    // second of the same kind.
    if (g_DisOperandSize == OpSize::Word) return Line("exg", {Dis_FormatEa(mode, g_DisOpcode.Rx()), Ea()});
    return mode == DisMode::AddrReg ? Line("exg", {Dx(), Ay()}) : DataRegToEaLine(name);
}

// ---- Line E: the type of the shift lies in the operation word ----

std::string Dis_OpShiftReg(std::string_view) {
    // Bits 11 to 9 hold either the number of the count register or the count itself, with 0 for 8.
    // 0xE348 gives lsl.w #$1,d0.
    const std::string count =
        g_DisOpcode.Bit(COUNT_IN_REGISTER_BIT) ? Dx() : Format("#$%X", g_DisOpcode.QuickValue());
    return Line(Sized(ShiftName(g_DisOpcode.Bits(4, 3))), {count, Dy()});
}

std::string Dis_OpShiftMem(std::string_view) {
    // The type moves up to bits 10 and 9, because the low six bits hold the operand: 0xE3D0 is lsl
    // (a0). Memory shifts work on words only, so no suffix is shown.
    return Line(ShiftName(g_DisOpcode.Bits(10, 9)), {Ea()});
}
