// The shifts and rotates. The chip moves one place at a time, up to 63; 64-bit arithmetic gives the same
// result and flags in one go.
#pragma once

#include "cpu/op_form.h"

// A handler takes its count from the opcode, from a register or, for memory, as 1, and Shift_Apply
// sends the operand through one of four helpers chosen at compile time. Each helper serves both a
// left and a right form or an arithmetic and a logical one, and sets the flags along with the
// result. X follows the carry in shifts, takes part in the ring of ROXL and ROXR, and stays
// untouched by ROL and ROR.
enum class ShiftOp { Asl, Asr, Lsl, Lsr, Rol, Ror, Roxl, Roxr };

template <bool ARITHMETIC, typename T>
T Shift_Left(T value, unsigned count) {
    // The count must stay below 64 for the shift to be defined. The bit just above T is then the
    // last one out: the byte 0x81 shifted by 1 gives 0x102, so the carry is 1 and the result 0x02.
    const uint64_t shifted = uint64_t{value} << count;
    // The sign has changed on the way if shifting back does not restore the value.
    const int64_t atTop = AsSigned(uint64_t{value} << (BITS_OF<uint64_t> - BITS_OF<T>));
    // The value sits at the top of 64 bits so that its sign bit is theirs. The byte 0x40 shifted
    // by 1 comes back as 0xC0, so V is set.
    const bool overflow = ARITHMETIC && (atTop << count) >> count != atTop;
    const bool carry = shifted >> BITS_OF<T> & 1;
    // A count of 0 clears C but must leave X alone.
    if (count) g_CpuXFlag = carry;
    return Cpu_SetFlags(static_cast<T>(shifted), overflow, carry);
}

template <bool ARITHMETIC, typename T>
T Shift_Right(T value, unsigned count) {
    // The widening decides what moves in from above: copies of the sign for ASR, zeros for LSR.
    const int64_t wide = ARITHMETIC ? int64_t{AsSigned(value)} : int64_t{value};
    // A spare place below the value catches the last bit out.
    const int64_t shifted = (wide << 1) >> count;
    // The byte 5 shifted by 1 becomes 10, then 5: the spare bit gives a carry of 1, and the rest
    // gives 2. With a count of 0 the spare bit is still 0.
    const bool carry = shifted & 1;
    if (count) g_CpuXFlag = carry;
    return Cpu_SetFlags(static_cast<T>(shifted >> 1), false, carry);
}

template <bool LEFT, typename T>
T Shift_Rotate(T value, unsigned count) {
    const T result = LEFT ? std::rotl(value, count) : std::rotr(value, count);
    // The last bit out has come in at the other end, so it is read from the result. This also
    // holds for a full turn, such as 8 on a byte; only a count of 0 clears C.
    const bool lastOut = LEFT ? result & 1 : AsSigned(result) < 0;
    return Cpu_SetFlags(result, false, count && lastOut);
}

template <bool LEFT, typename T>
T Shift_RotateThroughX(T value, unsigned count) {
    constexpr unsigned RING_BITS = BITS_OF<T> + 1;
    // X and the value form a ring of one bit more than T, and turning right by k equals turning
    // left by RING_BITS - k. A byte turned right by 1 is turned left by 8 of 9 places.
    const unsigned places = LEFT ? count % RING_BITS : RING_BITS - count % RING_BITS;
    const uint64_t ring = uint64_t{g_CpuXFlag} << BITS_OF<T> | value;
    const uint64_t rotated = ring << places | ring >> (RING_BITS - places);
    // X sits just above the value. A count of 0 leaves it unchanged, yet C still becomes a copy of
    // it.
    g_CpuXFlag = rotated >> BITS_OF<T> & 1;
    return Cpu_SetFlags(static_cast<T>(rotated), false, g_CpuXFlag);
}

template <ShiftOp OP, EaMode MODE, typename T>
void Shift_Apply(CpuCore& cpu, RegField reg, unsigned count) {
    Cpu_ModifyOperand<T, MODE>(cpu, reg, [count](T value) {
        using enum ShiftOp;
        if constexpr (OP == Asl || OP == Lsl) return Shift_Left<OP == Asl>(value, count);
        if constexpr (OP == Asr || OP == Lsr) return Shift_Right<OP == Asr>(value, count);
        if constexpr (OP == Rol || OP == Ror) return Shift_Rotate<OP == Rol>(value, count);
        if constexpr (OP == Roxl || OP == Roxr) return Shift_RotateThroughX<OP == Roxl>(value, count);
    });
}

template <OpForm FORM, ShiftOp OP>
void ShiftOrRotate(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    constexpr int32_t BASE_CYCLES = InstructionTimes{.toRegister = {6, 8}, .toMemory = {8}}.For<T>(FORM.mode);
    constexpr int32_t STEP_CYCLES = 2;
    constexpr uint16_t COUNT_IN_REGISTER = 0x0020;
    constexpr uint32_t COUNT_MODULUS = 64;

    if constexpr (FORM.mode != EaMode::DataReg) {
        Shift_Apply<OP, FORM.mode, T>(cpu, RegField::Low, 1);
        Cpu_FinishRounded(cpu, BASE_CYCLES);
    } else if constexpr (FORM.Has(COUNT_IN_REGISTER)) {
        // The count is read before the operand changes, since both fields may name the same
        // register. A count of 65 shifts by 1.
        const uint32_t count = cpu.DataReg(RegField::High) % COUNT_MODULUS;
        Shift_Apply<OP, FORM.mode, T>(cpu, RegField::Low, count);
        // A count from a register is charged as extra time and kept out of the nominal time,
        // unlike the count in the opcode below.
        Cpu_Charge(cpu, STEP_CYCLES * count);
        Cpu_FinishRounded(cpu, BASE_CYCLES);
    } else {
        Shift_Apply<OP, FORM.mode, T>(cpu, RegField::Low, cpu.QuickValue());
        Cpu_FinishRounded(cpu, BASE_CYCLES + STEP_CYCLES * cpu.QuickValue());
    }
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpAsl  = ShiftOrRotate<FORM, ShiftOp::Asl>;
template <OpForm FORM> constexpr OpHandler Cpu_OpAsr  = ShiftOrRotate<FORM, ShiftOp::Asr>;
template <OpForm FORM> constexpr OpHandler Cpu_OpLsl  = ShiftOrRotate<FORM, ShiftOp::Lsl>;
template <OpForm FORM> constexpr OpHandler Cpu_OpLsr  = ShiftOrRotate<FORM, ShiftOp::Lsr>;
template <OpForm FORM> constexpr OpHandler Cpu_OpRol  = ShiftOrRotate<FORM, ShiftOp::Rol>;
template <OpForm FORM> constexpr OpHandler Cpu_OpRor  = ShiftOrRotate<FORM, ShiftOp::Ror>;
template <OpForm FORM> constexpr OpHandler Cpu_OpRoxl = ShiftOrRotate<FORM, ShiftOp::Roxl>;
template <OpForm FORM> constexpr OpHandler Cpu_OpRoxr = ShiftOrRotate<FORM, ShiftOp::Roxr>;
// clang-format on
