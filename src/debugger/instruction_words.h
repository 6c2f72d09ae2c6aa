// The instruction that is being disassembled: where its next word lies, and the fields of its first.
#pragma once

#include <cstdint>

#include "cpu/cpu.h"
#include "cpu/opcode_fields.h"

constexpr uint32_t DIS_WORD_BYTES = 2;

// In the order of the mode field. The register field tells the Special modes apart.
enum class DisMode { DataReg, AddrReg, Indirect, PostInc, PreDec, Disp16, Index8, Special };

// A word whose bits are numbered as in the processor manual.
struct DisWord {
    constexpr unsigned Bits(int high, int low) const { return (value >> low) & ((2u << (high - low)) - 1); }
    constexpr bool Bit(int bit) const { return Bits(bit, bit) != 0; }
    constexpr uint8_t LowByte() const { return static_cast<uint8_t>(value); }
    constexpr int SignedByte() const { return static_cast<int8_t>(value); }
    constexpr int Signed() const { return static_cast<int16_t>(value); }

    uint16_t value = 0;
};

// The operation word. Most instructions divide it so: .... xxxd ssmm myyy.
struct DisOpcode : DisWord {
    constexpr CpuCondition Condition() const { return static_cast<CpuCondition>(Bits(11, 8)); }
    constexpr unsigned Rx() const { return Bits(11, 9); }
    constexpr unsigned Opmode() const { return Bits(8, 6); }
    constexpr OpSize Size() const { return static_cast<OpSize>(Bits(7, 6)); }
    constexpr unsigned EaField() const { return Bits(5, 0); }
    constexpr DisMode Mode() const { return static_cast<DisMode>(Bits(5, 3)); }
    constexpr unsigned Ry() const { return Bits(2, 0); }

    // Where an instruction needs an operand in memory, the two register modes encode another instruction.
    constexpr bool HasRegisterMode() const { return Mode() <= DisMode::AddrReg; }

    // A constant of 1 to 8, of which 8 is stored as 0.
    constexpr unsigned QuickValue() const { return Rx() == 0 ? 8 : Rx(); }
};

inline uint32_t g_DisAddress = 0;
inline DisOpcode g_DisOpcode;
inline OpSize g_DisOperandSize = OpSize::Long;

// At an odd address this gives the word that holds the byte there.
inline DisWord Dis_FetchWord() {
    const uint32_t word = Cpu_DebugReadWord(g_DisAddress & ~1u);
    g_DisAddress += DIS_WORD_BYTES;
    return {static_cast<uint16_t>(word)};
}

inline uint32_t Dis_FetchLong() {
    const uint32_t high = Dis_FetchWord().value;
    return high << 16 | Dis_FetchWord().value;
}
