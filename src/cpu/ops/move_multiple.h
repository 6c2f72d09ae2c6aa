// The moves that make a run of accesses: MOVEM for a list of registers, and MOVEP for the chips that sit on
// one half of the data bus.
#pragma once

#include "cpu/op_form.h"

// Each register is charged as it is moved; only the base counts as the nominal time.
template <typename T>
constexpr int32_t MOVEM_REGISTER_CYCLES = IS_LONG<T> ? 8 : 4;

// Bit 0 of the list stands for D0 and bit 15 for A7, except with -(An), where the order is reversed.
template <OpForm FORM>
void Cpu_OpMovemToMem(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    constexpr CyclesByMode BASE_CYCLES{{0, 0, 8, 0, 8, 12, 14, 12, 16, 0, 0, 0}};
    uint32_t list = Cpu_Fetch<uint16_t>(cpu);

    if constexpr (FORM.mode == EaMode::PreDecrement) {
        uint32_t address = cpu.AddrReg(RegField::Low);
        for (; list; list &= list - 1) {
            address -= sizeof(T);
            Cpu_Charge(cpu, MOVEM_REGISTER_CYCLES<T>);
            Cpu_Write<T>(cpu, address, g_CpuRegisters.rbegin()[std::countr_zero(list)]);
        }
        cpu.AddrReg(RegField::Low) = address;
    } else {
        for (uint32_t address = Cpu_ControlAddress<FORM>(cpu); list; list &= list - 1) {
            Cpu_Write<T>(cpu, address, g_CpuRegisters[std::countr_zero(list)]);
            Cpu_Charge(cpu, MOVEM_REGISTER_CYCLES<T>);
            address += sizeof(T);
        }
    }
    Cpu_FinishRounded(cpu, BASE_CYCLES[FORM.mode]);
}

// Words are sign-extended, into data registers too.
template <OpForm FORM>
void Cpu_OpMovemToReg(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    constexpr CyclesByMode BASE_CYCLES{{0, 0, 12, 12, 0, 16, 18, 16, 20, 16, 18, 0}};
    uint32_t list = Cpu_Fetch<uint16_t>(cpu);
    uint32_t address = Cpu_ControlAddress<FORM>(cpu);
    for (; list; list &= list - 1) {
        g_CpuRegisters[std::countr_zero(list)] = SignExtend(Cpu_Read<T>(cpu, address));
        Cpu_Charge(cpu, MOVEM_REGISTER_CYCLES<T>);
        address += sizeof(T);
    }
    if constexpr (FORM.mode == EaMode::PostIncrement) cpu.AddrReg(RegField::Low) = address;
    Cpu_FinishRounded(cpu, BASE_CYCLES[FORM.mode]);
}

// Moves a data register's bytes, the most significant first, to or from every second address.
template <OpForm FORM>
void Cpu_OpMovep(CpuCore& cpu) {
    using T = OperandOf<FORM.size>;
    constexpr int32_t CYCLES = IS_LONG<T> ? 24 : 16;
    constexpr uint16_t TO_MEMORY = 0x0080;
    uint32_t address = Cpu_EffectiveAddress<T, EaMode::Displaced>(cpu, RegField::Low);
    uint32_t& reg = cpu.DataReg(RegField::High);

    T value = FORM.Has(TO_MEMORY) ? static_cast<T>(reg) : 0;
    for (int shift = BITS_OF<T> - CHAR_BIT; shift >= 0; shift -= CHAR_BIT, address += CPU_WORD_BYTES) {
        if constexpr (FORM.Has(TO_MEMORY)) {
            Cpu_Write<uint8_t>(cpu, address, value >> shift);
        } else {
            value |= T{Cpu_Read<uint8_t>(cpu, address)} << shift;
        }
    }
    if constexpr (!FORM.Has(TO_MEMORY)) StoreHost(&reg, value);
    Cpu_FinishRounded(cpu, CYCLES);
}
