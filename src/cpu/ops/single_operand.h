// The instructions with one operand: NEG, NEGX, NBCD, NOT, CLR, TST, TAS, SWAP and EXT.
#pragma once

#include "cpu/op_form.h"
#include "cpu/ops/alu.h"

constexpr InstructionTimes NEGATE_TIMES{.toRegister = {4, 6}, .toMemory = {8, 12}};

// Subtracts the operand from zero.
template <OpForm FORM, AluOp OP>
Opcode Negate(Opcode opcode) {
    using T = OperandOf<OP == AluOp::Sbcd ? OpSize::Byte : FORM.size>;
    constexpr InstructionTimes DECIMAL_TIMES{.toRegister = {6}, .toMemory = {8}};
    Cpu_ModifyOperand<T, FORM.mode>(LowRegister(opcode),
                                    [](T value) { return Alu_Compute<OP, T>(0, value); });
    return Cpu_FinishRounded((OP == AluOp::Sbcd ? DECIMAL_TIMES : NEGATE_TIMES).For<T>(FORM.mode));
}

// clang-format off
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpNeg  = Negate<FORM, AluOp::Sub>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpNegx = Negate<FORM, AluOp::Subx>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpNbcd = Negate<FORM, AluOp::Sbcd>;
// clang-format on

template <OpForm FORM>
Opcode Cpu_OpNot(Opcode opcode) {
    using T = OperandOf<FORM.size>;
    Alu_Apply<AluOp::Eor, FORM.mode>(LowRegister(opcode), std::numeric_limits<T>::max());
    return Cpu_FinishRounded(NEGATE_TIMES.For<T>(FORM.mode));
}

template <OpForm FORM>
Opcode Cpu_OpClr(Opcode opcode) {
    using T = OperandOf<FORM.size>;
    // The manual has 6 for a long register and 8 for a byte or word in memory.
    constexpr InstructionTimes TIMES{.toRegister = {4, 8}, .toMemory = {6, 12}};
    Cpu_WriteOperand<T, FORM.mode>(LowRegister(opcode), 0);
    Cpu_SetFlags<T>(0);
    return Cpu_FinishRounded(TIMES.For<T>(FORM.mode));
}

template <OpForm FORM>
Opcode Cpu_OpTst(Opcode opcode) {
    using T = OperandOf<FORM.size>;
    constexpr int32_t NOMINAL = InstructionTimes{.toRegister = {4}, .toMemory = {4}}.For<T>(FORM.mode);
    constexpr int32_t FIRST_PIECE = RoundUpToGrid(EA_CYCLES<uint16_t>[FORM.mode]);
    Cpu_Charge(FIRST_PIECE);
    Cpu_SetFlags(Cpu_ReadSource<T, FORM>(opcode));
    return Cpu_FinishSplit(RoundUpToGrid(NOMINAL) - FIRST_PIECE, NOMINAL);
}

template <OpForm FORM>
Opcode Cpu_OpTas(Opcode opcode) {
    constexpr InstructionTimes TIMES{.toRegister = {4}, .toMemory = {14}};
    constexpr uint8_t SEMAPHORE_BIT = 0x80;
    Cpu_ModifyOperand<uint8_t, FORM.mode>(LowRegister(opcode),
                                          [](uint8_t value) { return Cpu_SetFlags(value) | SEMAPHORE_BIT; });
    return Cpu_FinishRounded(TIMES.For<uint8_t>(FORM.mode));
}

// Replaces the low T of a data register by what REARRANGE makes of it.
template <typename T, auto REARRANGE>
Opcode RearrangeRegister(Opcode opcode) {
    constexpr int32_t CYCLES = 4;
    uint32_t& reg = g_CpuDataRegs[LowRegister(opcode)];
    StoreHost(&reg, Cpu_SetFlags<T>(REARRANGE(reg)));
    return Cpu_FinishRounded(CYCLES);
}

constexpr OpcodeHandler Cpu_OpSwap = RearrangeRegister<uint32_t, SwapWords>;
constexpr OpcodeHandler Cpu_OpExtW = RearrangeRegister<uint16_t, SignExtend<uint8_t>>;
constexpr OpcodeHandler Cpu_OpExtL = RearrangeRegister<uint32_t, SignExtend<uint16_t>>;
