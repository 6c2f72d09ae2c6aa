// The processor's data accesses: the walks through the region lists, the calls of I/O handlers, and a short
// cut to RAM that behaves exactly like the walk.
#pragma once

#include <limits>

#include "cpu/interpreter.h"

// What is read where nothing answers.
template <typename T>
constexpr T CPU_OPEN_BUS = std::numeric_limits<T>::max();

// The first entry from `list` on that holds the 24-bit address, or null.
template <typename Region>
const Region* Cpu_FindRegion(const Region* list, uint32_t address) {
    for (; list->low != CPU_REGION_END; ++list) {
        if (address <= list->high && address >= list->low) return list;
    }
    return nullptr;
}

inline void Cpu_CheckAlignment(uint32_t address) {
    if (IsOdd(address)) throw CpuFault{VEC_ADDRESS_ERROR, address};
}

// The operand that lies `offset` bytes into plain memory.
template <typename T>
T Cpu_LoadPlain(const uint8_t* host, size_t offset) {
    if constexpr (sizeof(T) == 1) return host[offset ^ CPU_BYTE_SWIZZLE];
    if constexpr (IS_LONG<T>) return SwapWords(LoadHost<T>(host + offset));
    return LoadHost<T>(host + offset);
}

template <typename T>
void Cpu_StorePlain(uint8_t* host, size_t offset, T value) {
    if constexpr (sizeof(T) == 1) offset ^= CPU_BYTE_SWIZZLE;
    if constexpr (IS_LONG<T>) value = SwapWords(value);
    StoreHost(host + offset, value);
}

// ---- The list walks ----

uint8_t Cpu_ReadByte(uint32_t address);
uint16_t Cpu_ReadWord(uint32_t address);
uint32_t Cpu_ReadLong(uint32_t address);
void Cpu_WriteByte(uint32_t address, uint8_t value);
void Cpu_WriteWord(uint32_t address, uint16_t value);
void Cpu_WriteLong(uint32_t address, uint32_t value);

// Calls g_CpuResetCallback, which may act on the slice as an I/O handler may.
void Cpu_CallResetCallback();

// ---- The short cut ----

// A stretch of plain memory for which the walk of one list is known to touch that memory and nothing else.
struct RamWindow {
    uint8_t* host = nullptr;
    uint32_t low = 0;
    uint32_t span = 0;  // The region's high bound less its low bound; 0 closes the window.

    // The last word is left out, so that a long always fits.
    template <typename T>
    bool Holds(uint32_t address) const {
        return address - low < span && (sizeof(T) == 1 || !IsOdd(address));
    }
};

struct RamWindows {
    RamWindow byte;
    RamWindow word;

    template <typename T>
    const RamWindow& For() const {
        return sizeof(T) == 1 ? byte : word;
    }
};

inline constinit RamWindows g_CpuReadWindows;
inline constinit RamWindows g_CpuWriteWindows;

// Derives the windows from the current lists. Needed at every slice's start and when the lists change.
void Cpu_OpenRamWindows();

template <typename T>
T Cpu_Read(uint32_t address) {
    const RamWindow& window = g_CpuReadWindows.For<T>();
    if (window.Holds<T>(address)) [[likely]] {
        g_CpuLastAccessPc = g_CpuNextWord;
        return Cpu_LoadPlain<T>(window.host, address - window.low);
    }
    if constexpr (sizeof(T) == 1) {
        return Cpu_ReadByte(address);
    } else if constexpr (IS_LONG<T>) {
        return Cpu_ReadLong(address);
    } else {
        return Cpu_ReadWord(address);
    }
}

template <typename T>
void Cpu_Write(uint32_t address, T value) {
    const RamWindow& window = g_CpuWriteWindows.For<T>();
    if (window.Holds<T>(address)) [[likely]] {
        g_CpuLastAccessPc = g_CpuNextWord;
        Cpu_StorePlain(window.host, address - window.low, value);
    } else if constexpr (sizeof(T) == 1) {
        Cpu_WriteByte(address, value);
    } else if constexpr (IS_LONG<T>) {
        Cpu_WriteLong(address, value);
    } else {
        Cpu_WriteWord(address, value);
    }
}

// The stack pointer moves only when the access has succeeded.
inline void Cpu_PushLong(uint32_t value) {
    const uint32_t address = g_CpuSp - CPU_LONG_BYTES;
    Cpu_Write(address, value);
    g_CpuSp = address;
}

template <typename T>
T Cpu_Pop() {
    const T value = Cpu_Read<T>(g_CpuSp);
    g_CpuSp += sizeof(T);
    return value;
}
