/*
 * Builds the opcode table and counts what it holds, once by instruction family and once by the top
 * four bits of the opcode. Families() links the two sides: it names each handler from the decode
 * map, then looks up the handler of each opcode in the built table. An encoding that is too wide,
 * too narrow or hidden by another therefore changes a count. The illegal opcodes appear in both
 * tests, and the sixteen counts per line add up to the 11136 of the family count.
 */
#include "cpu/opcode_table.h"

#include <gmock/gmock.h>

#include <map>

namespace {

// Has to match the name in the decode map; with another spelling each line would count 0 illegal
// opcodes.
constexpr std::string_view ILLEGAL = "Cpu_OpIllegal";

// The family of each opcode, found from the handler that the built table holds for it.
std::vector<std::string_view> Families() {
    std::map<OpcodeEntry, std::string_view> names;
    for (const DecodeRow& row : Cpu_DecodeMap()) {
        for (const OpEncoding& encoding : row.encodings) {
            // Cuts off template arguments, so that all variants of a handler count as one family;
            // a name without '<' stays whole. If two families shared a handler, the later row
            // would name it for both.
            names[encoding.entry] = row.family.substr(0, row.family.find('<'));
        }
    }
    Cpu_BuildOpcodeTable();
    std::vector<std::string_view> families;
    // at() throws on a handler that the decode map does not list, so a stray entry fails the test
    // instead of going uncounted.
    for (const OpcodeEntry entry : g_OpcodeHandlers) families.push_back(names.at(entry));
    return families;
}

// Most counts are products of registers, sizes and addressing modes. ORI has 3 sizes and 50
// writable data modes, which makes 150. MOVE.B has 61 sources times 50 destinations, or 3050,
// because it also accepts an address register as its source. BTST has 8 * 53 register forms and 53
// immediate ones, or 477.
TEST(OpcodeTable, EachFamilyHasItsNumberOfOpcodes) {
    // clang-format off
    const std::map<std::string_view, int> expected = {
        {"Cpu_OpOri", 150}, {"Cpu_OpAndi", 150}, {"Cpu_OpSubi", 150}, {"Cpu_OpAddi", 150},
        {"Cpu_OpEori", 150}, {"Cpu_OpCmpi", 150}, {"Cpu_OpImmToCcr", 3}, {"Cpu_OpImmToSr", 3},
        {"Cpu_OpBtst", 477}, {"Cpu_OpBchg", 450}, {"Cpu_OpBclr", 450}, {"Cpu_OpBset", 450},
        {"Cpu_OpMovep", 256}, {"Cpu_OpMoveB", 3050}, {"Cpu_OpMoveW", 3050}, {"Cpu_OpMoveL", 3050},
        {"Cpu_OpMoveaW", 488}, {"Cpu_OpMoveaL", 488}, {"Cpu_OpMoveq", 2048}, {"Cpu_OpNegx", 150},
        {"Cpu_OpClr", 150}, {"Cpu_OpNeg", 150}, {"Cpu_OpNot", 150}, {"Cpu_OpTst", 150}, {"Cpu_OpTas", 50},
        {"Cpu_OpNbcd", 50}, {"Cpu_OpMoveFromSr", 50}, {"Cpu_OpMoveToCcr", 53}, {"Cpu_OpMoveToSr", 53},
        {"Cpu_OpSwap", 8}, {"Cpu_OpPea", 28}, {"Cpu_OpExtW", 8}, {"Cpu_OpExtL", 8}, {"Cpu_OpMovemToMem", 68},
        {"Cpu_OpMovemToReg", 72}, {"Cpu_OpTrap", 16}, {"Cpu_OpLink", 8}, {"Cpu_OpUnlk", 8},
        {"Cpu_OpMoveUsp", 16}, {"Cpu_OpReset", 1}, {"Cpu_OpNop", 1}, {"Cpu_OpStop", 1}, {"Cpu_OpRte", 1},
        {"Cpu_OpRts", 1}, {"Cpu_OpTrapv", 1}, {"Cpu_OpRtr", 1}, {"Cpu_OpJsr", 28}, {"Cpu_OpJmp", 28},
        {"Cpu_OpChk", 424}, {"Cpu_OpLea", 224}, {"Cpu_OpAddq", 1328}, {"Cpu_OpSubq", 1328},
        {"Cpu_OpScc", 800}, {"Cpu_OpDbcc", 112}, {"Cpu_DbccCount", 8}, {"Cpu_TakeWordBranch", 1},
        {"Cpu_TakeShortBranch", 255}, {"Cpu_OpBsr", 256}, {"Cpu_OpBcc", 3584}, {"Cpu_OpOr", 2280},
        {"Cpu_OpAnd", 2280}, {"Cpu_OpEor", 1200}, {"Cpu_OpDivu", 424}, {"Cpu_OpDivs", 424},
        {"Cpu_OpMulu", 424}, {"Cpu_OpMuls", 424}, {"Cpu_OpSbcd", 128}, {"Cpu_OpAbcd", 128},
        {"Cpu_OpExg", 192}, {"Cpu_OpSub", 2408}, {"Cpu_OpSuba", 976}, {"Cpu_OpSubx", 384},
        {"Cpu_OpAdd", 2408}, {"Cpu_OpAdda", 976}, {"Cpu_OpAddx", 384}, {"Cpu_OpCmp", 1400},
        {"Cpu_OpCmpa", 976}, {"Cpu_OpCmpm", 192}, {"Cpu_OpAsl", 426}, {"Cpu_OpAsr", 426}, {"Cpu_OpLsl", 426},
        {"Cpu_OpLsr", 426}, {"Cpu_OpRol", 426}, {"Cpu_OpRor", 426}, {"Cpu_OpRoxl", 426}, {"Cpu_OpRoxr", 426},
        {"Cpu_OpLineA", 4096}, {"Cpu_OpLineF", 4096}, {"Cpu_OpIllegal", 11136},
    };
    // clang-format on
    std::map<std::string_view, int> counts;
    for (const std::string_view family : Families()) ++counts[family];
    // The whole maps are compared, so a missing or an extra family fails as well as a wrong count.
    EXPECT_THAT(counts, testing::ContainerEq(expected));
}

TEST(OpcodeTable, EachLineHasItsNumberOfIllegalOpcodes) {
    const std::vector<std::string_view> families = Families();
    std::array<int, 16> counts{};
    for (size_t opcode = 0; opcode < families.size(); ++opcode) {
        counts[opcode >> 12] += families[opcode] == ILLEGAL;
    }
    EXPECT_THAT(counts, testing::ElementsAre(1107, 1046, 558, 558, 2139, 520, 0, 2048, 840, 328, 0, 328, 648,
                                             328, 688, 0));
}

}  // namespace
