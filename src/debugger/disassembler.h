// Turns 68000 code in emulated memory into text, one line for each instruction. It also knows the 68010's
// movec, rtd and move from ccr. Memory is read as the processor reads it, side effects of I/O registers too.
#pragma once

#include <cstdint>
#include <string>

// The current address, which all callers share. It is neither aligned nor cut to 24 bits.
void Dis_SetAddress(uint32_t address);
uint32_t Dis_GetAddress();

// The line of the instruction at the current address, which moves on to the next instruction. A word that is
// no instruction gives a dc.w line.
std::string Dis_Instruction();

// The address that follows the instruction at `address`. It also becomes the current address.
uint32_t Dis_NextAddress(uint32_t address);
