/*
 * Turns operand fields into Motorola-style text. Dis_FormatEa picks a formatter by mode, and the
 * last mode goes on to a second table indexed by the register number. Formatters with extension
 * words fetch them as they run, which moves the shared g_DisAddress onward. Code that needs the
 * address of an extension word must therefore save it before the fetch.
 */
#include "debugger/operands.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "platform/format.h"

namespace {

constexpr std::array g_DisRegNames = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                      "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"};

struct ControlReg {
    unsigned code;
    const char* name;
};

constexpr ControlReg CONTROL_REGS[] = {{0x000, "sfc"}, {0x001, "dfc"}, {0x800, "usp"}, {0x801, "vbr"}};

// In the extension word of an indexed address.
constexpr int LONG_INDEX_BIT = 11;

std::string Dis_EaPreDec(unsigned reg) {
    return Format("-(a%u)", reg);
}

std::string Dis_EaDisp16(unsigned reg) {
    return Dis_FormatSigned(Dis_FetchWord().Signed()) + Dis_EaIndirect(reg);
}

std::string Dis_EaIndex8(unsigned reg) {
    const DisWord extension = Dis_FetchWord();
    return Format("%s(a%u,%s.%c)", Dis_FormatSigned(extension.SignedByte()).c_str(), reg,
                  Dis_FormatExtensionReg(extension).c_str(), extension.Bit(LONG_INDEX_BIT) ? 'l' : 'w');
}

std::string Dis_EaAbsShort() {
    // The word is sign-extended to 32 bits: 0x8000 is printed as $FFFF8000.W.
    return Dis_FormatHex(Dis_FetchWord().Signed()) + ".W";
}

std::string Dis_EaAbsLong() {
    return Dis_FormatHex(Dis_FetchLong());
}

std::string Dis_EaPcDisp16() {
    return Dis_FormatTarget() + "(pc)";
}

std::string Dis_EaPcIndex8() {
    // The displacement counts from the extension word itself, so its address is taken before the
    // fetch steps past it.
    const uint32_t base = g_DisAddress;
    const DisWord extension = Dis_FetchWord();
    return Dis_FormatHex(base + extension.SignedByte()) + "(pc," + Dis_FormatExtensionReg(extension) + ")";
}

std::string Dis_EaImmediate() {
    return Dis_FormatImmediate(g_DisOperandSize);
}

std::string Dis_EaInvalid() {
    return "????";
}

std::string EaSpecial(unsigned reg) {
    static constexpr std::array FORMATTERS = {Dis_EaAbsShort,  Dis_EaAbsLong, Dis_EaPcDisp16, Dis_EaPcIndex8,
                                              Dis_EaImmediate, Dis_EaInvalid, Dis_EaInvalid,  Dis_EaInvalid};
    return FORMATTERS[reg]();
}

constexpr std::array g_DisEaTable = {Dis_EaDataReg, Dis_EaAddrReg, Dis_EaIndirect, Dis_EaPostInc,
                                     Dis_EaPreDec,  Dis_EaDisp16,  Dis_EaIndex8,   EaSpecial};

}  // namespace

std::string Dis_FormatEa(DisMode mode, unsigned reg) {
    return g_DisEaTable[static_cast<size_t>(mode)](reg);
}

std::string Dis_EaDataReg(unsigned reg) {
    return g_DisRegNames[reg];
}

std::string Dis_EaAddrReg(unsigned reg) {
    return g_DisRegNames[CPU_REGISTERS_PER_BANK + reg];
}

std::string Dis_EaIndirect(unsigned reg) {
    return Format("(a%u)", reg);
}

std::string Dis_EaPostInc(unsigned reg) {
    return Dis_EaIndirect(reg) + "+";
}

std::string Dis_FormatHex(uint32_t value) {
    return Format("$%X", value);
}

std::string Dis_FormatSigned(int value, const char* prefix) {
    return Format("%c%s$%X", value < 0 ? '-' : '+', prefix, std::abs(value));
}

std::string Dis_FormatImmediate(OpSize size) {
    if (size == OpSize::Long) return Format("#$%X", Dis_FetchLong());
    const DisWord word = Dis_FetchWord();
    // Byte data still takes up a whole extension word, of which the low half counts.
    return Format("#$%X", size == OpSize::Byte ? word.LowByte() : word.value);
}

std::string Dis_FormatTarget() {
    const uint32_t base = g_DisAddress;
    return Dis_FormatHex(base + Dis_FetchWord().Signed());
}

std::string Dis_FormatExtensionReg(DisWord extension) {
    return g_DisRegNames[extension.Bits(15, 12)];
}

std::string Dis_FormatRegList(uint16_t mask) {
    std::string list;
    for (unsigned rest = mask; rest != 0;) {
        const int first = std::countr_zero(rest);
        // For mask 0x200F the first pass finds bits 0-3, so end is 4 and "d0-d3" is added. The
        // second finds bit 13 alone and adds "/a5".
        const int end = first + std::countr_one(rest >> first);
        if (!list.empty()) list += '/';
        list += g_DisRegNames[first];
        if (end - first > 1) list += Format("-%s", g_DisRegNames[end - 1]);
        // Clears the bits below end, which are listed by now, so the loop stops when no register
        // is left.
        rest = rest >> end << end;
    }
    return list;
}

uint16_t Dis_ReverseMask(uint16_t mask) {
    unsigned reversed = 0;
    // Bit 0 ends up as bit 15: 0x0001 becomes 0x8000. A predecrement movem stores its mask in this
    // reversed order, with a7 in bit 0.
    for (size_t bit = 0; bit < g_DisRegNames.size(); ++bit) reversed = reversed << 1 | (mask >> bit & 1);
    return static_cast<uint16_t>(reversed);
}

const char* Dis_ControlRegName(DisWord extension) {
    for (const ControlReg& reg : CONTROL_REGS) {
        if (reg.code == extension.Bits(11, 0)) return reg.name;
    }
    return "???";
}
