// The dispatch of opcodes, and the tails in which the instruction handlers end: each settles the
// instruction's time and yields the next opcode.
#pragma once

#include <array>

#include "cpu/fetch.h"

constexpr size_t CPU_OPCODE_COUNT = 0x10000;
constexpr int32_t CPU_TRAP_CYCLES = 34;

inline constinit std::array<OpcodeHandler, CPU_OPCODE_COUNT> g_OpcodeHandlers{};

constexpr int32_t RoundUpToGrid(int32_t cycles) {
    return (cycles + CPU_BUS_GRID - 1) & -CPU_BUS_GRID;
}

inline void Cpu_ChargeRounded(int32_t nominal) {
    g_CpuCyclesLeft = (g_CpuCyclesLeft - nominal) & -CPU_BUS_GRID;
    g_CpuLastInstrCycles = nominal;
}

// The common tail: the whole time is charged after the accesses, and the slice falls back onto the bus grid.
inline Opcode Cpu_FinishRounded(int32_t nominal) {
    Cpu_ChargeRounded(nominal);
    return Cpu_PeekWord();
}

// For handlers that charge pieces which are on the grid already, the first of them before their accesses.
inline Opcode Cpu_FinishSplit(int32_t lastPiece, int32_t nominal) {
    Cpu_Charge(lastPiece);
    g_CpuLastInstrCycles = nominal;
    return Cpu_PeekWord();
}

inline void Cpu_SavePrefetch() {
    g_CpuPrefetchWord = static_cast<uint16_t>(Cpu_PeekWord());
}

// Like Cpu_FinishSplit, but the opcode saved by Cpu_SavePrefetch runs next, in this slice or the next one.
inline Opcode Cpu_FinishPrefetched(int32_t lastPiece, int32_t nominal) {
    Cpu_Charge(lastPiece);
    g_CpuLastInstrCycles = nominal;
    if (g_CpuCyclesLeft <= 0) [[unlikely]]
        g_CpuPrefetchPending = true;
    return g_CpuPrefetchWord;
}

// For an instruction that traps. The next instruction's address is stacked.
Opcode Cpu_FinishWithTrap(unsigned vector, int32_t nominal);

// For an opcode that may not run. Its own address is stacked.
Opcode Cpu_RefuseOpcode(CpuVector vector);

inline Opcode Cpu_PrivilegeViolation() {
    return Cpu_RefuseOpcode(VEC_PRIVILEGE);
}

// For an instruction that has written SR and charged its time: the new mask and T bit take effect at once.
Opcode Cpu_RecheckInterrupts();

// Leaves Cpu_Execute with the running instruction's address as the result and as the PC.
[[noreturn]] void Cpu_ExitWithPc();
