#include "app/main_loop.h"

#include "app/main_window.h"
#include "capture/screenshot.h"
#include "cpu/cpu.h"
#include "debugger/breakpoints.h"
#include "machine/input.h"
#include "machine/machine.h"
#include "machine/reset.h"
#include "machine/run_state.h"
#include "machine/scheduler.h"
#include "platform/virtual_keys.h"
#include "video/display.h"

namespace {

constexpr uint8_t KEY_RESET = VK_F11;
constexpr uint8_t KEY_STOP = VK_F12;
constexpr int IDLE_WAIT_MS = 10;

// The kind of run that goes on when the reset key is released.
int32_t g_StateAfterReset = EMU_STATE_RUN;

void Idle() {
    WaitMessage(IDLE_WAIT_MS);
}

void EnterState() {
    if (g_EmuState == EMU_STATE_GUI) Shot_Capture(*g_DDBack);
    Display_Clear();
    if (g_EmuState == EMU_STATE_GUI) Gui_ShowPage(g_CurrentPage);
    g_EmuPrevState = g_EmuState;
}

// True when one of the two keys has interrupted the run.
bool ObeyKeys() {
    if (Input_IsKeyDown(KEY_RESET)) {
        Machine_Reset(Input_IsKeyDown(VK_SHIFT));
        g_StateAfterReset = g_EmuState;
        Machine_SetRunState(EMU_STATE_RESET_WAIT);
        return true;
    }
    if (Input_IsKeyDown(KEY_STOP)) {
        Machine_SetRunState(EMU_STATE_GUI);
        return true;
    }
    return false;
}

void AwaitResetKeyRelease() {
    Input_SnapshotKeyboard();
    if (Input_IsKeyDown(KEY_RESET)) {
        Idle();
    } else {
        Machine_SetRunState(g_StateAfterReset);
    }
}

// A ROM that faults again and again ends no frame, so only the rest after each fault paces the loop then.
void RunFrame() {
    if (!ObeyKeys() && !Machine_RunFrame()) Idle();
}

void RunDebuggerStep() {
    if (ObeyKeys()) return;

    const uint32_t from = g_CpuPc;
    const bool executes = Sched_ServiceEvents() != SCHED_CALL_AGAIN;
    if (executes && !Machine_Execute(CPU_BUS_GRID)) return Idle();
    Cpu_TakeInterruptNow();

    // A pass that only raised a masked interrupt must not stop again at the breakpoint that the run starts
    // from.
    if ((executes || g_CpuPc != from) && Dbg_StopsAt(g_CpuPc)) Machine_SetRunState(EMU_STATE_GUI);
}

}  // namespace

bool MainLoop_RunPass() {
    if (Gui_PumpMessages()) return false;
    if (!g_AppActive) {
        Idle();
        return true;
    }

    if (g_EmuPrevState != g_EmuState) EnterState();
    switch (g_EmuState) {
        case EMU_STATE_RUN: RunFrame(); break;
        case EMU_STATE_RESET_WAIT: AwaitResetKeyRelease(); break;
        case EMU_STATE_DEBUG_RUN: RunDebuggerStep(); break;
        default: Idle(); break;
    }
    return true;
}
