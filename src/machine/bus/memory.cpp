/*
 * Owns the block's lifetime: the base pointers are set after the allocation has succeeded and
 * cleared when the block goes.
 */
#include "machine/bus/memory.h"

#include <algorithm>
#include <new>
#include <utility>

bool Mem_Allocate() {
    try {
        g_EmuMemory.assign(EMU_MEMORY_BYTES, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    g_RamBase = g_EmuMemory.data();
    g_RomBase = g_RamBase + RAM_AREA_BYTES;
    g_CartBase = g_RomBase + ROM_AREA_BYTES;
    std::fill_n(g_CartBase, CART_AREA_BYTES, 0xFF);
    return true;
}

void Mem_Free() {
    // Assigning a new vector gives the storage back, which clear() would not.
    g_EmuMemory = std::vector<uint8_t>();
    g_RamBase = g_RomBase = g_CartBase = nullptr;
}

void Mem_SwapPairs(std::span<uint8_t> bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}
