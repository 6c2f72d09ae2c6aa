// The decode map, from which Cpu_BuildOpcodeTable fills g_OpcodeHandlers.
#pragma once

#include "cpu/opcode_pattern.h"

// An opcode belongs to the first row that matches it, and is illegal when none does.
std::span<const DecodeRow> Cpu_DecodeMap();
