// The instructions with one operand: NEG, NEGX, NBCD, NOT, CLR, TST, TAS, SWAP and EXT.
#pragma once

#include "cpu/op_form.h"
#include "cpu/ops/alu.h"

// NEG, NEGX, NBCD and TAS hand a function to Cpu_ModifyOperand, which applies it to the operand in
// the low field. NOT goes through Alu_Apply, CLR only writes and TST only reads, while SWAP and
// EXT rearrange a data register in place. Each handler settles its time last.
constexpr InstructionTimes NEGATE_TIMES{.toRegister = {4, 6}, .toMemory = {8, 12}};

// Subtracts the operand from zero.
template <OpForm FORM, AluOp OP>
void Negate(CpuCore& cpu) {
    using T = OperandOf<OP == AluOp::Sbcd ? OpSize::Byte : FORM.size>;
    constexpr InstructionTimes DECIMAL_TIMES{.toRegister = {6}, .toMemory = {8}};
    // The operand is the one subtracted, so NEG.B turns 0x01 into 0xFF. NBCD always works on a
    // byte.
    Cpu_ModifyOperand<T, FORM.mode>(cpu, RegField::Low, [](T value) { return Alu_Compute<OP, T>(0, value); });
    Cpu_FinishRounded(cpu, (OP == AluOp::Sbcd ? DECIMAL_TIMES : NEGATE_TIMES).For<T>(FORM.mode));
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpNeg  = Negate<FORM, AluOp::Sub>;
template <OpForm FORM> constexpr OpHandler Cpu_OpNegx = Negate<FORM, AluOp::Subx>;
template <OpForm FORM> constexpr OpHandler Cpu_OpNbcd = Negate<FORM, AluOp::Sbcd>;
// clang-format on

template <OpForm FORM>
void Cpu_OpNot(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // An exclusive OR with all ones inverts each bit, so 0x0F becomes 0xF0 for a byte. The type of
    // the constant also gives the operand size.
    Alu_Apply<AluOp::Eor, FORM.mode>(cpu, RegField::Low, std::numeric_limits<T>::max());
    Cpu_FinishRounded(cpu, NEGATE_TIMES.For<T>(FORM.mode));
}

template <OpForm FORM>
void Cpu_OpClr(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // The manual has 6 for a long register and 8 for a byte or word in memory.
    constexpr InstructionTimes TIMES{.toRegister = {4, 8}, .toMemory = {6, 12}};
    Cpu_WriteOperand<T, FORM.mode>(cpu, RegField::Low, 0);
    Cpu_SetFlags<T>(0);
    Cpu_FinishRounded(cpu, TIMES.For<T>(FORM.mode));
}

template <OpForm FORM>
void Cpu_OpTst(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    constexpr int32_t NOMINAL = InstructionTimes{.toRegister = {4}, .toMemory = {4}}.For<T>(FORM.mode);
    // Even a long is timed by its first word. With a nominal 12 and a first piece of 4, the
    // remaining 8 are charged after the read.
    constexpr int32_t FIRST_PIECE = RoundUpToGrid(EA_CYCLES<uint16_t>[FORM.mode]);
    Cpu_Charge(cpu, FIRST_PIECE);
    Cpu_SetFlags(Cpu_ReadSource<T, FORM>(cpu));
    Cpu_FinishSplit(cpu, RoundUpToGrid(NOMINAL) - FIRST_PIECE, NOMINAL);
}

template <OpForm FORM>
void Cpu_OpTas(CpuCore& cpu) {
    constexpr InstructionTimes TIMES{.toRegister = {4}, .toMemory = {14}};
    constexpr uint8_t SEMAPHORE_BIT = 0x80;
    // The flags come from the old value, before bit 7 is set: a free semaphore of 0 sets Z and
    // becomes 0x80.
    Cpu_ModifyOperand<uint8_t, FORM.mode>(cpu, RegField::Low,
                                          [](uint8_t value) { return Cpu_SetFlags(value) | SEMAPHORE_BIT; });
    Cpu_FinishRounded(cpu, TIMES.For<uint8_t>(FORM.mode));
}

// Replaces the low T of a data register by what REARRANGE makes of it.
template <typename T, auto REARRANGE>
void RearrangeRegister(CpuCore& cpu) {
    constexpr int32_t CYCLES = 4;
    uint32_t& reg = cpu.DataReg(RegField::Low);
    // Only T is stored, so EXT.W turns 0x12340080 into 0x1234FF80 and keeps the upper word. The
    // flags likewise cover just T.
    StoreHost(&reg, Cpu_SetFlags<T>(REARRANGE(reg)));
    Cpu_FinishRounded(cpu, CYCLES);
}

constexpr OpHandler Cpu_OpSwap = RearrangeRegister<uint32_t, SwapWords>;
// T is the width of the result; the argument of SignExtend is the width it starts from.
constexpr OpHandler Cpu_OpExtW = RearrangeRegister<uint16_t, SignExtend<uint8_t>>;
constexpr OpHandler Cpu_OpExtL = RearrangeRegister<uint32_t, SignExtend<uint16_t>>;
