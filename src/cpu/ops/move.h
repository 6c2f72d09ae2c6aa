// The instructions that move one value: MOVE, MOVEA, MOVEQ, LEA, PEA and EXG.
#pragma once

#include "cpu/op_form.h"

constexpr int32_t MOVE_BASE_CYCLES = 4;

// MOVE charges a piece before each access, so that a chip sees the access at its true cycle. It also fetches
// the next opcode before it writes, as the processor does: code that overwrites the instruction right behind
// itself still runs the old one.
template <OpForm FORM, typename T>
Opcode MoveOperand(Opcode opcode) {
    constexpr int32_t SOURCE_TIME = EA_CYCLES<T>[FORM.mode];
    // The decrement of a destination is hidden behind the read.
    constexpr int32_t DESTINATION_TIME =
        EA_CYCLES<T>[FORM.destination == EaMode::PreDecrement ? EaMode::Indirect : FORM.destination];
    // A long is timed by its first word.
    constexpr int32_t SECOND_WORD = IS_LONG<T> ? CPU_BUS_GRID : 0;

    Cpu_Charge(RoundUpToGrid(SOURCE_TIME) - SECOND_WORD);
    const T value = Cpu_ReadSource<T, FORM>(opcode);
    Cpu_Charge(RoundUpToGrid(DESTINATION_TIME));
    const EaOperand<T, FORM.destination> destination(HighRegister(opcode));
    Cpu_SavePrefetch();
    destination.Write(value);
    destination.Release();
    Cpu_SetFlags(value);
    return Cpu_FinishPrefetched(MOVE_BASE_CYCLES + SECOND_WORD,
                                MOVE_BASE_CYCLES + SOURCE_TIME + DESTINATION_TIME);
}

template <OpForm FORM, typename T>
Opcode MoveToAddressRegister(Opcode opcode) {
    const uint32_t value = SignExtend(Cpu_ReadSource<T, FORM>(opcode));
    g_CpuAddrRegs[HighRegister(opcode)] = value;
    return Cpu_FinishRounded(MOVE_BASE_CYCLES + EA_CYCLES<T>[FORM.mode]);
}

// clang-format off
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpMoveB  = MoveOperand<FORM, uint8_t>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpMoveW  = MoveOperand<FORM, uint16_t>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpMoveL  = MoveOperand<FORM, uint32_t>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpMoveaW = MoveToAddressRegister<FORM, uint16_t>;
template <OpForm FORM> constexpr OpcodeHandler Cpu_OpMoveaL = MoveToAddressRegister<FORM, uint32_t>;
// clang-format on

inline Opcode Cpu_OpMoveq(Opcode opcode) {
    g_CpuDataRegs[HighRegister(opcode)] = Cpu_SetFlags(SignExtend<uint8_t>(opcode));
    return Cpu_FinishRounded(MOVE_BASE_CYCLES);
}

template <OpForm FORM>
Opcode Cpu_OpLea(Opcode opcode) {
    // The manual has 12 for d8(An,Xn).
    constexpr CyclesByMode CYCLES{{0, 0, 4, 0, 0, 8, 16, 8, 12, 8, 12, 0}};
    const uint32_t address = Cpu_ControlAddress<FORM>(opcode);
    g_CpuAddrRegs[HighRegister(opcode)] = address;
    return Cpu_FinishRounded(CYCLES[FORM.mode]);
}

template <OpForm FORM>
Opcode Cpu_OpPea(Opcode opcode) {
    constexpr CyclesByMode CYCLES{{0, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20, 0}};
    Cpu_PushLong(Cpu_ControlAddress<FORM>(opcode));
    return Cpu_FinishRounded(CYCLES[FORM.mode]);
}

// Dx,Dy or Ax,Ay or Dx,Ay
template <OpForm FORM>
Opcode Cpu_OpExg(Opcode opcode) {
    constexpr int32_t CYCLES = 6;
    constexpr uint16_t Y_IS_ADDRESS = 0x0008;
    constexpr uint16_t MIXED_BANKS = 0x0080;
    const auto yBank = FORM.Has(Y_IS_ADDRESS) ? g_CpuAddrRegs : g_CpuDataRegs;
    const auto xBank = FORM.Has(MIXED_BANKS) ? g_CpuDataRegs : yBank;
    std::swap(xBank[HighRegister(opcode)], yBank[LowRegister(opcode)]);
    return Cpu_FinishRounded(CYCLES);
}
