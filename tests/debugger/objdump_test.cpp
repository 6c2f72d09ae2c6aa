// Holds the disassembler against one that was not written here: that of GNU binutils.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "debugger/debugger_fixture.h"
#include "debugger/disassembler.h"
#include "support/shell.h"

namespace {

using ObjdumpTest = DebuggerTest;

// Line F holds no 68000 instruction, but objdump takes it for a coprocessor's.
constexpr uint32_t OPCODE_END = 0xF000;

// The 45,815 operations of the 68000, and ILLEGAL.
constexpr int LEGAL_OPCODES = 45816;

// Each opcode has a slot longer than any instruction. The filler is a valid extension word, and an
// instruction of one word as well, so objdump is in step again at the next slot.
constexpr uint16_t FILLER = 0x7001;
constexpr uint32_t SLOT_BYTES = 12;

std::vector<uint16_t> Slot(uint32_t opcode) {
    std::vector<uint16_t> words(SLOT_BYTES / 2, FILLER);
    words.front() = static_cast<uint16_t>(opcode);
    return words;
}

// The mnemonic of each line, by address.
std::map<uint32_t, std::string> ListAllSlots() {
    const std::string path = testing::TempDir() + "vexil_opcodes_" + std::to_string(getpid());
    std::ofstream file(path, std::ios::binary);
    for (uint32_t opcode = 0; opcode < OPCODE_END; ++opcode) {
        for (const uint16_t word : Slot(opcode)) file.put(word >> 8).put(word & 0xFF);
    }
    file.close();
    std::istringstream listing(
        OutputOf("m68k-linux-gnu-objdump -D -b binary -m m68k:68000 --no-show-raw-insn '" + path + "'"));
    std::filesystem::remove(path);

    std::map<uint32_t, std::string> mnemonics;
    for (std::string line; std::getline(listing, line);) {
        uint32_t address;
        char mnemonic[16];
        if (std::sscanf(line.c_str(), "%x:%15s", &address, mnemonic) == 2) mnemonics[address] = mnemonic;
    }
    return mnemonics;
}

// Beyond the 68000's set, objdump knows an assembler's table marker and lets subq.b reach an address
// register.
bool IsLegal(uint32_t opcode, const std::string& mnemonic) {
    return mnemonic != ".short" && mnemonic != "swbegl" && (opcode & 0xF1F8) != 0x5108;
}

// Objdump writes no dot, and a size on some instructions that have none here.
bool NamesAgree(const std::string& line, std::string theirs) {
    std::string ours = line.substr(0, line.find(' '));
    std::erase(ours, '.');
    if (theirs.starts_with("movea")) theirs.erase(4, 1);
    if (theirs == "dbf") theirs = "dbra";
    if (ours == "nbcdb") ours = "nbcd";
    if (line.ends_with(",ccr") && ours == "moveb") ours = "movew";
    return theirs == ours || theirs == ours + 'w' || (theirs == "bsrs" && ours == "bsr");
}

TEST_F(ObjdumpTest, AgreesOnTheLengthAndTheNameOfEveryLegalInstruction) {
    const std::map<uint32_t, std::string> listing = ListAllSlots();
    int legal = 0;
    for (uint32_t opcode = 0; opcode < OPCODE_END; ++opcode) {
        const auto theirs = listing.find(opcode * SLOT_BYTES);
        ASSERT_NE(theirs, listing.end());
        if (!IsLegal(opcode, theirs->second)) continue;
        ++legal;

        Store(CODE, Slot(opcode));
        Dis_SetAddress(CODE);
        const std::string line = Dis_Instruction();
        ASSERT_EQ(Dis_GetAddress() - CODE, std::next(theirs)->first - theirs->first) << line;
        ASSERT_TRUE(NamesAgree(line, theirs->second)) << line << " is " << theirs->second;
    }
    EXPECT_EQ(legal, LEGAL_OPCODES);
}

}  // namespace
