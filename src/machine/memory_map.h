// The ST's address space, as the region lists through which the 68000 reaches it.
#pragma once

#include <array>
#include <cstdint>

constexpr uint32_t CART_ADDRESS = 0xFA0000;
constexpr uint32_t IO_ADDRESS = 0xFF8000;

inline constexpr std::array<uint32_t, 4> g_RamSizes = {0x80000, 0x100000, 0x200000, 0x400000};

// The setting: an index into g_RamSizes.
inline int32_t g_RAMSizeIndex = 2;

// Builds the lists over the allocated memory block, and hands them to the 68000 for both of its modes.
void Mem_BuildMap();

// Moves the end of readable RAM at once, without a reset. Only the two low bits of the index count.
void Mem_SetRamSize(int32_t index);

// Shows the first `size` bytes of the ROM area at the even address `base`.
void Mem_MapRom(uint32_t base, uint32_t size);
