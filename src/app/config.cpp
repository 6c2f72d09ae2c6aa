/*
 * Moves the settings between the registry and the global variables that hold them while the
 * program runs. Two tables tie registry values to variables, and loading and saving walk the same
 * tables, so a setting added there is handled in both directions. The ROM list is stored apart
 * from them, as a count and numbered pairs of path and active flag under a key of its own.
 */
#include "app/config.h"

#include <algorithm>

#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/format.h"
#include "platform/registry.h"
#include "video/display.h"

namespace {

constexpr std::string_view ROOT_KEY = "SOFTWARE\\Vexil";
constexpr std::string_view ROMS_KEY = "ROMS";
constexpr std::string_view ROM_COUNT = "Count";

// A damaged count must not keep the program looking for entries for minutes.
constexpr int32_t MAX_STORED_ROMS = 4096;

constexpr int32_t SYNC_MODE_COUNT = 3;
constexpr int32_t RAM_SIZE_MASK = g_RamSizes.size() - 1;

// The reference is what lets a constant table write to the variables: the entry is const, the
// variable behind it is not.
template <typename Value>
struct Setting {
    std::string_view key;
    std::string_view name;
    Value& value;
};

constexpr Setting<int32_t> NUMBERS[] = {
    {"Graphics", "SyncMode", g_SyncMode},         {"Graphics", "FrameSkip", g_FrameSkip},
    {"Graphics", "VideoDevice", g_VideoDevice},   {"Graphics", "VideoMode", g_VideoMode},
    {"Graphics", "VideoRefresh", g_VideoRefresh}, {"Machine", "RAMSize", g_RAMSizeIndex},
    {"Machine", "FastDisk", g_FastDisk},          {"Machine", "YMSound", g_YMSound},
    {"Machine", "bDACSound", g_bDACSound},        {"Machine", "DiskSound", g_DiskSound},
};

constexpr Setting<std::string> PATHS[] = {
    {"Disks", "DriveA", g_DriveA},
    {"Disks", "DriveB", g_DriveB},
    {"Disks", "Directory", g_Directory},
};

std::string RomPathName(int32_t index) {
    return Format("ROM%d", index);
}

std::string RomActiveName(int32_t index) {
    return Format("Active%d", index);
}

// Backwards, because the list takes each new entry at its head.
void LoadRoms(const HKEY& key) {
    int32_t count = 0;
    RegQueryValue(key, ROM_COUNT, count);
    // A count of 3 reads entries 2, 1 and 0. A count that is zero, negative or missing starts the
    // loop at -1, so nothing is read.
    for (int32_t index = std::clamp(count, 0, MAX_STORED_ROMS) - 1; index >= 0; index--) {
        std::string path;
        if (!RegQueryValue(key, RomPathName(index), path)) continue;
        const int32_t id = RomList_Add(path);
        int32_t active = 0;
        RegQueryValue(key, RomActiveName(index), active);
        // The list offers a toggle and no setter, so this relies on a newly added entry being
        // inactive.
        if (id != ROM_NONE && active != 0) RomList_ToggleActive(id);
    }
}

void SaveRoms(const HKEY& key) {
    RegSetValue(key, ROM_COUNT, RomList_Count());
    // The number in the name is the position in the list, not the id. Loading from the last
    // position down puts entry 0 back at the head, so the order survives.
    for (int32_t index = 0; index < RomList_Count(); index++) {
        const int32_t id = RomList_IdAt(index);
        RegSetValue(key, RomPathName(index), RomList_GetPath(id));
        RegSetValue(key, RomActiveName(index), RomList_IsActive(id) ? 1 : 0);
    }
}

}  // namespace

void Config_Load() {
    const std::optional<HKEY> root = RegOpenKey(HKEY_LOCAL_MACHINE, ROOT_KEY);
    if (!root) return;

    LoadRoms(RegCreateKey(*root, ROMS_KEY));
    for (const auto& [key, name, value] : NUMBERS) RegQueryValue(RegCreateKey(*root, key), name, value);
    g_SyncMode %= SYNC_MODE_COUNT;
    // The mask keeps the index in range as long as the number of sizes is a power of two. With
    // four sizes it is 3, and a stored 6 becomes 2.
    g_RAMSizeIndex &= RAM_SIZE_MASK;

    for (const auto& [key, name, value] : PATHS) {
        std::string path;
        // The path is read into a local first, so that a refused one leaves the variable as it
        // was.
        if (RegQueryValue(RegCreateKey(*root, key), name, path) && path.size() <= CONFIG_MAX_PATH_LENGTH) {
            value = path;
        }
    }
}

bool Config_Save() {
    const HKEY root = RegCreateKey(HKEY_LOCAL_MACHINE, ROOT_KEY);
    // Without this, a list that has become shorter would leave the numbered entries of the longer
    // one behind.
    RegDeleteKey(root, ROMS_KEY);
    SaveRoms(RegCreateKey(root, ROMS_KEY));
    for (const auto& [key, name, value] : NUMBERS) RegSetValue(RegCreateKey(root, key), name, value);
    for (const auto& [key, name, value] : PATHS) RegSetValue(RegCreateKey(root, key), name, value);
    return RegFlushKey(root);
}
