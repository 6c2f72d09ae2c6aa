// The instruction stream. It is read straight from the host memory of a fetch region, which is looked up
// only when the PC leaves the current one.
#pragma once

#include "cpu/interpreter.h"

// The address of the next unread word.
inline uint32_t Cpu_CurrentPc() {
    return static_cast<uint32_t>(g_CpuNextWord - g_CpuFetchOffset);
}

// Moves to `pc` in no region, so that the next fetch or jump makes a lookup.
inline void Cpu_LeaveFetchRegion(uint32_t pc) {
    g_CpuNextWord = pc;
    g_CpuFetchOffset = 0;
    g_CpuFetchEnd = 0;
    g_CpuFetchLow = CPU_REGION_END;
    g_CpuFetchHigh = 0;
}

// Moves to `pc` in the region that holds it. Without one, it marks the fetch fault and ends the slice.
// An odd `pc` is an address error.
bool Cpu_LookupFetchRegion(uint32_t pc);

// The next word when the stream has run out of its region: from the region that follows, else all ones.
[[gnu::cold]] Opcode Cpu_PeekPastRegion();

// The next word, left unread.
inline Opcode Cpu_PeekWord() {
    if (g_CpuNextWord >= g_CpuFetchEnd) [[unlikely]]
        return Cpu_PeekPastRegion();
    return LoadHost<uint16_t>(reinterpret_cast<const void*>(g_CpuNextWord));
}

inline void Cpu_SkipWord() {
    g_CpuNextWord += CPU_WORD_BYTES;
}

// Before any extension word is read, this moves back to the instruction's own address.
inline void Cpu_UnreadOpcode() {
    g_CpuNextWord -= CPU_WORD_BYTES;
}

// An immediate value. A byte takes up a whole word.
template <typename T>
T Cpu_Fetch() {
    if constexpr (IS_LONG<T>) {
        const uint16_t high = Cpu_Fetch<uint16_t>();
        return JoinWords(high, Cpu_Fetch<uint16_t>());
    } else {
        const Opcode word = Cpu_PeekWord();
        Cpu_SkipWord();
        return static_cast<T>(word);
    }
}

inline uint32_t Cpu_FetchDisplacement() {
    return SignExtend(Cpu_Fetch<uint16_t>());
}

inline void Cpu_Jump(uint32_t pc) {
    if (IsOdd(pc) || pc < g_CpuFetchLow || pc > g_CpuFetchHigh) [[unlikely]] {
        Cpu_LookupFetchRegion(pc);
    } else {
        g_CpuNextWord = pc + g_CpuFetchOffset;
    }
}
