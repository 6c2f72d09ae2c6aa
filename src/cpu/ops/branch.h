// Program control: the conditions with Bcc, DBcc and Scc, jumps, subroutines and stack frames.
#pragma once

#include "cpu/op_form.h"

constexpr uint16_t SHORT_DISPLACEMENT = 0x00FF;
constexpr int32_t BRANCH_TAKEN_CYCLES = 10;
constexpr int32_t WORD_BRANCH_PASSED_CYCLES = 12;
constexpr CyclesByMode JUMP_CYCLES{{0, 0, 8, 0, 0, 10, 14, 10, 12, 10, 14, 0}};
constexpr int32_t PUSH_RETURN_CYCLES = 8;

template <CpuCondition CONDITION>
bool Cpu_ConditionHolds() {
    using enum CpuCondition;
    const CpuFlagsNzc& flags = g_CpuFlagsNzc;
    constexpr auto CODE = static_cast<uint8_t>(CONDITION);
    if constexpr (IsOdd(CODE)) return !Cpu_ConditionHolds<static_cast<CpuCondition>(CODE - 1)>();
    if constexpr (CONDITION == Hi) return !flags.carry && !flags.zero;
    if constexpr (CONDITION == Cc) return !flags.carry;
    if constexpr (CONDITION == Ne) return !flags.zero;
    if constexpr (CONDITION == Vc) return !g_CpuFlagV;
    if constexpr (CONDITION == Pl) return !flags.negative;
    if constexpr (CONDITION == Ge) return flags.negative == g_CpuFlagV;
    if constexpr (CONDITION == Gt) return flags.negative == g_CpuFlagV && !flags.zero;
    return true;
}

inline uint32_t ShortBranchTarget(Opcode opcode) {
    return Cpu_CurrentPc() + SignExtend<uint8_t>(opcode);
}

inline uint32_t WordBranchTarget() {
    return Cpu_EffectiveAddress<uint16_t, EaMode::PcDisplaced>(0);
}

inline Opcode Cpu_TakeWordBranch(Opcode) {
    Cpu_Jump(WordBranchTarget());
    return Cpu_FinishRounded(BRANCH_TAKEN_CYCLES);
}

// The branch begins with two cycles off the bus, which fit into the gap that an instruction of 4n + 2 cycles
// leaves on the grid. The pair is rounded up once, not twice, so the gap is given back.
inline Opcode Cpu_TakeShortBranch(Opcode opcode) {
    Cpu_Jump(ShortBranchTarget(opcode));
    g_CpuCyclesLeft += g_CpuLastInstrCycles & (CPU_BUS_GRID - 1);
    return Cpu_FinishRounded(BRANCH_TAKEN_CYCLES);
}

inline Opcode PassWordBranch(int32_t cycles) {
    Cpu_SkipWord();
    return Cpu_FinishRounded(cycles);
}

template <OpForm FORM>
Opcode Cpu_OpBcc(Opcode opcode) {
    constexpr int32_t SHORT_BRANCH_PASSED_CYCLES = 8;
    const bool holds = Cpu_ConditionHolds<FORM.condition>();
    if constexpr (FORM.Fixes(SHORT_DISPLACEMENT)) {
        return holds ? Cpu_TakeWordBranch(opcode) : PassWordBranch(WORD_BRANCH_PASSED_CYCLES);
    } else {
        return holds ? Cpu_TakeShortBranch(opcode) : Cpu_FinishRounded(SHORT_BRANCH_PASSED_CYCLES);
    }
}

// DBF, and what every DBcc does when its condition fails.
inline Opcode Cpu_DbccCount(Opcode opcode) {
    constexpr int32_t RUN_OUT_CYCLES = 14;
    uint32_t& reg = g_CpuDataRegs[LowRegister(opcode)];
    const auto count = static_cast<uint16_t>(reg);
    StoreHost<uint16_t>(&reg, count - 1);
    return count ? Cpu_TakeWordBranch(opcode) : PassWordBranch(RUN_OUT_CYCLES);
}

