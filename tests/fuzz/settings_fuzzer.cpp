// Any file as the settings. Whatever is read from it must come back the same after it has been saved.

#include <filesystem>

#include "fuzz/fuzzer.h"
#include "platform/files.h"
#include "platform/host/memory_host.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::create_directories(Host_SettingsDirectory());
    DeleteFile(Registry_FilePath());
    Fuzz_Check(File_WriteNew(Registry_FilePath(), {data, size}), "the input is stored");

    const HKEY loaded = RegCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE");
    Fuzz_Check(RegFlushKey(loaded), "the settings are saved");
    Fuzz_Check(*RegCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE").values == *loaded.values,
               "saving changes no value");
    return 0;
}
