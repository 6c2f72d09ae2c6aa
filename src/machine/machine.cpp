/*
 * Brings the emulated machine up, runs it and shuts it down by calling the other modules in a
 * fixed order. Machine_RunFrame alternates between the scheduler, which says how many cycles may
 * pass, and Machine_Execute, which spends them, until the frame ends or the processor cannot go
 * on.
 */
#include "machine/machine.h"

#include "audio/psg.h"
#include "audio/sound_output.h"
#include "capture/music_recorder.h"
#include "cpu/cpu.h"
#include "floppy/disk_image.h"
#include "floppy/dma.h"
#include "machine/acia.h"
#include "machine/bus/memory.h"
#include "machine/ikbd.h"
#include "machine/input.h"
#include "machine/io_dispatch.h"
#include "machine/memory_map.h"
#include "machine/mfp.h"
#include "machine/reset.h"
#include "machine/rom_loader.h"
#include "machine/run_state.h"
#include "machine/scheduler.h"
#include "video/display.h"
#include "video/osd.h"
#include "video/shifter.h"

namespace {

// The floppy's notices go to the first. Both stay taken, so other messages appear below them.
constexpr int PERMANENT_MESSAGE_SLOTS = 2;

}  // namespace

bool Machine_Init() {
    if (!Mem_Allocate()) return false;
    // The map takes host addresses from the memory block, so the block must exist first.
    Mem_BuildMap();
    Rom_Init();
    Disk_Eject();

    Io_Init();
    Mfp_Init();
    Acia_Init();
    Ikbd_Init();
    Dma_Init();
    Sched_Init();

    g_CpuResetCallback = Io_Reset;
    Cpu_BuildOpcodeTable();
    return true;
}

bool Machine_Start(HWND window) {
    // The first failure skips the devices after it and leaves the machine without its reset.
    if (!Display_Init(window) || !Input_Init(window) || !Sound_Init(window)) return false;

    Shifter_StartFrame();
    Psg_TakeLog();
    Machine_Reset(true);

    Osd_Clear();
    for (int slot = 0; slot < PERMANENT_MESSAGE_SLOTS; ++slot) Osd_Add("", OSD_NO_EXPIRY, false);
    return true;
}

void Machine_Stop() {
    Machine_SetRunState(EMU_STATE_NONE);
    Sound_Shutdown();
    // The recording must be finished while its recorder still exists; the next line destroys it.
    if (g_MusicRecorder) MusicRecorder_Stop(*g_MusicRecorder);
    g_MusicRecorder.reset();
    Input_Release();
    Display_Release();
}

bool Machine_Execute(int32_t cycles) {
    if (Cpu_Execute(cycles) == CPU_EXEC_DONE) return true;
    Machine_Reset(true);
    Input_SnapshotKeyboard();
    return false;
}

bool Machine_RunFrame() {
    for (;;) {
        const int32_t cycles = Sched_ServiceEvents();
        if (cycles == SCHED_FRAME_ENDED) return true;
        // SCHED_CALL_AGAIN means there is nothing to execute yet, so the loop asks the scheduler
        // again.
        if (cycles != SCHED_CALL_AGAIN && !Machine_Execute(cycles)) return false;
    }
}
