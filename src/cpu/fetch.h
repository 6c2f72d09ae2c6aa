// The instruction stream. It is read straight from the host memory of a fetch region, which is looked up
// only when the PC leaves the current one.
#pragma once

#include "cpu/interpreter.h"

inline constinit uintptr_t g_CpuFetchOffset = 0;  // The instruction pointer less the PC.

// An instruction that starts below this lies whole in the current fetch region.
inline constinit InstrPtr g_CpuFetchLimit = 0;

// The address of the next unread word.
inline uint32_t Cpu_CurrentPc(const CpuCore& cpu) {
    return static_cast<uint32_t>(cpu.nextWord - g_CpuFetchOffset);
}

// Makes the next jump or slice look its region up.
inline void Cpu_ForgetFetchBounds() {
    g_CpuFetchLow = CPU_REGION_END;
    g_CpuFetchHigh = 0;
}

// Moves to `pc` in no region, so that the next fetch or jump makes a lookup.
inline void Cpu_LeaveFetchRegion(uint32_t pc) {
    g_CpuNextWord = pc;
    g_CpuFetchOffset = 0;
    g_CpuFetchLimit = 0;
    Cpu_ForgetFetchBounds();
}

// Moves to `pc` in the region that holds it. Without one, it marks the fetch fault and ends the slice.
// An odd `pc` is an address error.
bool Cpu_LookupFetchRegion(uint32_t pc);

// A word from whichever fetch region holds it, else all ones.
uint16_t Cpu_LookupCodeWord(uint32_t address);

// Makes the instruction at the PC readable when it starts at or past g_CpuFetchLimit. Fails as the lookup
// does.
bool Cpu_CrossFetchLimit();

inline uint16_t Cpu_WordAt(InstrPtr position) {
    return LoadHost<uint16_t>(reinterpret_cast<const void*>(position));
}

// The next word, left unread. The dispatch has seen to it that an instruction's words and the word behind
// them can be read.
inline uint16_t Cpu_PeekWord(const CpuCore& cpu) {
    return Cpu_WordAt(cpu.nextWord);
}

inline void Cpu_SkipWord(CpuCore& cpu) {
    cpu.nextWord += CPU_WORD_BYTES;
}

// Before any extension word is read, this moves back to the instruction's own address.
inline void Cpu_UnreadOpcode(CpuCore& cpu) {
    cpu.nextWord -= CPU_WORD_BYTES;
}

// An immediate value. A byte takes up a whole word.
template <typename T>
T Cpu_Fetch(CpuCore& cpu) {
    if constexpr (IS_LONG<T>) {
        const uint16_t high = Cpu_Fetch<uint16_t>(cpu);
        return JoinWords(high, Cpu_Fetch<uint16_t>(cpu));
    } else {
        const uint16_t word = Cpu_PeekWord(cpu);
        Cpu_SkipWord(cpu);
        return static_cast<T>(word);
    }
}

inline uint32_t Cpu_FetchDisplacement(CpuCore& cpu) {
    return SignExtend(Cpu_Fetch<uint16_t>(cpu));
}

inline bool Cpu_IsInFetchRegion(uint32_t pc) {
    return !IsOdd(pc) && pc >= g_CpuFetchLow && pc <= g_CpuFetchHigh;
}

inline void Cpu_Jump(CpuCore& cpu, uint32_t pc) {
    if (!Cpu_IsInFetchRegion(pc)) [[unlikely]] {
        Cpu_OutOfLine(cpu, Cpu_LookupFetchRegion, pc);
    } else {
        cpu.nextWord = pc + g_CpuFetchOffset;
    }
}
