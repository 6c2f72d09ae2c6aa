// The one block of host memory behind the ST's RAM, ROM and cartridge.
//
// Every 68000 word is stored as a host word, so a word access needs no swap, and the byte at address A lies
// at offset A ^ 1. Whoever loads a file into the block swaps its byte pairs once.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the block's byte order assumes it");

constexpr uint32_t RAM_AREA_BYTES = 0x400000;
constexpr uint32_t ROM_AREA_BYTES = 0x40000;
constexpr uint32_t CART_AREA_BYTES = 0x20000;
constexpr uint32_t EMU_MEMORY_BYTES = RAM_AREA_BYTES + ROM_AREA_BYTES + CART_AREA_BYTES;

// The chips that read RAM on their own have 22 address lines.
constexpr uint32_t RAM_ADDRESS_MASK = RAM_AREA_BYTES - 1;

// Addresses 0-7 show the start of the ROM: the reset stack pointer and PC. Nothing may write there.
constexpr uint32_t RESET_VECTOR_BYTES = 8;

inline std::vector<uint8_t> g_EmuMemory;

// The three areas, in this order and without gaps.
inline uint8_t* g_RamBase = nullptr;
inline uint8_t* g_RomBase = nullptr;
inline uint8_t* g_CartBase = nullptr;

// The RAM that the emulated machine has. The block always holds all 4 MB.
inline uint32_t g_RamSize = 0;

// Allocates the block: zeroed, with an empty cartridge area. False when the host has no memory for it.
bool Mem_Allocate();
void Mem_Free();

// The 68000 byte at an offset into the block, which for RAM is its address.
inline uint8_t& Mem_Byte(uint32_t offset) {
    return g_RamBase[offset ^ 1];
}

// Turns bytes in file order into the block's order, and back. The size must be even.
void Mem_SwapPairs(std::span<uint8_t> bytes);
