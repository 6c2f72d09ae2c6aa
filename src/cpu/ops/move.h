// The instructions that move one value: MOVE, MOVEA, MOVEQ, LEA, PEA and EXG.
#pragma once

#include "cpu/op_form.h"

constexpr int32_t MOVE_BASE_CYCLES = 4;

// MOVE charges a piece before each access, so that a chip sees the access at its true cycle. It also fetches
// the next opcode before it writes, as the processor does: code that overwrites the instruction right behind
// itself still runs the old one.
template <OpForm FORM, typename T>
void MoveOperand(CpuCore& cpu) {
    constexpr bool TO_MEMORY = FORM.destination != EaMode::DataReg;
    constexpr int32_t SOURCE_TIME = EA_CYCLES<T>[FORM.mode];
    // The decrement of a destination is hidden behind the read.
    constexpr int32_t DESTINATION_TIME =
        EA_CYCLES<T>[FORM.destination == EaMode::PreDecrement ? EaMode::Indirect : FORM.destination];
    // A long is timed by its first word.
    constexpr int32_t SECOND_WORD = IS_LONG<T> ? CPU_BUS_GRID : 0;

    Cpu_Charge(cpu, RoundUpToGrid(SOURCE_TIME) - SECOND_WORD);
    const T value = Cpu_ReadSource<T, FORM>(cpu);
    Cpu_Charge(cpu, RoundUpToGrid(DESTINATION_TIME));
    const EaOperand<T, FORM.destination> destination(cpu, RegField::High);
    if constexpr (TO_MEMORY) Cpu_SavePrefetch(cpu);
    Cpu_SetFlags(destination.Write(value));
    destination.Release();
    Cpu_FinishSplit(cpu, MOVE_BASE_CYCLES + SECOND_WORD, MOVE_BASE_CYCLES + SOURCE_TIME + DESTINATION_TIME);

    // The prefetch shows only if this write has changed the opcode, or if the machine may between two slices.
    if (cpu.cyclesLeft <= 0 || (TO_MEMORY && Cpu_IsPrefetchStale(cpu))) [[unlikely]] {
        if constexpr (!TO_MEMORY) Cpu_SavePrefetch(cpu);
        Cpu_UsePrefetch(cpu);
    }
}

template <OpForm FORM, typename T>
void MoveToAddressRegister(CpuCore& cpu) {
    const uint32_t value = SignExtend(Cpu_ReadSource<T, FORM>(cpu));
    cpu.AddrReg(RegField::High) = value;
    Cpu_FinishRounded(cpu, MOVE_BASE_CYCLES + EA_CYCLES<T>[FORM.mode]);
}

// clang-format off
template <OpForm FORM> constexpr OpHandler Cpu_OpMoveB  = MoveOperand<FORM, uint8_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpMoveW  = MoveOperand<FORM, uint16_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpMoveL  = MoveOperand<FORM, uint32_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpMoveaW = MoveToAddressRegister<FORM, uint16_t>;
template <OpForm FORM> constexpr OpHandler Cpu_OpMoveaL = MoveToAddressRegister<FORM, uint32_t>;
// clang-format on

inline void Cpu_OpMoveq(CpuCore& cpu) {
    cpu.DataReg(RegField::High) = Cpu_SetFlags(SignExtend<uint8_t>(cpu.opcode));
    Cpu_FinishRounded(cpu, MOVE_BASE_CYCLES);
}

template <OpForm FORM>
void Cpu_OpLea(CpuCore& cpu) {
    // The manual has 12 for d8(An,Xn).
    constexpr CyclesByMode CYCLES{{0, 0, 4, 0, 0, 8, 16, 8, 12, 8, 12, 0}};
    const uint32_t address = Cpu_ControlAddress<FORM>(cpu);
    cpu.AddrReg(RegField::High) = address;
    Cpu_FinishRounded(cpu, CYCLES[FORM.mode]);
}

template <OpForm FORM>
void Cpu_OpPea(CpuCore& cpu) {
    constexpr CyclesByMode CYCLES{{0, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20, 0}};
    Cpu_PushLong(cpu, Cpu_ControlAddress<FORM>(cpu));
    Cpu_FinishRounded(cpu, CYCLES[FORM.mode]);
}

// Dx,Dy or Ax,Ay or Dx,Ay
template <OpForm FORM>
void Cpu_OpExg(CpuCore& cpu) {
    constexpr int32_t CYCLES = 6;
    constexpr uint16_t Y_IS_ADDRESS = 0x0008;
    constexpr uint16_t MIXED_BANKS = 0x0080;
    const auto yBank = FORM.Has(Y_IS_ADDRESS) ? g_CpuAddrRegs : g_CpuDataRegs;
    const auto xBank = FORM.Has(MIXED_BANKS) ? g_CpuDataRegs : yBank;
    std::swap(xBank[cpu.Field(RegField::High)], yBank[cpu.Field(RegField::Low)]);
    Cpu_FinishRounded(cpu, CYCLES);
}
