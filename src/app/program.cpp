/*
 * Takes the program from the check for a running copy through memory, settings, images, window and
 * devices to the main loop, and down again. WinMain calls Machine_Shutdown whether Program_Start
 * succeeds or fails, but saves the settings only after the loop has run, so a failed start leaves
 * the settings file as it was.
 */
#include "app/program.h"

#include <cstdio>
#include <cstdlib>

#include "app/config.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "capture/music_recorder.h"
#include "floppy/disk_image.h"
#include "machine/bus/memory.h"
#include "machine/machine.h"
#include "machine/memory_map.h"
#include "machine/rom_loader.h"
#include "machine/run_state.h"
#include "platform/files.h"
#include "platform/gui/message_box.h"
#include "platform/host/host.h"
#include "platform/mutex.h"
#include "platform/registry.h"

namespace {

void SaveSettings() {
    if (Config_Save()) return;
    MessageBox(nullptr, "Unable to save the settings in\n" + Registry_FilePath(), "Settings Error...",
               MB_ICONWARNING);
}

// What Quit keeps when the display has gone: the recording, as a whole file, and the settings. It can only
// write files, and say on standard error what failed.
void KeepWhatQuitKeeps() {
    if (g_MusicRecorder) MusicRecorder_Stop(*g_MusicRecorder);
    if (!Config_Save()) {
        std::fprintf(stderr, "vexil: the settings could not be saved in %s\n", Registry_FilePath().c_str());
    }
}

}  // namespace

int WinMain() {
    const NamedMutex instance = CreateMutex("Vexil Atari ST Emulator");
    if (instance.alreadyExists) {
        MessageBox(nullptr, "Vexil is already running!", "Already Running...", MB_ICONWARNING);
        return EXIT_SUCCESS;
    }
    if (!Machine_Init()) {
        MessageBox(nullptr, "Insufficient RAM to run Vexil!", "Memory Error...", MB_ICONWARNING);
        return EXIT_SUCCESS;
    }
    if (!Program_Start()) {
        Machine_Shutdown();
        return EXIT_DEVICE_FAILED;
    }

    while (MainLoop_RunPass()) {
    }

    Machine_Shutdown();
    SaveSettings();
    return EXIT_SUCCESS;
}

bool Program_Start() {
    Config_Load();
    // Set only once the settings are loaded, because the wish saves them: any earlier, it could
    // write the defaults over the user's own.
    Host_SetLastWish(KeepWhatQuitKeeps);
    CreateDirectory("shot");
    CreateDirectory("sound");

    Mem_SetRamSize(g_RAMSizeIndex);
    Disk_LoadImage(g_DriveA);
    Rom_LoadActiveImages();

    MainWnd_Create();
    // The devices are given the window's handle, so the window has to exist by now.
    if (!Machine_Start(g_hMainWnd)) return false;
    Machine_SetRunState(EMU_STATE_GUI);
    return true;
}

void Machine_Shutdown() {
    // Goes before MainWnd_Destroy, as the devices were started on that window.
    Machine_Stop();
    MainWnd_Destroy();
    Mem_Free();
    Disk_Eject();
}
