// Program control: the conditions with Bcc, DBcc and Scc, jumps, subroutines and stack frames.
#pragma once

#include "cpu/op_form.h"

// The handlers test a condition fixed at compile time, then either load a new program counter
// through Cpu_Jump or step over the displacement word, and finally settle the time. Displacements
// count from the address right behind the opcode, so a target is worked out before anything else
// moves the program counter. Calls and LINK push onto g_CpuSp, and the returns and UNLK pop in the
// opposite order.
constexpr uint16_t SHORT_DISPLACEMENT = 0x00FF;
constexpr int32_t BRANCH_TAKEN_CYCLES = 10;
constexpr int32_t WORD_BRANCH_PASSED_CYCLES = 12;
// The index is the addressing mode. The zeros stand at modes that give no control address, which
// JMP and JSR cannot use.
constexpr CyclesByMode JUMP_CYCLES{{0, 0, 8, 0, 0, 10, 14, 10, 12, 10, 14, 0}};
constexpr int32_t PUSH_RETURN_CYCLES = 8;

template <CpuCondition CONDITION>
bool Cpu_ConditionHolds() {
    using enum CpuCondition;
    const CpuFlagsNzc& flags = g_CpuFlagsNzc;
    constexpr auto CODE = static_cast<uint8_t>(CONDITION);
    // Conditions come in pairs in which the odd code negates the even one below it, so only the
    // even ones are spelled out. LS, for example, is the negation of HI.
    if constexpr (IsOdd(CODE)) return !Cpu_ConditionHolds<static_cast<CpuCondition>(CODE - 1)>();
    if constexpr (CONDITION == Hi) return !flags.carry && !flags.Zero();
    if constexpr (CONDITION == Cc) return !flags.carry;
    if constexpr (CONDITION == Ne) return !flags.Zero();
    if constexpr (CONDITION == Vc) return !g_CpuFlagV;
    if constexpr (CONDITION == Pl) return !flags.Negative();
    // After a signed comparison, N differs from V exactly when the first number is less. For
    // bytes, -128 - 1 gives 0x7F with N clear and V set, so GE fails.
    if constexpr (CONDITION == Ge) return flags.Negative() == g_CpuFlagV;
    if constexpr (CONDITION == Gt) return flags.Negative() == g_CpuFlagV && !flags.Zero();
    // Of the even codes only T gets here; F is its negation.
    return true;
}

inline uint32_t ShortBranchTarget(CpuCore& cpu) {
    // The low opcode byte is a signed distance, so 0x60FE, with -2, branches to itself.
    return Cpu_CurrentPc(cpu) + SignExtend<uint8_t>(cpu.opcode);
}

inline uint32_t WordBranchTarget(CpuCore& cpu) {
    // A word displacement counts from its own address, exactly as in d16(PC), so that mode's
    // calculation serves here.
    return Cpu_EffectiveAddress<uint16_t, EaMode::PcDisplaced>(cpu, RegField::Low);
}

inline void Cpu_TakeWordBranch(CpuCore& cpu) {
    Cpu_Jump(cpu, WordBranchTarget(cpu));
    Cpu_FinishRounded(cpu, BRANCH_TAKEN_CYCLES);
}

// The branch begins with two cycles off the bus, which fit into the gap that an instruction of 4n + 2 cycles
// leaves on the grid. The pair is rounded up once, not twice, so the gap is given back.
inline void Cpu_TakeShortBranch(CpuCore& cpu) {
    Cpu_Jump(cpu, ShortBranchTarget(cpu));
    // For 4n + 2 cycles the remainder equals the gap: after 6 cycles, 6 & 3 gives 2 back, and
    // after 8 nothing.
    cpu.cyclesLeft += g_CpuLastInstrCycles & (CPU_BUS_GRID - 1);
    Cpu_FinishRounded(cpu, BRANCH_TAKEN_CYCLES);
}

inline void PassWordBranch(CpuCore& cpu, int32_t cycles) {
    // The displacement must be stepped over even when unused, or it would run as the next opcode.
    Cpu_SkipWord(cpu);
    Cpu_FinishRounded(cpu, cycles);
}

template <OpForm FORM>
void Cpu_OpBcc(CpuCore& cpu) {
    constexpr int32_t SHORT_BRANCH_PASSED_CYCLES = 8;
    const bool holds = Cpu_ConditionHolds<FORM.condition>();
    // The form that pins the low byte is the one whose displacement follows in a word. In the
    // other form that byte is the displacement.
    if constexpr (FORM.Fixes(SHORT_DISPLACEMENT)) {
        if (holds) return Cpu_TakeWordBranch(cpu);
        PassWordBranch(cpu, WORD_BRANCH_PASSED_CYCLES);
    } else {
        if (holds) return Cpu_TakeShortBranch(cpu);
        Cpu_FinishRounded(cpu, SHORT_BRANCH_PASSED_CYCLES);
    }
}

