// The settings in the registry. They are read once at start-up and written once at exit; in between, the
// variables that are named after them are the only copy.
#pragma once

#include <string>

// In bytes, for the three paths below. A longer path is refused, never cut.
constexpr size_t CONFIG_MAX_PATH_LENGTH = 511;

// The image in drive A, or empty. It may name a file that did not load at start-up.
inline std::string g_DriveA;
// There is no drive B: this is only read and written back.
inline std::string g_DriveB;
// The directory that the Disk Menu shows, with a closing backslash.
inline std::string g_Directory;

// A value that is missing or unusable keeps its default.
void Config_Load();

// After a failure the settings that were saved before are whole.
[[nodiscard]] bool Config_Save();
