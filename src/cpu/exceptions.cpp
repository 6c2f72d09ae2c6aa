#include "cpu/exceptions.h"

#include "cpu/fetch.h"
#include "cpu/memory.h"

namespace {

constexpr int32_t CPU_GROUP0_CYCLES = 56;
constexpr int32_t CPU_INTERRUPT_CYCLES = 56;

void WriteSystemByte(uint16_t value) {
    if ((value ^ g_CpuSr) & CPU_SR_SUPERVISOR) {
        std::swap(g_CpuSp, g_CpuInactiveSp);
        const CpuRegionLists& lists = (value & CPU_SR_SUPERVISOR) ? g_CpuSupervisorLists : g_CpuUserLists;
        if (lists != g_CpuCurrentLists) {
            g_CpuCurrentLists = lists;
            Cpu_OpenRamWindows();
            Cpu_ForgetFetchBounds();
        }
    }
    g_CpuSr = value & CPU_SR_SYSTEM_BITS;
}

// Writes the fields in the order given, downwards. The stack pointer moves only when all are written.
template <typename... Fields>
void PushFrame(Fields... fields) {
    uint32_t address = g_CpuSp;
    (Cpu_Write(g_CpuCore, address -= sizeof fields, fields), ...);
    g_CpuSp = address;
}

// Every frame begins with the PC and SR; a bus or address error adds more.
template <typename... Fields>
uint32_t EnterException(unsigned vector, Fields... moreFields) {
    g_CpuIrqState &= ~CPU_IRQ_HALTED;
    const uint32_t handler = Cpu_Read<uint32_t>(g_CpuCore, vector * CPU_LONG_BYTES);
    const uint16_t sr = Cpu_ReadSr();
    WriteSystemByte((sr | CPU_SR_SUPERVISOR) & ~CPU_SR_TRACE);
    g_CpuTracePending = false;
    g_CpuPrefetchPending = false;
    PushFrame(Cpu_CurrentPc(g_CpuCore), sr, moreFields...);
    return handler;
}

void HaltOnDoubleFault() {
    g_CpuIrqState |= CPU_IRQ_HALTED;
    Cpu_LeaveFetchRegion(Cpu_CurrentPc(g_CpuCore) | 1);
}

}  // namespace

void Cpu_WriteSr(uint16_t value) {
    WriteSystemByte(value);
    Cpu_UnpackCcr(value);
}

uint32_t Cpu_Exception(unsigned vector) {
    return EnterException(vector);
}

void Cpu_Group0Exception(const CpuFault& fault) {
    // The chip stacks the opcode and the kind of access in these two words; Vexil leaves them empty.
    constexpr uint16_t INSTRUCTION_REGISTER = 0;
    constexpr uint16_t ACCESS_WORD = 0;

    try {
        Cpu_Jump(g_CpuCore, EnterException(fault.vector, INSTRUCTION_REGISTER, fault.address, ACCESS_WORD));
    } catch (const CpuFault&) {
        HaltOnDoubleFault();
    }
    g_CpuLastAccessPc = g_CpuNextWord;
    Cpu_Charge(g_CpuCore, CPU_GROUP0_CYCLES);
}

void Cpu_DispatchInterrupt() {
    const int level = std::bit_width(g_CpuIrqState) - 1;
    g_CpuIrqState &= ~(1 << level);
    const uint32_t handler = Cpu_Exception(g_CpuIrqVectors[level - 1]);
    g_CpuSr = (g_CpuSr & ~CPU_SR_INTERRUPT_MASK) | level << CPU_SR_INTERRUPT_SHIFT;
    Cpu_Charge(g_CpuCore, CPU_INTERRUPT_CYCLES);
    Cpu_Jump(g_CpuCore, handler);
}