// DBF, and what every DBcc does when its condition fails.
inline void Cpu_DbccCount(CpuCore& cpu) {
    constexpr int32_t RUN_OUT_CYCLES = 14;
    uint32_t& reg = cpu.DataReg(RegField::Low);
    const auto count = static_cast<uint16_t>(reg);
    // Only the low word is stored, so the upper half of the register survives. A count of 0
    // becomes 0xFFFF.
    StoreHost<uint16_t>(&reg, count - 1);
    // The test uses the count before the decrement, so a loop entered with n runs n + 1 times.
    if (count) return Cpu_TakeWordBranch(cpu);
    PassWordBranch(cpu, RUN_OUT_CYCLES);
}

template <OpForm FORM>
void Cpu_OpDbcc(CpuCore& cpu) {
    // The condition ends the loop: when it holds, the count is left alone.
    if (Cpu_ConditionHolds<FORM.condition>()) return PassWordBranch(cpu, WORD_BRANCH_PASSED_CYCLES);
    Cpu_DbccCount(cpu);
}

template <OpForm FORM>
void Cpu_OpScc(CpuCore& cpu) {
    // Setting a register takes two cycles more than clearing it. Only ST counts them as nominal time.
    constexpr int32_t SET_CYCLES = 2;
    constexpr bool ALWAYS = FORM.condition == CpuCondition::T;
    constexpr InstructionTimes TIMES{.toRegister = {ALWAYS ? 4 + SET_CYCLES : 4}, .toMemory = {8}};
    const bool holds = Cpu_ConditionHolds<FORM.condition>();
    // SNE D0 is charged 2 more when Z is clear than when it is set, on top of a nominal 4.
    if (FORM.mode == EaMode::DataReg && !ALWAYS && holds) Cpu_Charge(cpu, SET_CYCLES);
    Cpu_WriteOperand<uint8_t, FORM.mode>(cpu, RegField::Low, holds ? UINT8_MAX : 0);
    Cpu_FinishRounded(cpu, TIMES.For<uint8_t>(FORM.mode));
}

template <OpForm FORM>
void Cpu_OpJmp(CpuCore& cpu) {
    Cpu_Jump(cpu, Cpu_ControlAddress<FORM>(cpu));
    Cpu_FinishRounded(cpu, JUMP_CYCLES[FORM.mode]);
}

inline void CallSubroutine(CpuCore& cpu, uint32_t target, int32_t jumpCycles) {
    // The target is already worked out, so its extension words have been consumed and this is the
    // address behind the whole instruction. It must be taken before the jump replaces the program
    // counter.
    const uint32_t returnAddress = Cpu_CurrentPc(cpu);
    Cpu_Jump(cpu, target);
    Cpu_PushLong(cpu, returnAddress);
    Cpu_FinishRounded(cpu, jumpCycles + PUSH_RETURN_CYCLES);
}

template <OpForm FORM>
void Cpu_OpJsr(CpuCore& cpu) {
    CallSubroutine(cpu, Cpu_ControlAddress<FORM>(cpu), JUMP_CYCLES[FORM.mode]);
}

inline void Cpu_OpBsr(CpuCore& cpu) {
    // A zero low byte means that a word displacement follows. BSR tests this at run time, where
    // Bcc has separate forms.
    CallSubroutine(cpu, (cpu.opcode & SHORT_DISPLACEMENT) ? ShortBranchTarget(cpu) : WordBranchTarget(cpu),
                   BRANCH_TAKEN_CYCLES);
}

inline void Cpu_OpRts(CpuCore& cpu) {
    constexpr int32_t CYCLES = 16;
    Cpu_Jump(cpu, Cpu_Pop<uint32_t>(cpu));
    Cpu_FinishRounded(cpu, CYCLES);
}

inline void Cpu_OpRtr(CpuCore& cpu) {
    constexpr int32_t CYCLES = 20;
    // The condition codes lie on top of the return address, so they are popped first.
    Cpu_UnpackCcr(Cpu_Pop<uint16_t>(cpu));
    Cpu_Jump(cpu, Cpu_Pop<uint32_t>(cpu));
    Cpu_FinishRounded(cpu, CYCLES);
}

inline void Cpu_OpLink(CpuCore& cpu) {
    constexpr int32_t CYCLES = 16;
    uint32_t& framePointer = cpu.AddrReg(RegField::Low);
    // With SP = 0x1000 and a displacement of -8, the old register goes to 0x0FFC, the register
    // becomes 0x0FFC and SP ends at 0x0FF4.
    Cpu_PushLong(cpu, framePointer);
    framePointer = g_CpuSp;
    g_CpuSp += Cpu_FetchDisplacement(cpu);
    Cpu_FinishRounded(cpu, CYCLES);
}

inline void Cpu_OpUnlk(CpuCore& cpu) {
    constexpr int32_t CYCLES = 12;
    uint32_t& framePointer = cpu.AddrReg(RegField::Low);
    // Resetting SP first drops the locals, however many are left, and puts the saved register on
    // top for the pop.
    g_CpuSp = framePointer;
    framePointer = Cpu_Pop<uint32_t>(cpu);
    Cpu_FinishRounded(cpu, CYCLES);
}

inline void Cpu_OpNop(CpuCore& cpu) {
    constexpr int32_t CYCLES = 4;
    Cpu_FinishRounded(cpu, CYCLES);
}
