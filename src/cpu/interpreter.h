// What the instruction handlers share while a slice runs: the place in the instruction stream, the cycles
// left and the unpacked condition codes.
#pragma once

#include <type_traits>

#include "cpu/cpu.h"
#include "cpu/operand_types.h"

using Opcode = size_t;

// Where an opcode names a register: in bits 2-0, as a rule that of the effective address, or in bits 11-9.
enum class RegField { Low = 0, High = 9 };

// The state that every instruction changes. A handler works on a local copy, which the compiler keeps in host
// registers; everything else works on g_CpuCore. See Cpu_OutOfLine.
struct CpuCore {
    InstrPtr nextWord = 0;
    int64_t cyclesLeft = 0;  // The budget is spent at 0 or less.
    Opcode opcode = 0;

    size_t Field(RegField field) const {
        return (opcode >> static_cast<int>(field)) % CPU_REGISTERS_PER_BANK;
    }
    uint32_t& DataReg(RegField field) const { return g_CpuContext.registers[Field(field)]; }
    uint32_t& AddrReg(RegField field) const {
        return g_CpuContext.registers[CPU_REGISTERS_PER_BANK + Field(field)];
    }

    // The constant 1-8 in bits 11-9, where 8 is written as 0.
    uint32_t QuickValue() const { return (Field(RegField::High) - 1) % CPU_REGISTERS_PER_BANK + 1; }
};

// Most instructions set N and Z and few read them, so they are kept as the last result, sign-extended.
// N is its sign and Z looks only at its low half, which lets both be set at once.
struct CpuFlagsNzc {
    int64_t result = 0;
    bool carry = false;

    bool Negative() const { return result < 0; }
    bool Zero() const { return static_cast<uint32_t>(result) == 0; }
    constexpr void SetNz(bool negative, bool zero) { result = (negative ? INT64_MIN : 0) | !zero; }
    void SetZero(bool zero) { SetNz(Negative(), zero); }
};

// N, Z, V and C. X is in the context.
struct CpuFlags {
    [[no_unique_address]] CpuFlagsNzc nzc;  // V may use its padding, so that one store clears V and C.
    bool overflow = false;
};

inline constinit CpuCore g_CpuCore;
inline constinit CpuFlags g_CpuFlags;

inline constexpr auto& g_CpuNextWord = g_CpuCore.nextWord;
inline constexpr auto& g_CpuCyclesLeft = g_CpuCore.cyclesLeft;
inline constexpr auto& g_CpuFlagsNzc = g_CpuFlags.nzc;
inline constexpr auto& g_CpuFlagV = g_CpuFlags.overflow;
inline constexpr auto& g_CpuRegisters = g_CpuContext.registers;
inline constexpr auto& g_CpuSp = g_CpuRegisters.back();

enum CpuVector : uint8_t {
    VEC_RESET_SSP = 0,
    VEC_RESET_PC = 1,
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

inline uint8_t Cpu_PackCcr() {
    return g_CpuXFlag * CPU_SR_EXTEND + g_CpuFlagsNzc.Negative() * CPU_SR_NEGATIVE +
           g_CpuFlagsNzc.Zero() * CPU_SR_ZERO + g_CpuFlagV * CPU_SR_OVERFLOW +
           g_CpuFlagsNzc.carry * CPU_SR_CARRY;
}

// By the low four bits of SR.
inline constexpr auto CPU_UNPACKED_FLAGS = [] {
    std::array<CpuFlags, CPU_SR_EXTEND> table;
    for (size_t ccr = 0; ccr < table.size(); ++ccr) {
        table[ccr].nzc.SetNz(ccr & CPU_SR_NEGATIVE, ccr & CPU_SR_ZERO);
        table[ccr].nzc.carry = ccr & CPU_SR_CARRY;
        table[ccr].overflow = ccr & CPU_SR_OVERFLOW;
    }
    return table;
}();

inline void Cpu_UnpackCcr(uint16_t ccr) {
    g_CpuXFlag = ccr & CPU_SR_EXTEND;
    g_CpuFlags = CPU_UNPACKED_FLAGS[ccr % CPU_UNPACKED_FLAGS.size()];
}

// Sets N and Z from a result, and hands the result on.
template <typename T>
T Cpu_SetFlags(T result, bool overflow = false, bool carry = false) {
    g_CpuFlagsNzc.result = AsSigned(result);
    g_CpuFlagsNzc.carry = carry;
    g_CpuFlagV = overflow;
    return result;
}

// Calls code that works on g_CpuCore. Taking the copy back spares the handler from saving host registers.
template <typename Function, typename... Arguments>
auto Cpu_OutOfLine(CpuCore& cpu, Function function, Arguments... arguments) {
    g_CpuCore = cpu;
    if constexpr (std::is_void_v<decltype(function(arguments...))>) {
        function(arguments...);
        cpu = g_CpuCore;
    } else {
        const auto result = function(arguments...);
        cpu = g_CpuCore;
        return result;
    }
}

inline void Cpu_Charge(CpuCore& cpu, int32_t cycles) {
    cpu.cyclesLeft -= cycles;
}

inline int32_t Cpu_CyclesUsed(const CpuCore& cpu) {
    return g_CpuSliceBudget - cpu.cyclesLeft - g_CpuParkedCycles;
}

// Makes the slice pause after the current instruction. Cpu_OutOfCycles gives the cycles back.
inline void Cpu_ParkCycles(CpuCore& cpu) {
    if (cpu.cyclesLeft <= 0) return;
    g_CpuParkedCycles += cpu.cyclesLeft;
    cpu.cyclesLeft = 0;
}
