// The text of the disassembler's operands. An operand that has extension words fetches them, so the operands
// of an instruction must be formatted in the order in which the processor stores them.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/instruction_words.h"

// An effective address. Immediate data has the size g_DisOperandSize.
std::string Dis_FormatEa(DisMode mode, unsigned reg);

std::string Dis_EaDataReg(unsigned reg);
std::string Dis_EaAddrReg(unsigned reg);
std::string Dis_EaIndirect(unsigned reg);
std::string Dis_EaPostInc(unsigned reg);

// "$1F", and "-$1F" or "+$1F". The prefix goes between the sign and the dollar.
std::string Dis_FormatHex(uint32_t value);
std::string Dis_FormatSigned(int value, const char* prefix = "");

// Fetches immediate data: "#$1F".
std::string Dis_FormatImmediate(OpSize size);

// Fetches a displacement that counts from its own address, and gives the address that it leads to.
std::string Dis_FormatTarget();

// The data or address register in bits 15-12 of an extension word.
std::string Dis_FormatExtensionReg(DisWord extension);

// The registers of a movem mask whose bit 0 is d0: "d0-d3/a5".
std::string Dis_FormatRegList(uint16_t mask);
uint16_t Dis_ReverseMask(uint16_t mask);

const char* Dis_ControlRegName(DisWord extension);
