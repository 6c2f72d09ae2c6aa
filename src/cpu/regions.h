// The memory map as the 68000 sees it: for each kind of access a list of address ranges, each backed by host
// memory or served by a handler.
#pragma once

#include <cstddef>
#include <cstdint>

// Host memory holds each 68000 word as one little-endian 16-bit value, so the byte at address A lies at
// A ^ CPU_BYTE_SWIZZLE. A plain region starts at an even address and its memory consists of whole words.
// The core touches no other host memory, so a region needs no guard area. Entries may be patched in place
// between slices: see Cpu_RegionsChanged.
constexpr uint32_t CPU_BYTE_SWIZZLE = 1;

// The 68000 has 24 address lines, and no region reaches beyond them.
constexpr uint32_t CPU_ADDRESS_MASK = 0xFFFFFF;

// Both bounds of the entry that ends a list. A default-constructed entry is such an end.
constexpr uint32_t CPU_REGION_END = 0xFFFFFFFF;

struct FetchRegion {
    uint32_t low = CPU_REGION_END;
    uint32_t high = CPU_REGION_END;  // Inclusive.
    intptr_t hostOffset = 0;         // Host address less 68000 address.
};

// The hostOffset of a fetch region whose address `low` lies at `host`.
inline intptr_t Cpu_HostOffset(const uint8_t* host, uint32_t low) {
    return reinterpret_cast<intptr_t>(host) - static_cast<intptr_t>(low);
}

struct MemRegion;

// The address has 24 bits, the value is a zero-extended byte or word, and the cycle time is the frame cycle
// of the access. Of a read's result only the low 8 or 16 bits count. A long arrives as two words.
using MemReadHandler = uint32_t (*)(uint32_t address, const MemRegion& region, int32_t cycleTime);
using MemWriteHandler = void (*)(uint32_t address, uint32_t value, const MemRegion& region,
                                 int32_t cycleTime);

// A read handler in the read lists, a write handler in the write lists, or none for plain memory.
struct MemRegionHandler {
    constexpr MemRegionHandler(std::nullptr_t = nullptr) {}
    constexpr MemRegionHandler(MemReadHandler handler) : read(handler) {}
    constexpr MemRegionHandler(MemWriteHandler handler) : write(handler) {}

    MemReadHandler read = nullptr;
    MemWriteHandler write = nullptr;
};

struct MemRegion {
    uint32_t low = CPU_REGION_END;
    uint32_t high = CPU_REGION_END;  // Inclusive.
    MemRegionHandler handler;
    uint8_t* host = nullptr;  // Where `low` lies, for plain memory.
};

// Fetches and reads use the first entry that holds the address, writes every such entry. A read that matches
// nothing gives all ones; a write that matches nothing is a bus error. Longs use the word lists.
struct CpuRegionLists {
    FetchRegion* fetch = nullptr;
    MemRegion* readByte = nullptr;
    MemRegion* readWord = nullptr;
    MemRegion* writeByte = nullptr;
    MemRegion* writeWord = nullptr;

    bool operator==(const CpuRegionLists&) const = default;
};
