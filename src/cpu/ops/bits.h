// BTST, BCHG, BCLR and BSET: one bit of a whole data register, or of a byte anywhere else.
#pragma once

#include "cpu/op_form.h"

// A handler finds the bit number, reads the operand, sets Z from the old bit and, except for a
// test, writes the changed value back. The BitOp is a template argument, so each handler contains
// at most one write.
enum class BitOp { Test, Change, Clear, Set };

constexpr InstructionTimes BitTimes(BitOp op) {
    if (op == BitOp::Test) return {.toRegister = {6}, .toMemory = {4}};
    return {.toRegister = {op == BitOp::Clear ? 10 : 8}, .toMemory = {8}};
}

template <OpForm FORM, BitOp OP>
void SingleBit(CpuCore& cpu) {
    using T = std::conditional_t<FORM.mode == EaMode::DataReg, uint32_t, uint8_t>;
    constexpr uint16_t NUMBER_IN_REGISTER = 0x0100;
    constexpr EaMode NUMBER_MODE = FORM.Has(NUMBER_IN_REGISTER) ? EaMode::DataReg : EaMode::Immediate;

    // The number wraps at the operand's width: 35 means bit 3 of a register, and 9 means bit 1 of
    // a byte. An immediate number precedes the operand's extension words, so it is fetched first.
    const T bit = T{1} << Cpu_ReadOperand<uint8_t, NUMBER_MODE>(cpu, RegField::High) % BITS_OF<T>;
    const EaOperand<T, FORM.mode> operand(cpu, RegField::Low);
    const T value = operand.Read();
    // Z reports the bit before the change, and is set if it was 0.
    g_CpuFlagsNzc.SetZero(!(value & bit));
    if constexpr (OP == BitOp::Change) operand.Write(value ^ bit);
    if constexpr (OP == BitOp::Clear) operand.Write(value & ~bit);
    if constexpr (OP == BitOp::Set) operand.Write(value | bit);
    operand.Release();
    Cpu_FinishRounded(cpu, BitTimes(OP).For<T>(FORM.mode) + EA_CYCLES<uint8_t>[NUMBER_MODE]);
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpBtst = SingleBit<FORM, BitOp::Test>;
template <OpForm FORM> constexpr OpHandler Cpu_OpBchg = SingleBit<FORM, BitOp::Change>;
template <OpForm FORM> constexpr OpHandler Cpu_OpBclr = SingleBit<FORM, BitOp::Clear>;
template <OpForm FORM> constexpr OpHandler Cpu_OpBset = SingleBit<FORM, BitOp::Set>;
// clang-format on
