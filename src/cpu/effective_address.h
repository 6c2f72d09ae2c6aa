// The twelve addressing modes: where an operand lies, how long that takes, and when its register steps.
#pragma once

#include <array>

#include "cpu/fetch.h"
#include "cpu/memory.h"

// In the order of their encoding: modes 0-6, then mode 7 with the register values 0-4.
enum class EaMode : uint8_t {
    DataReg,        // Dn
    AddrReg,        // An
    Indirect,       // (An)
    PostIncrement,  // (An)+
    PreDecrement,   // -(An)
    Displaced,      // d16(An)
    Indexed,        // d8(An,Xn)
    AbsoluteWord,   // abs.W
    AbsoluteLong,   // abs.L
    PcDisplaced,    // d16(PC)
    PcIndexed,      // d8(PC,Xn)
    Immediate,      // #imm
};
constexpr size_t EA_MODE_COUNT = 12;

// Cycles for each addressing mode, in the order above; 0 where an instruction lacks the mode.
struct CyclesByMode {
    std::array<int32_t, EA_MODE_COUNT> cycles;

    constexpr int32_t operator[](EaMode mode) const { return cycles[static_cast<size_t>(mode)]; }
};

// The effective-address times of the processor manual.
template <typename T>
constexpr CyclesByMode EA_CYCLES = IS_LONG<T> ? CyclesByMode{{0, 0, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8}}
                                              : CyclesByMode{{0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4}};

constexpr bool IsRegisterMode(EaMode mode) {
    return mode == EaMode::DataReg || mode == EaMode::AddrReg;
}

// An instruction's times as the processor manual lists them: to a register, and to memory, where the
// effective-address time comes on top.
struct InstructionTimes {
    struct Times {
        int32_t byteOrWord;
        int32_t longWord = byteOrWord;
    };
    Times toRegister;
    Times toMemory;

    template <typename T>
    constexpr int32_t For(EaMode mode) const {
        const Times& times = IsRegisterMode(mode) ? toRegister : toMemory;
        return (IS_LONG<T> ? times.longWord : times.byteOrWord) + EA_CYCLES<T>[mode];
    }
};

// The brief extension word: the index register in bits 15-12, its size in bit 11, a displacement in bits 7-0.
inline uint32_t Cpu_IndexDisplacement(CpuCore& cpu) {
    constexpr int REGISTER_SHIFT = 12;
    constexpr uint16_t LONG_INDEX = 0x0800;
    const uint16_t word = Cpu_Fetch<uint16_t>(cpu);
    const uint32_t index = g_CpuRegisters[word >> REGISTER_SHIFT];
    return ((word & LONG_INDEX) ? index : SignExtend<uint16_t>(index)) + SignExtend<uint8_t>(word);
}

// The stack pointer stays even, so it steps over a byte as over a word.
template <typename T>
uint32_t Cpu_AddressStep(const CpuCore& cpu, RegField reg) {
    return sizeof(T) + (sizeof(T) == 1 && cpu.Field(reg) == CPU_STACK_REGISTER);
}

// Consumes the mode's extension words. The register of (An)+ and -(An) does not step yet.
template <typename T, EaMode MODE>
uint32_t Cpu_EffectiveAddress(CpuCore& cpu, RegField reg) {
    using enum EaMode;
    static_assert(!IsRegisterMode(MODE) && MODE != Immediate);
    if constexpr (MODE == AbsoluteWord) return Cpu_FetchDisplacement(cpu);
    if constexpr (MODE == AbsoluteLong) return Cpu_Fetch<uint32_t>(cpu);

    const uint32_t base = (MODE == PcDisplaced || MODE == PcIndexed) ? Cpu_CurrentPc(cpu) : cpu.AddrReg(reg);
    if constexpr (MODE == PreDecrement) return base - Cpu_AddressStep<T>(cpu, reg);
    if constexpr (MODE == Displaced || MODE == PcDisplaced) return base + Cpu_FetchDisplacement(cpu);
    if constexpr (MODE == Indexed || MODE == PcIndexed) return base + Cpu_IndexDisplacement(cpu);
    return base;
}

// An operand, located by its constructor. Its register steps in Release, after the operand's last access, so
// that a bus or address error leaves the register as it was.
template <typename T, EaMode MODE>
class EaOperand {
public:
    EaOperand(CpuCore& cpu, RegField reg) : cpu_(cpu), reg_(reg) {
        if constexpr (IN_MEMORY) address_ = Cpu_EffectiveAddress<T, MODE>(cpu, reg);
    }

    T Read() const {
        if constexpr (IN_MEMORY) return Cpu_Read<T>(cpu_, address_);
        if constexpr (MODE == EaMode::Immediate) return Cpu_Fetch<T>(cpu_);
        return static_cast<T>(Register());
    }

    // Returns the value.
    T Write(T value) const {
        static_assert(IN_MEMORY || MODE == EaMode::DataReg);
        if constexpr (IN_MEMORY) return Cpu_Write(cpu_, address_, value);
        StoreHost(&Register(), value);
        return value;
    }

    void Release() const {
        if constexpr (MODE == EaMode::PostIncrement) Register() += Cpu_AddressStep<T>(cpu_, reg_);
        if constexpr (MODE == EaMode::PreDecrement) Register() -= Cpu_AddressStep<T>(cpu_, reg_);
    }

private:
    static constexpr bool IN_MEMORY = !IsRegisterMode(MODE) && MODE != EaMode::Immediate;

    uint32_t& Register() const { return MODE == EaMode::DataReg ? cpu_.DataReg(reg_) : cpu_.AddrReg(reg_); }

    CpuCore& cpu_;
    RegField reg_;
    uint32_t address_ = 0;
};

template <typename T, EaMode MODE>
T Cpu_ReadOperand(CpuCore& cpu, RegField reg) {
    const EaOperand<T, MODE> operand(cpu, reg);
    const T value = operand.Read();
    operand.Release();
    return value;
}

// Unlike the chip's, this write is not preceded by a read.
template <typename T, EaMode MODE>
void Cpu_WriteOperand(CpuCore& cpu, RegField reg, T value) {
    const EaOperand<T, MODE> operand(cpu, reg);
    operand.Write(value);
    operand.Release();
}

template <typename T, EaMode MODE, typename Change>
void Cpu_ModifyOperand(CpuCore& cpu, RegField reg, Change change) {
    const EaOperand<T, MODE> operand(cpu, reg);
    operand.Write(change(operand.Read()));
    operand.Release();
}
