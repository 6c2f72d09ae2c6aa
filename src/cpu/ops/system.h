// System control: the status register, the privileged instructions, the traps, and the opcodes that are no
// instructions.
#pragma once

#include <algorithm>

#include "cpu/exceptions.h"
#include "cpu/op_form.h"
#include "cpu/ops/alu.h"

// Each privileged handler tests for supervisor state before it fetches an operand or changes
// anything, so a violation leaves the registers as they were. MOVE and the immediate operations on
// the status register finish through FinishWithSr, which looks for interrupts again. STOP and RTE
// do their own accounting, because they use up or cut short the slice.
constexpr int32_t CPU_RESET_CYCLES = 132;
constexpr int32_t MOVE_TO_STATUS_CYCLES = 12;
constexpr int32_t IMMEDIATE_TO_STATUS_CYCLES = 20;

// ---- The status register ----

inline void FinishWithSr(CpuCore& cpu, uint16_t sr, int32_t nominal) {
    Cpu_WriteSr(sr);
    Cpu_FinishRounded(cpu, nominal);
    // The new status register may have lowered the interrupt mask, so a waiting interrupt can be
    // due now. The check comes after the instruction's time is settled.
    Cpu_OutOfLine(cpu, Cpu_RecheckInterrupts);
}

// The 68000, unlike its successors, allows this in user mode.
template <OpForm FORM>
void Cpu_OpMoveFromSr(CpuCore& cpu) {
    constexpr InstructionTimes TIMES{.toRegister = {6}, .toMemory = {8}};
    Cpu_WriteOperand<uint16_t, FORM.mode>(cpu, RegField::Low, Cpu_ReadSr());
    Cpu_FinishRounded(cpu, TIMES.For<uint16_t>(FORM.mode));
}

template <OpForm FORM>
void Cpu_OpMoveToCcr(CpuCore& cpu) {
    Cpu_UnpackCcr(Cpu_ReadSource<uint16_t, FORM>(cpu));
    Cpu_FinishRounded(cpu, MOVE_TO_STATUS_CYCLES + EA_CYCLES<uint16_t>[FORM.mode]);
}

template <OpForm FORM>
void Cpu_OpMoveToSr(CpuCore& cpu) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    // The source is read before the status register changes, so the access still happens in
    // supervisor state.
    FinishWithSr(cpu, Cpu_ReadSource<uint16_t, FORM>(cpu),
                 MOVE_TO_STATUS_CYCLES + EA_CYCLES<uint16_t>[FORM.mode]);
}

template <AluOp OP>
void Cpu_OpImmToCcr(CpuCore& cpu) {
    // ANDI with 0xFE, for example, clears C and keeps the other condition codes.
    Cpu_UnpackCcr(Alu_Logic<OP>(Cpu_PackCcr(), Cpu_Fetch<uint8_t>(cpu)));
    Cpu_FinishRounded(cpu, IMMEDIATE_TO_STATUS_CYCLES);
}

template <AluOp OP>
void Cpu_OpImmToSr(CpuCore& cpu) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    FinishWithSr(cpu, Alu_Logic<OP>(Cpu_ReadSr(), Cpu_Fetch<uint16_t>(cpu)), IMMEDIATE_TO_STATUS_CYCLES);
}

// ---- The other privileged instructions ----

inline void Cpu_OpMoveUsp(CpuCore& cpu) {
    constexpr int32_t CYCLES = 4;
    constexpr uint16_t FROM_USP = 0x0008;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    uint32_t& reg = cpu.AddrReg(RegField::Low);
    // The test above has established supervisor state, so the inactive stack pointer is the
    // user's.
    if (cpu.opcode & FROM_USP) {
        reg = g_CpuInactiveSp;
    } else {
        g_CpuInactiveSp = reg;
    }
    Cpu_FinishRounded(cpu, CYCLES);
}

inline void Cpu_OpReset(CpuCore& cpu) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    // Without a callback the handler leaves here, and the reset time below is not charged.
    if (!g_CpuResetCallback) return Cpu_OutOfLine(cpu, Cpu_ExitWithPc);
    Cpu_OutOfLine(cpu, Cpu_CallResetCallback);
    Cpu_FinishRounded(cpu, CPU_RESET_CYCLES);
}

