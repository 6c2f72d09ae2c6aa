// What the instruction handlers share while a slice runs: the place in the instruction stream, the cycles
// left and the unpacked condition codes.
#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "cpu/cpu.h"

static_assert(std::endian::native == std::endian::little, "Emulated memory and registers are little-endian");

using Opcode = uint32_t;

// A handler runs one instruction, whose opcode word has been consumed, and returns the next one's opcode.
using OpcodeHandler = Opcode (*)(Opcode);

// One byte for each flag, because that is how the host's arithmetic delivers them.
struct CpuFlagsNzc {
    bool negative = false;
    bool zero = false;
    bool carry = false;
};

struct CpuInterpreter {
    InstrPtr nextWord = 0;
    InstrPtr fetchEnd = 0;      // Where the current fetch region's host memory ends.
    uintptr_t fetchOffset = 0;  // nextWord less the PC.
    int32_t cyclesLeft = 0;     // The budget is spent at 0 or less.
    CpuFlagsNzc flagsNzc;
    bool flagV = false;
};

inline constinit CpuInterpreter g_CpuInterpreter;

inline constexpr auto& g_CpuNextWord = g_CpuInterpreter.nextWord;
inline constexpr auto& g_CpuFetchEnd = g_CpuInterpreter.fetchEnd;
inline constexpr auto& g_CpuFetchOffset = g_CpuInterpreter.fetchOffset;
inline constexpr auto& g_CpuCyclesLeft = g_CpuInterpreter.cyclesLeft;
inline constexpr auto& g_CpuFlagsNzc = g_CpuInterpreter.flagsNzc;
inline constexpr auto& g_CpuFlagV = g_CpuInterpreter.flagV;
inline constexpr auto& g_CpuRegisters = g_CpuContext.registers;
inline constexpr auto& g_CpuSp = g_CpuRegisters.back();

enum CpuVector : uint8_t {
    VEC_BUS_ERROR = 2,
    VEC_ADDRESS_ERROR = 3,
    VEC_ILLEGAL = 4,
    VEC_ZERO_DIVIDE = 5,
    VEC_CHK = 6,
    VEC_TRAPV = 7,
    VEC_PRIVILEGE = 8,
    VEC_TRACE = 9,
    VEC_LINE_A = 10,
    VEC_LINE_F = 11,
    VEC_SPURIOUS = 24,  // The autovectors of levels 1-7 follow.
    VEC_TRAP_BASE = 32,
};

// A bus or address error ends the instruction at the access, so it is thrown and no handler checks for it.
struct CpuFault {
    CpuVector vector;
    uint32_t address;
};

constexpr uint32_t CPU_WORD_BYTES = sizeof(uint16_t);
constexpr uint32_t CPU_LONG_BYTES = sizeof(uint32_t);

// Byte, word and long operands are uint8_t, uint16_t and uint32_t.
template <typename T>
constexpr int BITS_OF = sizeof(T) * CHAR_BIT;
template <typename T>
constexpr bool IS_LONG = sizeof(T) == CPU_LONG_BYTES;
constexpr int CPU_WORD_BITS = BITS_OF<uint16_t>;

template <typename T>
constexpr std::make_signed_t<T> AsSigned(T value) {
    return static_cast<std::make_signed_t<T>>(value);
}

template <typename T>
constexpr uint32_t SignExtend(T value) {
    return static_cast<uint32_t>(AsSigned(value));
}

constexpr bool IsOdd(uint32_t address) {
    return address & 1;
}

constexpr uint32_t JoinWords(uint16_t high, uint16_t low) {
    return uint32_t{high} << CPU_WORD_BITS | low;
}

constexpr uint32_t SwapWords(uint32_t value) {
    return std::rotl(value, CPU_WORD_BITS);
}

template <typename T>
T LoadHost(const void* host) {
    T value;
    std::memcpy(&value, host, sizeof value);
    return value;
}

// Stored into a register, a byte or a word leaves the upper bits alone.
template <typename T>
void StoreHost(void* host, T value) {
    std::memcpy(host, &value, sizeof value);
}

inline uint8_t Cpu_PackCcr() {
    return g_CpuXFlag * CPU_SR_EXTEND + g_CpuFlagsNzc.negative * CPU_SR_NEGATIVE +
           g_CpuFlagsNzc.zero * CPU_SR_ZERO + g_CpuFlagV * CPU_SR_OVERFLOW +
           g_CpuFlagsNzc.carry * CPU_SR_CARRY;
}

inline void Cpu_UnpackCcr(uint16_t ccr) {
    g_CpuXFlag = ccr & CPU_SR_EXTEND;
    g_CpuFlagsNzc.negative = ccr & CPU_SR_NEGATIVE;
    g_CpuFlagsNzc.zero = ccr & CPU_SR_ZERO;
    g_CpuFlagV = ccr & CPU_SR_OVERFLOW;
    g_CpuFlagsNzc.carry = ccr & CPU_SR_CARRY;
}

// Sets N and Z from a result, and hands the result on.
template <typename T>
T Cpu_SetFlags(T result, bool overflow = false, bool carry = false) {
    g_CpuFlagsNzc = {.negative = AsSigned(result) < 0, .zero = result == 0, .carry = carry};
    g_CpuFlagV = overflow;
    return result;
}

inline void Cpu_Charge(int32_t cycles) {
    g_CpuCyclesLeft -= cycles;
}

// The cycles used are always the budget less those left and those parked. These two keep that sum.

// Makes the slice pause after the current instruction. Cpu_OutOfCycles gives the cycles back.
inline void Cpu_ParkCycles() {
    if (g_CpuCyclesLeft <= 0) return;
    g_CpuParkedCycles += g_CpuCyclesLeft;
    g_CpuCyclesLeft = 0;
}

// Makes the slice end after the current instruction.
inline void Cpu_DropBudget() {
    g_CpuCyclesLeft -= g_CpuSliceBudget;
    g_CpuSliceBudget = 0;
}

inline int32_t Cpu_CyclesUsed() {
    return g_CpuSliceBudget - g_CpuCyclesLeft - g_CpuParkedCycles;
}
