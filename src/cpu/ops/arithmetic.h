// The two-operand arithmetic and logic instructions. There is one template for each way of naming the
// operands; ADD, SUB, CMP, AND, OR and EOR differ only in their operation.
#pragma once

#include "cpu/op_form.h"
#include "cpu/ops/alu.h"

// A long operation into a register takes two cycles more when no memory read overlaps it.
template <AluOp OP>
constexpr int32_t LongIntoRegisterCycles(EaMode source) {
    // ADD.L from a register or an immediate gets 8 plus the EA time, while from memory it gets 6
    // plus that time. CMP.L gets 6 for any source.
    const bool overlapped = OP == AluOp::Cmp || !(IsRegisterMode(source) || source == EaMode::Immediate);
    return (overlapped ? 6 : 8) + EA_CYCLES<uint32_t>[source];
}

// The piece that the register forms charge after their accesses.
template <typename T>
constexpr int32_t OPERATION_CYCLES = IS_LONG<T> ? 8 : 4;

// The first number of each pair is for bytes and words, the second for longs. WithQuickValue
// shares these times, since it also reads, changes and writes one operand.
constexpr InstructionTimes READ_MODIFY_WRITE_TIMES{.toRegister = {4, 8}, .toMemory = {8, 12}};

// <ea>,Dn and Dn,<ea>
template <OpForm FORM, AluOp OP>
void WithDataRegister(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // This opcode bit gives the direction: when it is set, the data register is the source and the
    // effective address is changed.
    constexpr uint16_t TO_EFFECTIVE_ADDRESS = 0x0100;
    constexpr int32_t EA_TIME = EA_CYCLES<T>[FORM.mode];

    if constexpr (FORM.Has(TO_EFFECTIVE_ADDRESS)) {
        // The total is rounded first and then split, so both pieces add up to the rounded time. A
        // nominal 14 for a byte becomes 16: 12 before the accesses and 4 after them.
        constexpr int32_t NOMINAL = READ_MODIFY_WRITE_TIMES.For<T>(FORM.mode);
        Cpu_Charge(cpu, RoundUpToGrid(NOMINAL) - OPERATION_CYCLES<T>);
        // T must be named here. It would otherwise be deduced from the 32-bit register, and a byte
        // or word operation would run as a long one.
        Alu_Apply<OP, FORM.mode, T>(cpu, RegField::Low, cpu.DataReg(RegField::High));
        Cpu_FinishSplit(cpu, OPERATION_CYCLES<T>, NOMINAL);
    } else {
        // With an EA time of 8, ADD.L from memory is nominally 14, but 8 are charged before the
        // read and 8 after it, which is 14 rounded up to the grid.
        constexpr int32_t NOMINAL =
            IS_LONG<T> ? LongIntoRegisterCycles<OP>(FORM.mode) : OPERATION_CYCLES<T> + EA_TIME;
        Cpu_Charge(cpu, RoundUpToGrid(EA_TIME));
        // The source is an argument, so it has been read before Alu_Apply touches the destination
        // register. Its type also fixes the operand size.
        Alu_Apply<OP, EaMode::DataReg>(cpu, RegField::High, Cpu_ReadSource<T, FORM>(cpu));
        Cpu_FinishSplit(cpu, OPERATION_CYCLES<T>, NOMINAL);
    }
}

// An address register takes part whole, and only a comparison sets the condition codes.
template <AluOp OP>
void ApplyToAddressRegister(CpuCore& cpu, RegField reg, uint32_t source) {
    // The sum wraps modulo 2^32. An operation other than the three tested here would compile to an
    // empty body.
    if constexpr (OP == AluOp::Add) cpu.AddrReg(reg) += source;
    if constexpr (OP == AluOp::Sub) cpu.AddrReg(reg) -= source;
    // The comparison covers all 32 bits even for a word source: a word 0xFFFF arrives as
    // 0xFFFFFFFF and does not equal a register holding 0x0000FFFF.
    if constexpr (OP == AluOp::Cmp) Alu_Compare(cpu.AddrReg(reg), source);
}

// <ea>,An
template <OpForm FORM, AluOp OP>
void WithAddressRegister(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // This applies to the word size only. ADDA.W and SUBA.W take 8 plus the EA time whatever the
    // source, and CMPA.W takes 6.
    constexpr int32_t WORD_CYCLES = (OP == AluOp::Cmp ? 6 : 8) + EA_CYCLES<T>[FORM.mode];
    // The source is read before the register is used, so ADDA.L (A0)+,A0 adds to the already
    // incremented A0. SignExtend turns a word 0x8000 into 0xFFFF8000 and leaves a long as it is.
    ApplyToAddressRegister<OP>(cpu, RegField::High, SignExtend(Cpu_ReadSource<T, FORM>(cpu)));
    Cpu_FinishRounded(cpu, IS_LONG<T> ? LongIntoRegisterCycles<OP>(FORM.mode) : WORD_CYCLES);
}

constexpr InstructionTimes ImmediateTimes(AluOp op) {
    // A comparison writes nothing back, so its memory times are lower than those of the other
    // operations.
    if (op == AluOp::Cmp) return {.toRegister = {8, 14}, .toMemory = {8, 12}};
    return {.toRegister = {8, op == AluOp::And ? 14 : 16}, .toMemory = {12, 20}};
}

