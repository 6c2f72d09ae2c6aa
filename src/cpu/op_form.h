// The fields of an opcode word. Size, addressing modes and condition make up the form for which a handler is
// compiled; register numbers and small constants are read when it runs.
#pragma once

#include <tuple>

#include "cpu/effective_address.h"
#include "cpu/execute.h"
#include "cpu/opcode_fields.h"

struct OpForm {
    uint16_t mask = 0;  // The opcode bits that the form fixes,
    uint16_t bits = 0;  // and their values.
    OpSize size = OpSize::Word;
    EaMode mode = EaMode::DataReg;
    EaMode destination = EaMode::DataReg;  // MOVE alone has a second effective address.
    CpuCondition condition = CpuCondition::T;

    constexpr bool Fixes(uint16_t field) const { return mask & field; }
    constexpr bool Has(uint16_t bit) const { return bits & bit; }
};

template <OpSize SIZE>
using OperandOf = std::tuple_element_t<static_cast<size_t>(SIZE), std::tuple<uint8_t, uint16_t, uint32_t>>;

// The operand that the low six bits of the opcode name.
template <typename T, OpForm FORM>
T Cpu_ReadSource(CpuCore& cpu) {
    return Cpu_ReadOperand<T, FORM.mode>(cpu, RegField::Low);
}

// The address that the low six bits of the opcode name, for the instructions that want no operand there.
template <OpForm FORM>
uint32_t Cpu_ControlAddress(CpuCore& cpu) {
    return Cpu_EffectiveAddress<uint32_t, FORM.mode>(cpu, RegField::Low);
}
