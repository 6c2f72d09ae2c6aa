#include "cpu/execute.h"

#include <utility>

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
    if (!g_CpuRegionsKnown) [[unlikely]] {
        Cpu_LeaveFetchRegion(g_CpuPc);
        Cpu_OpenRamWindows();
        g_CpuRegionsKnown = true;
    }
    g_CpuNextWord = g_CpuPc + g_CpuFetchOffset;
}

void CloseSlice() {
    g_CpuPc = Cpu_CurrentPc(g_CpuCore);
    g_CpuSr = Cpu_ReadSr();
    g_CpuCycleCounter += Cpu_CyclesUsed(g_CpuCore);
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
    if (g_CpuTracePending) Cpu_ParkCycles(g_CpuCore);
}

CpuProgress RunInstruction(CpuProgress at, Opcode opcode) {
    return g_OpcodeHandlers[opcode](at.nextWord + CPU_WORD_BYTES, opcode, at.cyclesLeft);
}

// Runs one instruction whatever the budget, then goes on for as long as the cycles and the fetch region last.
// Every handler returns to this loop, which keeps the stack flat whatever the compiler does.
void Cpu_Dispatch() {
    const bool prefetched = std::exchange(g_CpuPrefetchPending, false);
    if (g_CpuNextWord >= g_CpuFetchLimit && !Cpu_CrossFetchLimit()) return;

    CpuProgress at{g_CpuNextWord, g_CpuCyclesLeft};
    at = RunInstruction(at, prefetched ? g_CpuPrefetchWord : Cpu_WordAt(at.nextWord));
    while (at.cyclesLeft > 0 && at.nextWord < g_CpuFetchLimit) {
        at = RunInstruction(at, Cpu_WordAt(at.nextWord));
    }
    g_CpuNextWord = at.nextWord;
    g_CpuCyclesLeft = at.cyclesLeft;
}

// Returns whether the slice goes on.
bool Cpu_OutOfCycles() {
    if (g_CpuTracePending) {
        Cpu_Jump(g_CpuCore, Cpu_Exception(VEC_TRACE));
        Cpu_Charge(g_CpuCore, CPU_TRACE_CYCLES);
    }
    TakeDueInterrupt();
    g_CpuCyclesLeft += g_CpuParkedCycles;
    g_CpuParkedCycles = 0;
    return g_CpuCyclesLeft > 0;
}

void StartSlice() {
    if (!Cpu_IsInFetchRegion(g_CpuPc) && !Cpu_LookupFetchRegion(g_CpuPc)) {
        throw SliceExit{CPU_EXEC_FETCH_FAULT};
    }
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

// Flattened, because a slice is often only a few instructions long.
[[gnu::flatten]] uint32_t Cpu_Execute(int32_t cycles) {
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

void Cpu_RecheckInterrupts() {
    if (g_CpuCyclesLeft <= 0) return;
    TakeDueInterrupt();
    ArmTrace();
    // As at a slice's start, the next instruction runs even if these two left no cycles. It then finds none
    // left in the test above, so this call never nests deeper.
    if (g_CpuCyclesLeft <= 0) Cpu_Dispatch();
}

void Cpu_ExitWithPc() {
    Cpu_UnreadOpcode(g_CpuCore);
    throw SliceExit{Cpu_CurrentPc(g_CpuCore) & CPU_ADDRESS_MASK};
}