// #imm,<ea>
template <OpForm FORM, AluOp OP>
void WithImmediate(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // The immediate follows the opcode directly, ahead of the extension words of the effective
    // address. It must be fetched first, and as an argument it is.
    Alu_Apply<OP, FORM.mode>(cpu, RegField::Low, Cpu_Fetch<T>(cpu));
    Cpu_FinishRounded(cpu, ImmediateTimes(OP).For<T>(FORM.mode));
}

// #1-8,<ea>
template <OpForm FORM, AluOp OP>
void WithQuickValue(CpuCore& cpu) {
    using T = std::conditional_t<FORM.mode == EaMode::AddrReg, uint32_t, OperandOf<FORM.size>>;
    // An address register is changed as a whole whatever size the opcode names, and the flags stay
    // as they are. T is long here, so ADDQ.W to A0 is also timed as a long.
    if constexpr (FORM.mode == EaMode::AddrReg) {
        ApplyToAddressRegister<OP>(cpu, RegField::Low, cpu.QuickValue());
    } else {
        Alu_Apply<OP, FORM.mode, T>(cpu, RegField::Low, cpu.QuickValue());
    }
    Cpu_FinishRounded(cpu, READ_MODIFY_WRITE_TIMES.For<T>(FORM.mode));
}

// Dy,Dx or, for numbers of any length, the same mode on two address registers.
template <typename T, EaMode MODE, AluOp OP>
void ApplyToPair(CpuCore& cpu) {
    // The low register's operand is read first, which matters when both fields name one register.
    // For bytes at -(A0),-(A0) with A0 = 0x1002, the source comes from 0x1001 and the destination
    // is at 0x1000.
    Alu_Apply<OP, MODE>(cpu, RegField::High, Cpu_ReadOperand<T, MODE>(cpu, RegField::Low));
}

// Dy,Dx and -(Ay),-(Ax)
template <OpForm FORM, AluOp OP>
void WithExtend(CpuCore& cpu) {
    constexpr uint16_t IN_MEMORY = 0x0008;
    // ABCD and SBCD work on bytes only, so T ignores FORM.size for them.
    constexpr bool DECIMAL = OP == AluOp::Abcd || OP == AluOp::Sbcd;
    using T = OperandOf<DECIMAL ? OpSize::Byte : FORM.size>;
    constexpr EaMode MODE = FORM.Has(IN_MEMORY) ? EaMode::PreDecrement : EaMode::DataReg;
    constexpr InstructionTimes TIMES{.toRegister = {DECIMAL ? 6 : 4, 8}, .toMemory = {12, 20}};
    ApplyToPair<T, MODE, OP>(cpu);
    Cpu_FinishRounded(cpu, TIMES.For<T>(MODE));
}

// (Ay)+,(Ax)+
template <OpForm FORM>
void Cpu_OpCmpm(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    // This is the time of the whole instruction: an opcode fetch and two reads at 4 cycles each
    // make 12, and a long needs two more accesses.
    constexpr int32_t CYCLES = IS_LONG<T> ? 20 : 12;
    ApplyToPair<T, EaMode::PostIncrement, AluOp::Cmp>(cpu);
    Cpu_FinishRounded(cpu, CYCLES);
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpAdd  = WithDataRegister<FORM, AluOp::Add>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSub  = WithDataRegister<FORM, AluOp::Sub>;
template <OpForm FORM> constexpr OpHandler Cpu_OpCmp  = WithDataRegister<FORM, AluOp::Cmp>;
template <OpForm FORM> constexpr OpHandler Cpu_OpAnd  = WithDataRegister<FORM, AluOp::And>;
template <OpForm FORM> constexpr OpHandler Cpu_OpOr   = WithDataRegister<FORM, AluOp::Or>;
// The 68000 has no EOR into a register from memory, so its opcodes have 0x0100 set and the operand
// in the low field is the one that changes, even if it is a data register.
template <OpForm FORM> constexpr OpHandler Cpu_OpEor  = WithDataRegister<FORM, AluOp::Eor>;

template <OpForm FORM> constexpr OpHandler Cpu_OpAdda = WithAddressRegister<FORM, AluOp::Add>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSuba = WithAddressRegister<FORM, AluOp::Sub>;
template <OpForm FORM> constexpr OpHandler Cpu_OpCmpa = WithAddressRegister<FORM, AluOp::Cmp>;

template <OpForm FORM> constexpr OpHandler Cpu_OpAddi = WithImmediate<FORM, AluOp::Add>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSubi = WithImmediate<FORM, AluOp::Sub>;
template <OpForm FORM> constexpr OpHandler Cpu_OpCmpi = WithImmediate<FORM, AluOp::Cmp>;
template <OpForm FORM> constexpr OpHandler Cpu_OpAndi = WithImmediate<FORM, AluOp::And>;
template <OpForm FORM> constexpr OpHandler Cpu_OpOri  = WithImmediate<FORM, AluOp::Or>;
template <OpForm FORM> constexpr OpHandler Cpu_OpEori = WithImmediate<FORM, AluOp::Eor>;

template <OpForm FORM> constexpr OpHandler Cpu_OpAddq = WithQuickValue<FORM, AluOp::Add>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSubq = WithQuickValue<FORM, AluOp::Sub>;

template <OpForm FORM> constexpr OpHandler Cpu_OpAddx = WithExtend<FORM, AluOp::Addx>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSubx = WithExtend<FORM, AluOp::Subx>;
template <OpForm FORM> constexpr OpHandler Cpu_OpAbcd = WithExtend<FORM, AluOp::Abcd>;
template <OpForm FORM> constexpr OpHandler Cpu_OpSbcd = WithExtend<FORM, AluOp::Sbcd>;
// clang-format on
