// The one 68000: its registers, its memory map, its interrupt lines and the books of the running slice.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cpu/regions.h"

constexpr uint16_t CPU_SR_CARRY = 0x0001;
constexpr uint16_t CPU_SR_OVERFLOW = 0x0002;
constexpr uint16_t CPU_SR_ZERO = 0x0004;
constexpr uint16_t CPU_SR_NEGATIVE = 0x0008;
constexpr uint16_t CPU_SR_EXTEND = 0x0010;
constexpr uint16_t CPU_SR_INTERRUPT_MASK = 0x0700;
constexpr uint16_t CPU_SR_SUPERVISOR = 0x2000;
constexpr uint16_t CPU_SR_TRACE = 0x8000;
constexpr int CPU_SR_INTERRUPT_SHIFT = 8;

constexpr int CPU_REGISTERS_PER_BANK = 8;
constexpr int CPU_STACK_REGISTER = 7;
constexpr int CPU_HIGHEST_LEVEL = 7;

// In g_CpuIrqState, whose bits 1-7 are the pending levels.
constexpr uint8_t CPU_IRQ_HALTED = 0x01;

// In g_CpuRunState.
constexpr uint8_t CPU_RUN_EXECUTING = 0x01;
constexpr uint8_t CPU_RUN_FETCH_FAULT = 0x02;

// A position in the instruction stream: the PC plus the fetch offset, which makes it a host address.
using InstrPtr = uintptr_t;

// The part of the context that Cpu_SaveContext copies. It holds host pointers, so it lasts for one run only.
struct CpuSnapshot {
    CpuRegionLists currentLists;
    CpuRegionLists supervisorLists;
    CpuRegionLists userLists;
    void (*resetCallback)() = nullptr;
    std::array<uint32_t, 2 * CPU_REGISTERS_PER_BANK> registers{};  // D0-D7, then A0-A7.
    uint32_t inactiveSp = 0;   // The USP in supervisor mode, the SSP in user mode.
    uint32_t pc = 0;           // Stale while a slice runs.
    int32_t cycleCounter = 0;  // Grows when a slice ends; the scheduler rebases it.
    uint8_t irqState = 0;
    std::array<uint8_t, CPU_HIGHEST_LEVEL> irqVectors{};  // For levels 1-7.
    uint16_t sr = 0;                                      // The low byte is stale while a slice runs.
};

struct CpuContext : CpuSnapshot {
    int32_t lastInstrCycles = 0;  // The last instruction's nominal time, whatever it was charged.
    InstrPtr lastAccessPc = 0;    // Where the instruction stream stood when the last data access ended.
    int32_t sliceBudget = 0;      // 0 between slices.
    int32_t parkedCycles = 0;     // Set aside to make the slice pause after the current instruction.
    uint32_t fetchLow = 0;        // The current fetch region, with the PC's upper byte.
    uint32_t fetchHigh = 0;
    bool regionsKnown = false;  // Whether that region and the RAM windows still match the lists.
    bool xFlag = false;
    uint8_t runState = 0;
    bool tracePending = false;
    bool busErrorRequest = false;

    // The interpreter's state while an I/O handler or the RESET callback runs. A handler charges wait cycles
    // by lowering savedCycles, which is -1 between slices.
    int32_t savedCycles = -1;
    uintptr_t savedFetchOffset = 0;
    InstrPtr savedInstrPtr = 0;

    uint32_t accessAddress = 0;             // All 32 bits of the address whose list is being walked.
    const MemRegion* writeMatch = nullptr;  // The last entry that the write in progress has matched.

    // The opcode that a MOVE fetched before its write. It belongs to `pc`: see Cpu_SetPc.
    uint16_t prefetchWord = 0;
    bool prefetchPending = false;
};

inline constinit CpuContext g_CpuContext;

inline constexpr std::span g_CpuDataRegs = std::span(g_CpuContext.registers).first<CPU_REGISTERS_PER_BANK>();
inline constexpr std::span g_CpuAddrRegs = std::span(g_CpuContext.registers).last<CPU_REGISTERS_PER_BANK>();
inline constexpr auto& g_CpuCurrentLists = g_CpuContext.currentLists;
inline constexpr auto& g_CpuSupervisorLists = g_CpuContext.supervisorLists;
inline constexpr auto& g_CpuUserLists = g_CpuContext.userLists;
inline constexpr auto& g_CpuResetCallback = g_CpuContext.resetCallback;
inline constexpr auto& g_CpuInactiveSp = g_CpuContext.inactiveSp;
inline constexpr auto& g_CpuPc = g_CpuContext.pc;
inline constexpr auto& g_CpuCycleCounter = g_CpuContext.cycleCounter;
inline constexpr auto& g_CpuIrqState = g_CpuContext.irqState;
inline constexpr auto& g_CpuIrqVectors = g_CpuContext.irqVectors;
inline constexpr auto& g_CpuSr = g_CpuContext.sr;
inline constexpr auto& g_CpuLastInstrCycles = g_CpuContext.lastInstrCycles;
inline constexpr auto& g_CpuLastAccessPc = g_CpuContext.lastAccessPc;
inline constexpr auto& g_CpuSliceBudget = g_CpuContext.sliceBudget;
inline constexpr auto& g_CpuParkedCycles = g_CpuContext.parkedCycles;
inline constexpr auto& g_CpuFetchLow = g_CpuContext.fetchLow;
inline constexpr auto& g_CpuFetchHigh = g_CpuContext.fetchHigh;
inline constexpr auto& g_CpuRegionsKnown = g_CpuContext.regionsKnown;
inline constexpr auto& g_CpuXFlag = g_CpuContext.xFlag;
inline constexpr auto& g_CpuRunState = g_CpuContext.runState;
inline constexpr auto& g_CpuTracePending = g_CpuContext.tracePending;
inline constexpr auto& g_CpuBusErrorRequest = g_CpuContext.busErrorRequest;
inline constexpr auto& g_CpuSavedCycles = g_CpuContext.savedCycles;
inline constexpr auto& g_CpuSavedFetchOffset = g_CpuContext.savedFetchOffset;
inline constexpr auto& g_CpuSavedInstrPtr = g_CpuContext.savedInstrPtr;
inline constexpr auto& g_CpuAccessAddress = g_CpuContext.accessAddress;
inline constexpr auto& g_CpuWriteMatch = g_CpuContext.writeMatch;
inline constexpr auto& g_CpuPrefetchWord = g_CpuContext.prefetchWord;
inline constexpr auto& g_CpuPrefetchPending = g_CpuContext.prefetchPending;
