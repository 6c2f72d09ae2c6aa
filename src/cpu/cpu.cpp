#include "cpu/cpu.h"

#include "cpu/exceptions.h"
#include "cpu/fetch.h"
#include "cpu/memory.h"

namespace {

constexpr uint16_t RESET_SR = CPU_SR_SUPERVISOR | CPU_SR_INTERRUPT_MASK;
constexpr uint32_t UNLOADED_PC = 1;  // Odd, so that a processor without reset vectors stays halted.
constexpr int HIGHEST_VECTOR = 255;

uint32_t ReadResetVector(CpuVector vector) {
    const uint32_t address = vector * CPU_LONG_BYTES;
    return JoinWords(Cpu_LookupCodeWord(address), Cpu_LookupCodeWord(address + CPU_WORD_BYTES));
}

// While the interpreter calls out, its cycles left are in the context.
int32_t SavedCyclesLeft() {
    return g_CpuSavedCycles + 1;
}

// The chips cannot tell the debugger from the processor; this undoes what they do to the processor.
class DebugAccess {
public:
    ~DebugAccess() {
        g_CpuSavedCycles = savedCycles_;
        g_CpuBusErrorRequest = false;
    }

private:
    int32_t savedCycles_ = g_CpuSavedCycles;
};

}  // namespace

int Cpu_Reset() {
    if ((g_CpuRunState & CPU_RUN_EXECUTING) || !g_CpuSupervisorLists.fetch) return CPU_RESET_REFUSED;
    g_CpuRegisters.fill(0);
    g_CpuInactiveSp = 0;
    g_CpuSr = RESET_SR;
    g_CpuCurrentLists = g_CpuSupervisorLists;
    Cpu_RegionsChanged();
    Cpu_SetPc(UNLOADED_PC);
    g_CpuIrqState = CPU_IRQ_HALTED;
    if (!Cpu_FindRegion(g_CpuCurrentLists.fetch, 0)) return CPU_RESET_REFUSED;

    g_CpuSp = ReadResetVector(VEC_RESET_SSP);
    g_CpuPc = ReadResetVector(VEC_RESET_PC);
    g_CpuIrqState = IsOdd(g_CpuPc) ? CPU_IRQ_HALTED : 0;
    return IsOdd(g_CpuPc) ? CPU_RESET_ODD_PC : CPU_RESET_DONE;
}

int Cpu_RequestInterrupt(int level, int vector) {
    if (level < 1 || level > CPU_HIGHEST_LEVEL || vector < CPU_SPURIOUS_VECTOR || vector > HIGHEST_VECTOR) {
        return CPU_IRQ_BAD_ARGUMENT;
    }
    if (g_CpuIrqState & 1 << level) return CPU_IRQ_ALREADY_PENDING;

    if (vector == CPU_SPURIOUS_VECTOR) vector = VEC_SPURIOUS;
    if (vector == CPU_AUTOVECTOR) vector = VEC_SPURIOUS + level;
    g_CpuIrqVectors[level - 1] = static_cast<uint8_t>(vector);
    g_CpuIrqState |= 1 << level;
    if (!Cpu_IsDead()) g_CpuIrqState &= ~CPU_IRQ_HALTED;

    // Parking a running slice has it look at the interrupts right after the current instruction.
    if (SavedCyclesLeft() > 0) {
        g_CpuParkedCycles += SavedCyclesLeft();
        g_CpuSavedCycles = -1;
    }
    return CPU_IRQ_ACCEPTED;
}

void Cpu_EndSlice() {
    g_CpuSavedCycles -= g_CpuSliceBudget;
    g_CpuSliceBudget = 0;
}

void Cpu_RequestBusError() {
    g_CpuBusErrorRequest = true;
}

uint32_t Cpu_GetPc() {
    if (!(g_CpuRunState & CPU_RUN_EXECUTING)) return g_CpuPc;
    return static_cast<uint32_t>(g_CpuSavedInstrPtr - g_CpuSavedFetchOffset);
}

int32_t Cpu_GetCycleTime() {
    return g_CpuCycleCounter + g_CpuSliceBudget - SavedCyclesLeft() - g_CpuParkedCycles;
}

int32_t Cpu_TakeCycleCount() {
    const int32_t count = Cpu_GetCycleTime();
    // Cycles set aside for an interrupt or a trace are still to come: without them in the budget, the slice's
    // end would take them off the counter.
    g_CpuSliceBudget = SavedCyclesLeft() + g_CpuParkedCycles;
    g_CpuCycleCounter = 0;
    return count;
}

int32_t Cpu_ReadCycles(int take) {
    return take ? Cpu_TakeCycleCount() : Cpu_GetCycleTime();
}

size_t Cpu_GetContextSize() {
    return sizeof(CpuSnapshot);
}

int Cpu_SaveContext(void* buffer) {
    StoreHost<CpuSnapshot>(buffer, g_CpuContext);
    return 0;
}

int Cpu_LoadContext(const void* buffer) {
    static_cast<CpuSnapshot&>(g_CpuContext) = LoadHost<CpuSnapshot>(buffer);
    g_CpuPrefetchPending = false;
    Cpu_RegionsChanged();
    return 0;
}

uint32_t Cpu_DebugReadWord(uint32_t address) {
    address &= CPU_ADDRESS_MASK & -CPU_WORD_BYTES;
    const MemRegion* region = Cpu_FindRegion(g_CpuSupervisorLists.readWord, address);
    if (!region) return CPU_DEBUG_UNMAPPED;
    if (!region->handler.read) return Cpu_LoadPlain<uint16_t>(region->host, address - region->low);
    const DebugAccess access;
    return region->handler.read(address, *region, Cpu_GetCycleTime());
}

uint32_t Cpu_DebugWriteByte(uint32_t address, uint32_t value) {
    address &= CPU_ADDRESS_MASK;
    const auto byte = static_cast<uint8_t>(value);
    const MemRegion* region = Cpu_FindRegion(g_CpuSupervisorLists.writeByte, address);
    if (!region) return CPU_DEBUG_UNMAPPED;
    if (region->handler.write) {
        const DebugAccess access;
        region->handler.write(address, byte, *region, Cpu_GetCycleTime());
    } else {
        Cpu_StorePlain(region->host, address - region->low, byte);
    }
    return 0;
}
