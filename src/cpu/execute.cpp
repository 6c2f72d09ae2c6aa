#include "cpu/execute.h"

#include "cpu/exceptions.h"
#include "cpu/memory.h"

namespace {

constexpr int32_t CPU_TRACE_CYCLES = 36;

// Thrown to leave Cpu_Execute with another result than CPU_EXEC_DONE.
struct SliceExit {
    uint32_t result;
};

void OpenSlice(int32_t cycles) {
    g_CpuSliceBudget = cycles;
    g_CpuCyclesLeft = cycles;
    g_CpuParkedCycles = 0;
    g_CpuRunState = CPU_RUN_EXECUTING;
    Cpu_UnpackCcr(g_CpuSr);
    Cpu_LeaveFetchRegion(g_CpuPc);
    Cpu_OpenRamWindows();
}

void CloseSlice() {
    g_CpuPc = Cpu_CurrentPc();
    g_CpuSr = Cpu_ReadSr();
    g_CpuCycleCounter += Cpu_CyclesUsed();
    g_CpuSliceBudget = 0;
    g_CpuParkedCycles = 0;
    g_CpuSavedCycles = -1;
    g_CpuRunState = 0;
}

void TakeDueInterrupt() {
    if (!Cpu_IsInterruptDue()) return;
    Cpu_DispatchInterrupt();
    if (g_CpuRunState & CPU_RUN_FETCH_FAULT) throw SliceExit{CPU_EXEC_FETCH_FAULT};
}

// A traced instruction runs with the slice parked, so that Cpu_OutOfCycles comes right after it.
void ArmTrace() {
    g_CpuTracePending = g_CpuSr & CPU_SR_TRACE;
    if (g_CpuTracePending) Cpu_ParkCycles();
}

Opcode RunInstruction(Opcode opcode) {
    Cpu_SkipWord();
    return g_OpcodeHandlers[opcode](opcode);
}

// Runs one instruction, and more until no cycles are left. Every handler returns here, which keeps the stack
// flat whatever the compiler does.
void Cpu_Dispatch() {
    Opcode opcode = g_CpuPrefetchPending ? g_CpuPrefetchWord : Cpu_PeekWord();
    g_CpuPrefetchPending = false;
    do {
        opcode = RunInstruction(opcode);
    } while (g_CpuCyclesLeft > 0);
}

// Returns whether the slice goes on.
bool Cpu_OutOfCycles() {
    if (g_CpuTracePending) {
        Cpu_Jump(Cpu_Exception(VEC_TRACE));
        Cpu_Charge(CPU_TRACE_CYCLES);
    }
    TakeDueInterrupt();
    g_CpuCyclesLeft += g_CpuParkedCycles;
    g_CpuParkedCycles = 0;
    return g_CpuCyclesLeft > 0;
}

void StartSlice() {
    if (!Cpu_LookupFetchRegion(g_CpuPc)) throw SliceExit{CPU_EXEC_FETCH_FAULT};
    TakeDueInterrupt();
    ArmTrace();
    Cpu_Dispatch();
}

uint32_t RunSlice() {
    for (bool starting = true;; starting = false) {
        try {
            if (starting) StartSlice();
            while (g_CpuCyclesLeft > 0 || Cpu_OutOfCycles()) Cpu_Dispatch();
            return CPU_EXEC_DONE;
        } catch (const SliceExit& exit) {
            return exit.result;
        } catch (const CpuFault& fault) {
            Cpu_Group0Exception(fault);
            if (g_CpuIrqState & CPU_IRQ_HALTED) return CPU_EXEC_DONE;
        }
    }
}

}  // namespace

uint32_t Cpu_Execute(int32_t cycles) {
    if (g_CpuIrqState & CPU_IRQ_HALTED) {
        if (Cpu_IsDead()) return CPU_EXEC_HALTED;
        g_CpuCycleCounter += cycles;
        return CPU_EXEC_DONE;
    }
    OpenSlice(cycles);
    const uint32_t result = RunSlice();
    CloseSlice();
    return result;
}

void Cpu_TakeInterruptNow() {
    if ((g_CpuRunState & CPU_RUN_EXECUTING) || Cpu_IsDead() || !Cpu_IsInterruptDue()) return;
    OpenSlice(0);
    try {
        Cpu_DispatchInterrupt();
    } catch (const CpuFault& fault) {
        Cpu_Group0Exception(fault);
    }
    CloseSlice();
}

Opcode Cpu_FinishWithTrap(unsigned vector, int32_t nominal) {
    Cpu_Jump(Cpu_Exception(vector));
    return Cpu_FinishRounded(nominal);
}

Opcode Cpu_RefuseOpcode(CpuVector vector) {
    Cpu_UnreadOpcode();
    return Cpu_FinishWithTrap(vector, CPU_TRAP_CYCLES);
}

Opcode Cpu_RecheckInterrupts() {
    if (g_CpuCyclesLeft <= 0) return Cpu_PeekWord();
    TakeDueInterrupt();
    ArmTrace();
    // As at a slice's start, the next instruction runs even if these two left no cycles. It then finds none
    // left in the test above, so this call never nests deeper.
    const Opcode next = Cpu_PeekWord();
    const bool mustRun = g_CpuCyclesLeft <= 0 && !(g_CpuRunState & CPU_RUN_FETCH_FAULT);
    return mustRun ? RunInstruction(next) : next;
}

void Cpu_ExitWithPc() {
    Cpu_UnreadOpcode();
    throw SliceExit{Cpu_CurrentPc() & CPU_ADDRESS_MASK};
}
