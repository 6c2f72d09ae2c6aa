// Where a debugger run stops: the breakpoint table and the run-to address. Both outlive a machine reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t DBG_MAX_BREAKPOINTS = 256;

// What Dbg_ToggleBreakpoint returns when it has removed nothing.
constexpr int DBG_BP_ADDED = -1;
constexpr int DBG_BP_FULL = -2;

constexpr uint32_t DBG_NO_RUN_TO = 0xFFFFFFFF;

// 24-bit addresses, in the order in which they were set.
inline std::vector<uint32_t> g_DbgBreakpoints;

// Unlike a breakpoint, this is compared with all 32 bits of the PC.
inline uint32_t g_DbgRunToAddress = DBG_NO_RUN_TO;

// Removes the breakpoint at the address and returns the slot that it had, or else appends one.
int Dbg_ToggleBreakpoint(uint32_t address);

bool Dbg_IsBreakpoint(uint32_t address);

// Whether a debugger run ends at this PC: it is the run-to address, or holds a breakpoint.
bool Dbg_StopsAt(uint32_t pc);
