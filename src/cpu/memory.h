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
    // Only an entry that ends above the address can hold it, and the list's end is such an entry.
    for (;; ++list) {
        while (address > list->high) ++list;
        if (address >= list->low) return list;
        if (list->low == CPU_REGION_END) return nullptr;
    }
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

// A write returns its value, so that a handler need not keep it across the call.
uint8_t Cpu_WriteByte(uint32_t address, uint8_t value);
uint16_t Cpu_WriteWord(uint32_t address, uint16_t value);
uint32_t Cpu_WriteLong(uint32_t address, uint32_t value);

// Calls g_CpuResetCallback, which may act on the slice as an I/O handler may.
void Cpu_CallResetCallback();

// ---- The short cut ----

// A stretch of plain memory for which the walk of one list is known to touch that memory and nothing else.
// It is counted in units, which are bytes or words. It stops one short of the region's end, so a long fits.
struct RamWindow {
    uint8_t* host = nullptr;
    uint32_t low = 0;
    uint32_t units = 0;
};

struct RamWindows {
    RamWindow byte;
    RamWindow word;
};

inline constinit RamWindows g_CpuReadWindows;
inline constinit RamWindows g_CpuWriteWindows;

// Derives the windows from the current lists. Needed whenever those have changed.
void Cpu_OpenRamWindows();

// An access as its window sees it. The rotation throws an odd word address far outside the window, so one
// comparison tests both the bounds and the alignment.
template <typename T>
class WindowAccess {
public:
    WindowAccess(const RamWindows& windows, uint32_t address)
        : window_(UNIT_SHIFT ? windows.word : windows.byte),
          unit_(std::rotr(address - window_.low, UNIT_SHIFT)) {}

    bool Hits() const { return unit_ < window_.units; }
    T Load() const { return Cpu_LoadPlain<T>(window_.host, size_t{unit_} << UNIT_SHIFT); }
    void Store(T value) const { Cpu_StorePlain(window_.host, size_t{unit_} << UNIT_SHIFT, value); }

private:
    static constexpr int UNIT_SHIFT = sizeof(T) > 1;

    const RamWindow& window_;
    uint32_t unit_;
};

template <typename T>
T Cpu_Read(CpuCore& cpu, uint32_t address) {
    if (const WindowAccess<T> access(g_CpuReadWindows, address); access.Hits()) [[likely]] {
        g_CpuLastAccessPc = cpu.nextWord;
        return access.Load();
    }
    return Cpu_OutOfLine(cpu, BySize<T>(Cpu_ReadByte, Cpu_ReadWord, Cpu_ReadLong), address);
}

template <typename T>
T Cpu_Write(CpuCore& cpu, uint32_t address, T value) {
    if (const WindowAccess<T> access(g_CpuWriteWindows, address); access.Hits()) [[likely]] {
        g_CpuLastAccessPc = cpu.nextWord;
        access.Store(value);
        return value;
    }
    return Cpu_OutOfLine(cpu, BySize<T>(Cpu_WriteByte, Cpu_WriteWord, Cpu_WriteLong), address, value);
}

// The stack pointer moves only when the access has succeeded.
inline void Cpu_PushLong(CpuCore& cpu, uint32_t value) {
    const uint32_t address = g_CpuSp - CPU_LONG_BYTES;
    Cpu_Write(cpu, address, value);
    g_CpuSp = address;
}

template <typename T>
T Cpu_Pop(CpuCore& cpu) {
    const T value = Cpu_Read<T>(cpu, g_CpuSp);
    g_CpuSp += sizeof(T);
    return value;
}
