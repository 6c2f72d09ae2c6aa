// The Motorola 68000, as the machine around it drives it: slices of cycles, reset, interrupts, and the
// debugger's view of memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cpu/context.h"

// What Cpu_Execute returns. Any other value is the 24-bit address of a RESET that found no callback.
constexpr uint32_t CPU_EXEC_DONE = 0x80000000;
constexpr uint32_t CPU_EXEC_FETCH_FAULT = 0x80000001;  // The PC lies in no fetch region.
constexpr uint32_t CPU_EXEC_HALTED = 0xFFFFFFFF;       // Only Cpu_Reset helps.

// The ST gives the processor the bus every fourth cycle, so instruction times round up to this.
constexpr int32_t CPU_BUS_GRID = 4;

// What Cpu_Reset returns.
constexpr int CPU_RESET_DONE = 0;
constexpr int CPU_RESET_ODD_PC = -1;
constexpr int CPU_RESET_REFUSED = 1;

// What Cpu_RequestInterrupt takes in place of a vector number, and what it returns.
constexpr int CPU_AUTOVECTOR = -1;
constexpr int CPU_SPURIOUS_VECTOR = -2;
constexpr int CPU_IRQ_ACCEPTED = 0;
constexpr int CPU_IRQ_ALREADY_PENDING = 1;
constexpr int CPU_IRQ_BAD_ARGUMENT = 2;

// What a debug access to an address in no region returns.
constexpr uint32_t CPU_DEBUG_UNMAPPED = 0xFFFFFFFF;

// ---- Between slices ----

// Call this before the first slice. It returns 0.
int Cpu_BuildOpcodeTable();

// Loads the SSP and the PC from the fetch region at address 0.
int Cpu_Reset();

// Runs until `cycles` are used up, but at least one instruction, and adds what it used to g_CpuCycleCounter.
uint32_t Cpu_Execute(int32_t cycles);

// Enters the handler of the highest interrupt that is due, if any, and runs none of it.
void Cpu_TakeInterruptNow();

// The core remembers the regions it uses most. Call this after patching a list; a reset implies it.
inline void Cpu_RegionsChanged() {
    g_CpuRegionsKnown = false;
}

// Moves the PC and drops the opcode that was prefetched at the old one.
inline void Cpu_SetPc(uint32_t pc) {
    g_CpuPc = pc;
    g_CpuPrefetchPending = false;
}

// These go through the supervisor's lists, and leave neither wait cycles nor a bus error behind.
uint32_t Cpu_DebugReadWord(uint32_t address);
uint32_t Cpu_DebugWriteByte(uint32_t address, uint32_t value);

size_t Cpu_GetContextSize();
int Cpu_SaveContext(void* buffer);
int Cpu_LoadContext(const void* buffer);

// ---- From an I/O handler or the RESET callback ----

// Ends the slice after the current instruction; only the cycles used are counted.
void Cpu_EndSlice();

// The access in progress, read or write, takes a bus error when the handler returns.
void Cpu_RequestBusError();

// Whether the previous data access was made at the same position in the instruction stream as this one.
inline bool Cpu_IsRepeatedAccess() {
    return g_CpuLastAccessPc == g_CpuSavedInstrPtr;
}

// ---- At any time ----

// Marks a level (1-7) pending. This wakes the processor from STOP even when the level is masked.
int Cpu_RequestInterrupt(int level, int vector);

// Inside a slice, the address just past the instruction words consumed so far.
uint32_t Cpu_GetPc();

// g_CpuCycleCounter plus what the running slice has used. Cpu_TakeCycleCount also restarts it at 0.
int32_t Cpu_GetCycleTime();
int32_t Cpu_TakeCycleCount();
int32_t Cpu_ReadCycles(int take);
