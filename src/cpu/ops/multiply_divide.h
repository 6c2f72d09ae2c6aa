// MULU, MULS, DIVU and DIVS. `Word` is uint16_t for the unsigned instruction and int16_t for the signed one.
#pragma once

#include "cpu/op_form.h"

constexpr int32_t CPU_MUL_BASE_CYCLES = 38;
constexpr int32_t CPU_MUL_STEP_CYCLES = 2;

// The chip's division time depends on the operands; Vexil takes a typical one.
constexpr int32_t CPU_DIVU_CYCLES = 133;
constexpr int32_t CPU_DIVS_CYCLES = 150;
constexpr int32_t CPU_DIV_ZERO_CYCLES = 38;

template <OpForm FORM, typename Word>
void MultiplyWords(CpuCore& cpu) {
    const uint16_t source = Cpu_ReadSource<uint16_t, FORM>(cpu);
    // The multiplier adds once for each 1 bit or, when signed, for each change between neighbouring bits.
    const uint16_t steps = std::is_signed_v<Word> ? source ^ source << 1 : source;
    Cpu_Charge(cpu, CPU_MUL_STEP_CYCLES * std::popcount(steps));

    uint32_t& reg = cpu.DataReg(RegField::High);
    reg = Cpu_SetFlags(static_cast<uint32_t>(int64_t{static_cast<Word>(reg)} * static_cast<Word>(source)));
    Cpu_FinishRounded(cpu, CPU_MUL_BASE_CYCLES + EA_CYCLES<uint16_t>[FORM.mode]);
}

template <OpForm FORM, typename Word>
void DivideByWord(CpuCore& cpu) {
    constexpr bool SIGNED = std::is_signed_v<Word>;
    constexpr int32_t EA_TIME = EA_CYCLES<uint16_t>[FORM.mode];
    const auto divisor = static_cast<Word>(Cpu_ReadSource<uint16_t, FORM>(cpu));
    if (divisor == 0) return Cpu_FinishWithTrap(cpu, VEC_ZERO_DIVIDE, CPU_DIV_ZERO_CYCLES + EA_TIME);

    uint32_t& reg = cpu.DataReg(RegField::High);
    const int64_t dividend = SIGNED ? int64_t{AsSigned(reg)} : int64_t{reg};
    const int64_t quotient = dividend / divisor;
    if (quotient == static_cast<Word>(quotient)) {
        reg = JoinWords(dividend % divisor, Cpu_SetFlags<uint16_t>(quotient));
    } else {
        // The manual leaves N and Z undefined after an overflow; Vexil clears them.
        Cpu_SetFlags(quotient, true);
        g_CpuFlagsNzc.SetNz(false, false);
    }
    Cpu_FinishRounded(cpu, (SIGNED ? CPU_DIVS_CYCLES : CPU_DIVU_CYCLES) + EA_TIME);
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpMulu = MultiplyWords<FORM, uint16_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpMuls = MultiplyWords<FORM, int16_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpDivu = DivideByWord<FORM, uint16_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpDivs = DivideByWord<FORM, int16_t>;
// clang-format on
