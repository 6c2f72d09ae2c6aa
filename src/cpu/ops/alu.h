// The arithmetic and logic unit: each two-operand operation with its condition codes.
#pragma once

#include "cpu/effective_address.h"

enum class AluOp { Add, Sub, Cmp, And, Or, Eor, Addx, Subx, Abcd, Sbcd };

// C is the unsigned result's overflow and V the signed one's.
template <typename T>
T Alu_Add(T destination, T source) {
    T sum;
    std::make_signed_t<T> signedSum;
    const bool carry = __builtin_add_overflow(destination, source, &sum);
    const bool overflow = __builtin_add_overflow(AsSigned(destination), AsSigned(source), &signedSum);
    g_CpuXFlag = carry;
    return Cpu_SetFlags(sum, overflow, carry);
}

template <typename T>
T Alu_Compare(T destination, T source) {
    T difference;
    std::make_signed_t<T> signedDifference;
    const bool borrow = __builtin_sub_overflow(destination, source, &difference);
    const bool overflow = __builtin_sub_overflow(AsSigned(destination), AsSigned(source), &signedDifference);
    return Cpu_SetFlags(difference, overflow, borrow);
}

template <typename T>
T Alu_Subtract(T destination, T source) {
    const T difference = Alu_Compare(destination, source);
    g_CpuXFlag = g_CpuFlagsNzc.carry;
    return difference;
}

// The operations that take X in work on one part of a longer number, so they never set Z: it stays set only
// if every part is zero.
template <typename T>
T Alu_SetChainFlags(T result, bool overflow, bool carry) {
    const bool wasZero = g_CpuFlagsNzc.Zero();
    Cpu_SetFlags(result, overflow, carry);
    if (!wasZero) g_CpuFlagsNzc.SetZero(false);
    g_CpuXFlag = carry;
    return result;
}

// SIGN is 1 to add and -1 to subtract. A flag is set when the true result does not fit.
template <int SIGN, typename T>
T Alu_Extended(T destination, T source) {
    const int64_t asUnsigned = destination + SIGN * (int64_t{source} + g_CpuXFlag);
    const int64_t asSigned = AsSigned(destination) + SIGN * (int64_t{AsSigned(source)} + g_CpuXFlag);
    const auto result = static_cast<T>(asUnsigned);
    return Alu_SetChainFlags(result, asSigned != AsSigned(result), asUnsigned != result);
}

// Packed decimal: the binary result, with each digit that left the range 0-9 corrected by 6. The manual
// leaves V undefined; Vexil clears it.
template <int SIGN>
uint8_t Alu_Decimal(uint8_t destination, uint8_t source) {
    constexpr int LOW_DIGIT = 0x0F;
    constexpr int MAX_DIGIT = 0x09;
    constexpr int MAX_BYTE = 0x99;
    constexpr int LOW_CORRECTION = 0x06;
    constexpr int HIGH_CORRECTION = 0x60;
    const auto exceeds = [](int value, int max) { return value < 0 || value > max; };

    const int binary = destination + SIGN * (source + g_CpuXFlag);
    const int lowDigit = (destination & LOW_DIGIT) + SIGN * ((source & LOW_DIGIT) + g_CpuXFlag);
    int result = binary;
    if (exceeds(lowDigit, MAX_DIGIT)) result += SIGN * LOW_CORRECTION;
    // With digits above 9, the low correction alone can borrow.
    const bool carry = exceeds(binary, MAX_BYTE) || result < 0;
    if (exceeds(binary, MAX_BYTE)) result += SIGN * HIGH_CORRECTION;
    return Alu_SetChainFlags(static_cast<uint8_t>(result), false, carry);
}

// Leaves the condition codes alone.
template <AluOp OP, typename T>
T Alu_Logic(T destination, T source) {
    static_assert(OP == AluOp::And || OP == AluOp::Or || OP == AluOp::Eor);
    if constexpr (OP == AluOp::And) return destination & source;
    if constexpr (OP == AluOp::Or) return destination | source;
    return destination ^ source;
}

template <AluOp OP, typename T>
T Alu_Compute(T destination, T source) {
    using enum AluOp;
    if constexpr (OP == Add) return Alu_Add(destination, source);
    if constexpr (OP == Sub) return Alu_Subtract(destination, source);
    if constexpr (OP == Cmp) return Alu_Compare(destination, source);
    if constexpr (OP == Addx) return Alu_Extended<+1>(destination, source);
    if constexpr (OP == Subx) return Alu_Extended<-1>(destination, source);
    if constexpr (OP == Abcd) return Alu_Decimal<+1>(destination, source);
    if constexpr (OP == Sbcd) return Alu_Decimal<-1>(destination, source);
    if constexpr (OP == And || OP == Or || OP == Eor) return Cpu_SetFlags(Alu_Logic<OP>(destination, source));
}

// Combines the operand that MODE and `reg` name with `source`. A comparison writes nothing back.
template <AluOp OP, EaMode MODE, typename T>
void Alu_Apply(CpuCore& cpu, RegField reg, T source) {
    if constexpr (OP == AluOp::Cmp) {
        Alu_Compute<OP>(Cpu_ReadOperand<T, MODE>(cpu, reg), source);
    } else {
        Cpu_ModifyOperand<T, MODE>(cpu, reg,
                                   [source](T destination) { return Alu_Compute<OP>(destination, source); });
    }
}
