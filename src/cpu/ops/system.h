// System control: the status register, the privileged instructions, the traps, and the opcodes that are no
// instructions.
#pragma once

#include "cpu/exceptions.h"
#include "cpu/op_form.h"
#include "cpu/ops/alu.h"

constexpr int32_t CPU_RESET_CYCLES = 132;
constexpr int32_t MOVE_TO_STATUS_CYCLES = 12;
constexpr int32_t IMMEDIATE_TO_STATUS_CYCLES = 20;

// ---- The status register ----

inline Opcode FinishWithSr(uint16_t sr, int32_t nominal) {
    Cpu_WriteSr(sr);
    Cpu_ChargeRounded(nominal);
    return Cpu_RecheckInterrupts();
}

// The 68000, unlike its successors, allows this in user mode.
template <OpForm FORM>
Opcode Cpu_OpMoveFromSr(Opcode opcode) {
    constexpr InstructionTimes TIMES{.toRegister = {6}, .toMemory = {8}};
    Cpu_WriteOperand<uint16_t, FORM.mode>(LowRegister(opcode), Cpu_ReadSr());
    return Cpu_FinishRounded(TIMES.For<uint16_t>(FORM.mode));
}

template <OpForm FORM>
Opcode Cpu_OpMoveToCcr(Opcode opcode) {
    Cpu_UnpackCcr(Cpu_ReadSource<uint16_t, FORM>(opcode));
    return Cpu_FinishRounded(MOVE_TO_STATUS_CYCLES + EA_CYCLES<uint16_t>[FORM.mode]);
}

template <OpForm FORM>
Opcode Cpu_OpMoveToSr(Opcode opcode) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    return FinishWithSr(Cpu_ReadSource<uint16_t, FORM>(opcode),
                        MOVE_TO_STATUS_CYCLES + EA_CYCLES<uint16_t>[FORM.mode]);
}

template <AluOp OP>
Opcode Cpu_OpImmToCcr(Opcode) {
    Cpu_UnpackCcr(Alu_Logic<OP>(Cpu_PackCcr(), Cpu_Fetch<uint8_t>()));
    return Cpu_FinishRounded(IMMEDIATE_TO_STATUS_CYCLES);
}

template <AluOp OP>
Opcode Cpu_OpImmToSr(Opcode) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    return FinishWithSr(Alu_Logic<OP>(Cpu_ReadSr(), Cpu_Fetch<uint16_t>()), IMMEDIATE_TO_STATUS_CYCLES);
}

// ---- The other privileged instructions ----

inline Opcode Cpu_OpMoveUsp(Opcode opcode) {
    constexpr int32_t CYCLES = 4;
    constexpr uint16_t FROM_USP = 0x0008;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    uint32_t& reg = g_CpuAddrRegs[LowRegister(opcode)];
    if (opcode & FROM_USP) {
        reg = g_CpuInactiveSp;
    } else {
        g_CpuInactiveSp = reg;
    }
    return Cpu_FinishRounded(CYCLES);
}

inline Opcode Cpu_OpReset(Opcode) {
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    if (!g_CpuResetCallback) Cpu_ExitWithPc();
    Cpu_CallResetCallback();
    return Cpu_FinishRounded(CPU_RESET_CYCLES);
}

// The rest of the slice is spent waiting.
inline Opcode Cpu_OpStop(Opcode) {
    constexpr int32_t CYCLES = 4;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    Cpu_WriteSr(Cpu_Fetch<uint16_t>());
    g_CpuIrqState |= CPU_IRQ_HALTED;
    return Cpu_FinishSplit(std::max(CYCLES, g_CpuCyclesLeft), CYCLES);
}

// RTE ends the slice, so that the machine can offer the interrupts that waited for this handler.
inline Opcode Cpu_OpRte(Opcode) {
    constexpr int32_t CYCLES = 20;
    if (!Cpu_IsSupervisor()) return Cpu_PrivilegeViolation();
    const uint32_t frame = g_CpuSp;
    const uint16_t sr = Cpu_Read<uint16_t>(frame);
    g_CpuSp += CPU_WORD_BYTES + CPU_LONG_BYTES;
    Cpu_WriteSr(sr);
    Cpu_Jump(Cpu_Read<uint32_t>(frame + CPU_WORD_BYTES));

    g_CpuSliceBudget = Cpu_CyclesUsed() + CYCLES;
    g_CpuParkedCycles = 0;
    g_CpuCyclesLeft = 0;
    g_CpuLastInstrCycles = CYCLES;
    return Cpu_PeekWord();
}

// ---- Traps ----

inline Opcode Cpu_OpTrap(Opcode opcode) {
    constexpr Opcode TRAP_NUMBER = 0x000F;
    return Cpu_FinishWithTrap(VEC_TRAP_BASE + (opcode & TRAP_NUMBER), CPU_TRAP_CYCLES);
}

inline Opcode Cpu_OpTrapv(Opcode) {
    constexpr int32_t TEST_CYCLES = 4;
    return g_CpuFlagV ? Cpu_FinishWithTrap(VEC_TRAPV, TEST_CYCLES + CPU_TRAP_CYCLES)
                      : Cpu_FinishRounded(TEST_CYCLES);
}

template <OpForm FORM>
Opcode Cpu_OpChk(Opcode opcode) {
    constexpr int32_t PASS_CYCLES = 10 + EA_CYCLES<uint16_t>[FORM.mode];
    constexpr int32_t TRAP_CYCLES = 40 + EA_CYCLES<uint16_t>[FORM.mode];
    const int16_t bound = AsSigned(Cpu_ReadSource<uint16_t, FORM>(opcode));
    const auto value = static_cast<int16_t>(g_CpuDataRegs[HighRegister(opcode)]);
    g_CpuFlagsNzc = {.negative = value < 0};
    g_CpuFlagV = false;
    return (value < 0 || value > bound) ? Cpu_FinishWithTrap(VEC_CHK, TRAP_CYCLES)
                                        : Cpu_FinishRounded(PASS_CYCLES);
}

inline Opcode Cpu_OpIllegal(Opcode) {
    return Cpu_RefuseOpcode(VEC_ILLEGAL);
}

inline Opcode Cpu_OpLineA(Opcode) {
    return Cpu_RefuseOpcode(VEC_LINE_A);
}

inline Opcode Cpu_OpLineF(Opcode) {
    return Cpu_RefuseOpcode(VEC_LINE_F);
}