template <OpForm FORM>
Opcode Cpu_OpDbcc(Opcode opcode) {
    return Cpu_ConditionHolds<FORM.condition>() ? PassWordBranch(WORD_BRANCH_PASSED_CYCLES)
                                                : Cpu_DbccCount(opcode);
}

template <OpForm FORM>
Opcode Cpu_OpScc(Opcode opcode) {
    // Setting a register takes two cycles more than clearing it. Only ST counts them as nominal time.
    constexpr int32_t SET_CYCLES = 2;
    constexpr bool ALWAYS = FORM.condition == CpuCondition::T;
    constexpr InstructionTimes TIMES{.toRegister = {ALWAYS ? 4 + SET_CYCLES : 4}, .toMemory = {8}};
    const bool holds = Cpu_ConditionHolds<FORM.condition>();
    if (FORM.mode == EaMode::DataReg && !ALWAYS && holds) Cpu_Charge(SET_CYCLES);
    Cpu_WriteOperand<uint8_t, FORM.mode>(LowRegister(opcode), holds ? UINT8_MAX : 0);
    return Cpu_FinishRounded(TIMES.For<uint8_t>(FORM.mode));
}

template <OpForm FORM>
Opcode Cpu_OpJmp(Opcode opcode) {
    Cpu_Jump(Cpu_ControlAddress<FORM>(opcode));
    return Cpu_FinishRounded(JUMP_CYCLES[FORM.mode]);
}

inline Opcode CallSubroutine(uint32_t target, int32_t jumpCycles) {
    const uint32_t returnAddress = Cpu_CurrentPc();
    Cpu_Jump(target);
    Cpu_PushLong(returnAddress);
    return Cpu_FinishRounded(jumpCycles + PUSH_RETURN_CYCLES);
}

template <OpForm FORM>
Opcode Cpu_OpJsr(Opcode opcode) {
    return CallSubroutine(Cpu_ControlAddress<FORM>(opcode), JUMP_CYCLES[FORM.mode]);
}

inline Opcode Cpu_OpBsr(Opcode opcode) {
    return CallSubroutine((opcode & SHORT_DISPLACEMENT) ? ShortBranchTarget(opcode) : WordBranchTarget(),
                          BRANCH_TAKEN_CYCLES);
}

inline Opcode Cpu_OpRts(Opcode) {
    constexpr int32_t CYCLES = 16;
    Cpu_Jump(Cpu_Pop<uint32_t>());
    return Cpu_FinishRounded(CYCLES);
}

inline Opcode Cpu_OpRtr(Opcode) {
    constexpr int32_t CYCLES = 20;
    Cpu_UnpackCcr(Cpu_Pop<uint16_t>());
    Cpu_Jump(Cpu_Pop<uint32_t>());
    return Cpu_FinishRounded(CYCLES);
}

inline Opcode Cpu_OpLink(Opcode opcode) {
    constexpr int32_t CYCLES = 16;
    uint32_t& framePointer = g_CpuAddrRegs[LowRegister(opcode)];
    Cpu_PushLong(framePointer);
    framePointer = g_CpuSp;
    g_CpuSp += Cpu_FetchDisplacement();
    return Cpu_FinishRounded(CYCLES);
}

inline Opcode Cpu_OpUnlk(Opcode opcode) {
    constexpr int32_t CYCLES = 12;
    uint32_t& framePointer = g_CpuAddrRegs[LowRegister(opcode)];
    g_CpuSp = framePointer;
    framePointer = Cpu_Pop<uint32_t>();
    return Cpu_FinishRounded(CYCLES);
}

inline Opcode Cpu_OpNop(Opcode) {
    constexpr int32_t CYCLES = 4;
    return Cpu_FinishRounded(CYCLES);
}
