// Any file as the settings. Whatever is read from it must come back the same after it has been saved, and the
// program must start with it, show its pages and run.

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/config.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/program.h"
#include "fuzz/fuzzer.h"
#include "machine/machine.h"
#include "machine/rom_list.h"
#include "machine/run_state.h"
#include "platform/files.h"
#include "platform/host/memory_host.h"
#include "platform/registry.h"
#include "support/test_machine.h"

namespace {

constexpr std::chrono::seconds LONGEST_FRAME{2};

void Store(std::span<const uint8_t> settings) {
    std::filesystem::create_directories(Host_SettingsDirectory());
    DeleteFile(Registry_FilePath());
    Fuzz_Check(File_WriteNew(Registry_FilePath(), settings), "the settings are stored");
}

// Otherwise a setting that an input lacks would keep the value that an earlier one gave it.
void RestoreDefaults() {
    static const std::vector<uint8_t> defaults = [] {
        Fuzz_Check(Config_Save(), "the defaults are saved");
        return File_Read(Registry_FilePath(), SIZE_MAX).value();
    }();
    Store(defaults);
    Config_Load();
    RomList_Clear();
}

void SaveAndReload() {
    const HKEY loaded = RegCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE");
    Fuzz_Check(RegFlushKey(loaded), "the settings are saved");
    Fuzz_Check(*RegCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE").values == *loaded.values,
               "saving changes no value");
}

void ShowPagesAndRun() {
    MainLoop_RunPass();
    Gui_ShowPage(PAGE_OPTIONS);
    MainLoop_RunPass();

    const auto start = Host_Now();
    Machine_SetRunState(EMU_STATE_RUN);
    MainLoop_RunPass();
    Fuzz_Check(Host_Now() - start < LONGEST_FRAME, "the program stays responsive");
}

// A display device or mode that does not exist is refused with a message box.
void RunProgram() {
    MemoryHost_WhenIdle([] { MemoryHost_TapKey(VK_RETURN); });
    Fuzz_Check(Machine_Init(), "there is memory");
    if (Program_Start()) ShowPagesAndRun();
    Machine_Shutdown();
    Fuzz_Check(Config_Save(), "the program saves its settings");
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryHost_Reset();
    TestMachine::WriteFile("tos.img", TestMachine::MakeRom({0x60FE}));  // bra *
    RestoreDefaults();
    Store({data, size});
    SaveAndReload();

    // The program makes its folders in the current directory.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(Host_HomeDirectory());
    RunProgram();
    std::filesystem::current_path(previous);
    return 0;
}