// The rest of the slice is spent waiting.
inline void Cpu_OpStop(CpuCore& cpu) {
    constexpr int32_t CYCLES = 4;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    Cpu_WriteSr(Cpu_Fetch<uint16_t>(cpu));
    g_CpuIrqState |= CPU_IRQ_HALTED;
    // With 100 cycles left, all 100 are charged, though the nominal time stays 4. The maximum
    // keeps the charge at 4 when less is left.
    Cpu_FinishSplit(cpu, std::max<int32_t>(CYCLES, cpu.cyclesLeft), CYCLES);
}

// RTE ends the slice, so that the machine can offer the interrupts that waited for this handler.
inline void Cpu_OpRte(CpuCore& cpu) {
    constexpr int32_t CYCLES = 20;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation(cpu);
    // The frame address is kept because writing the status register may switch g_CpuSp to the user
    // stack. For the same reason the 6 bytes are dropped before that write, so that they come off
    // the supervisor stack.
    const uint32_t frame = g_CpuSp;
    const uint16_t sr = Cpu_Read<uint16_t>(cpu, frame);
    g_CpuSp += CPU_WORD_BYTES + CPU_LONG_BYTES;
    Cpu_WriteSr(sr);
    Cpu_Jump(cpu, Cpu_Read<uint32_t>(cpu, frame + CPU_WORD_BYTES));

    // The budget shrinks to what has been used, this instruction included: after 300 cycles it
    // becomes 320. The used count must be taken before the counters below are cleared.
    g_CpuSliceBudget = Cpu_CyclesUsed(cpu) + CYCLES;
    g_CpuParkedCycles = 0;
    cpu.cyclesLeft = 0;
    g_CpuLastInstrCycles = CYCLES;
}

// ---- Traps ----

inline void Cpu_OpTrap(CpuCore& cpu) {
    constexpr Opcode TRAP_NUMBER = 0x000F;
    // The low four bits select one of 16 consecutive vectors.
    Cpu_FinishWithTrap(cpu, VEC_TRAP_BASE + (cpu.opcode & TRAP_NUMBER), CPU_TRAP_CYCLES);
}

inline void Cpu_OpTrapv(CpuCore& cpu) {
    constexpr int32_t TEST_CYCLES = 4;
    if (g_CpuFlagV) return Cpu_FinishWithTrap(cpu, VEC_TRAPV, TEST_CYCLES + CPU_TRAP_CYCLES);
    Cpu_FinishRounded(cpu, TEST_CYCLES);
}

template <OpForm FORM>
void Cpu_OpChk(CpuCore& cpu) {
    constexpr int32_t PASS_CYCLES = 10 + EA_CYCLES<uint16_t>[FORM.mode];
    constexpr int32_t TRAP_CYCLES = 40 + EA_CYCLES<uint16_t>[FORM.mode];
    const int16_t bound = AsSigned(Cpu_ReadSource<uint16_t, FORM>(cpu));
    const auto value = static_cast<int16_t>(cpu.DataReg(RegField::High));
    Cpu_SetFlags(value);
    // The flags are set before the possible trap, so the handler finds N from the tested value.
    g_CpuFlagsNzc.SetZero(false);
    // Both bounds are inclusive and signed: with a bound of 10, 0 and 10 pass, while -1 and 11
    // trap. A negative bound makes every value trap.
    if (value < 0 || value > bound) return Cpu_FinishWithTrap(cpu, VEC_CHK, TRAP_CYCLES);
    Cpu_FinishRounded(cpu, PASS_CYCLES);
}

inline void Cpu_OpIllegal(CpuCore& cpu) {
    Cpu_RefuseOpcode(cpu, VEC_ILLEGAL);
}

inline void Cpu_OpLineA(CpuCore& cpu) {
    // Opcodes whose top hex digit is A have a vector of their own, as do those with F, so a system
    // can tell them from other illegal ones.
    Cpu_RefuseOpcode(cpu, VEC_LINE_A);
}

inline void Cpu_OpLineF(CpuCore& cpu) {
    Cpu_RefuseOpcode(cpu, VEC_LINE_F);
}
