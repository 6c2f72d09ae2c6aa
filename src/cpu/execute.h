// The dispatch of opcodes, and the tails in which the instruction handlers settle their time.
#pragma once

#include <array>

#include "cpu/exceptions.h"
#include "cpu/fetch.h"

constexpr size_t CPU_OPCODE_COUNT = 0x10000;
constexpr int32_t CPU_TRAP_CYCLES = 34;

// A handler runs one instruction, whose opcode word has been consumed.
using OpHandler = void (*)(CpuCore&);

// A handler as the dispatch calls it: the core goes in and comes back in host registers.
struct CpuProgress {
    InstrPtr nextWord;
    int64_t cyclesLeft;
};
using OpcodeEntry = CpuProgress (*)(InstrPtr nextWord, Opcode opcode, int64_t cyclesLeft);

// Flattened, because left to itself the compiler stops inlining long before the last handler.
template <OpHandler HANDLER>
[[gnu::flatten]] CpuProgress Cpu_Enter(InstrPtr nextWord, Opcode opcode, int64_t cyclesLeft) {
    CpuCore cpu{nextWord, cyclesLeft, opcode};
    HANDLER(cpu);
    return {cpu.nextWord, cpu.cyclesLeft};
}

inline constinit std::array<OpcodeEntry, CPU_OPCODE_COUNT> g_OpcodeHandlers{};

constexpr int32_t RoundUpToGrid(int32_t cycles) {
    return (cycles + CPU_BUS_GRID - 1) & -CPU_BUS_GRID;
}

// The common tail: the whole time is charged after the accesses, and the slice falls back onto the bus grid.
inline void Cpu_FinishRounded(CpuCore& cpu, int32_t nominal) {
    cpu.cyclesLeft = (cpu.cyclesLeft - nominal) & -CPU_BUS_GRID;
    g_CpuLastInstrCycles = nominal;
}

// For handlers that charge pieces which are on the grid already, the first of them before their accesses.
inline void Cpu_FinishSplit(CpuCore& cpu, int32_t lastPiece, int32_t nominal) {
    Cpu_Charge(cpu, lastPiece);
    g_CpuLastInstrCycles = nominal;
}

inline void Cpu_SavePrefetch(const CpuCore& cpu) {
    g_CpuPrefetchWord = Cpu_PeekWord(cpu);
}

// Makes the saved opcode the next to run. The dispatch looks for it only after a pause.
inline void Cpu_UsePrefetch(CpuCore& cpu) {
    g_CpuPrefetchPending = true;
    Cpu_ParkCycles(cpu);
}

// Whether a write may have changed the saved opcode in memory. A copy of the region's end would not show it.
inline bool Cpu_IsPrefetchStale(const CpuCore& cpu) {
    return g_CpuPrefetchWord != Cpu_PeekWord(cpu) || cpu.nextWord >= g_CpuFetchLimit;
}

// For an instruction that traps. The next instruction's address is stacked.
inline void Cpu_FinishWithTrap(CpuCore& cpu, unsigned vector, int32_t nominal) {
    Cpu_Jump(cpu, Cpu_OutOfLine(cpu, Cpu_Exception, vector));
    Cpu_FinishRounded(cpu, nominal);
}

// For an opcode that may not run. Its own address is stacked.
inline void Cpu_RefuseOpcode(CpuCore& cpu, CpuVector vector) {
    Cpu_UnreadOpcode(cpu);
    Cpu_FinishWithTrap(cpu, vector, CPU_TRAP_CYCLES);
}

inline void Cpu_PrivilegeViolation(CpuCore& cpu) {
    Cpu_RefuseOpcode(cpu, VEC_PRIVILEGE);
}

// For an instruction that has written SR and charged its time: the new mask and T bit take effect at once.
void Cpu_RecheckInterrupts();

// Leaves Cpu_Execute with the running instruction's address as the result and as the PC.
[[noreturn]] void Cpu_ExitWithPc();
