#include "cpu/cpu.h"

void Cpu_EndSlice() {
    g_CpuSavedCycles -= g_CpuSliceBudget;
    g_CpuSliceBudget = 0;
}

void Cpu_RequestBusError() {
    g_CpuBusErrorRequest = true;
}
