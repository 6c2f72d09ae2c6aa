// The program's paths (C:\GAMES\, shot\...) and the host's. Drive C: is the root and H: the home directory.
// Plain host paths are taken too, and a name that is missing is matched without regard to case. All is UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Bit 0 stands for A:, bit 25 for Z:.
uint32_t GetLogicalDrives();

// In the program's form, without a closing backslash unless it is a drive's root.
std::string GetCurrentDirectory();

// Empty for a path that can name nothing, such as one on a drive that does not exist.
std::filesystem::path Path_ToHost(std::string_view path);

// The full path in the program's form, on H: where it lies under the home directory.
std::string Path_FromHost(const std::filesystem::path& path);

// What follows the last separator.
std::string_view Path_FileName(std::string_view path);

// Without regard to the case of ASCII letters.
bool Path_Equals(std::string_view a, std::string_view b);

// Whether the name fits a pattern in which * stands for any text, without regard to case. "*.*" fits every
// name.
bool Path_Matches(std::string_view name, std::string_view pattern);
