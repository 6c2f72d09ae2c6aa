// The status register with its two processor modes, and exception processing: traps, interrupts, bus and
// address errors.
#pragma once

#include "cpu/interpreter.h"

// The bits of SR's high byte that exist: T, S and the interrupt mask.
constexpr uint8_t CPU_SR_KEEP_MASK = 0xA7;
constexpr uint16_t CPU_SR_SYSTEM_BITS = CPU_SR_KEEP_MASK << CHAR_BIT;

inline bool Cpu_IsSupervisor() {
    return g_CpuSr & CPU_SR_SUPERVISOR;
}

inline uint16_t Cpu_ReadSr() {
    return (g_CpuSr & CPU_SR_SYSTEM_BITS) | Cpu_PackCcr();
}

// A change of the S bit exchanges the stack pointers and the region lists.
void Cpu_WriteSr(uint16_t value);

// Stacks the PC and SR, and returns the handler's address. The caller jumps there and charges the time.
uint32_t Cpu_Exception(unsigned vector);

// Enters the handler of a bus or address error. A second fault on the way halts the processor.
void Cpu_Group0Exception(const CpuFault& fault);

// Halted by STOP the processor only waits; halted with an odd PC it is dead until the next reset.
inline bool Cpu_IsDead() {
    return (g_CpuIrqState & CPU_IRQ_HALTED) && IsOdd(g_CpuPc);
}

// Level 7 cannot be masked.
inline bool Cpu_IsInterruptDue() {
    static constexpr std::array<uint8_t, CPU_HIGHEST_LEVEL + 1> LEVELS_ABOVE = {0xFE, 0xFC, 0xF8, 0xF0,
                                                                                0xE0, 0xC0, 0x80, 0x80};
    return g_CpuIrqState & LEVELS_ABOVE[(g_CpuSr & CPU_SR_INTERRUPT_MASK) >> CPU_SR_INTERRUPT_SHIFT];
}

// Enters the handler of the highest pending level, which must be due.
void Cpu_DispatchInterrupt();
