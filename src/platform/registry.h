// The registry, kept in the text file $XDG_CONFIG_HOME/vexil/settings.txt (~/.config when that is not set).
// Opening a key under HKEY_LOCAL_MACHINE reads the file; only RegFlushKey writes it.
//
// Each line holds one value under its full name, so that a damaged line costs no other:
//
//     SOFTWARE\Vexil\ROMS\Count = 1
//     SOFTWARE\Vexil\ROMS\ROM0 = "C:\roms\tos.img"
//
// A number is signed and decimal. A string runs from the line's first quote to its last; in it %0A stands
// for a line feed and %25 for a percent sign, and everything else for itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using RegistryValue = std::variant<int32_t, std::string>;
using RegistryValues = std::map<std::string, RegistryValue>;  // By full name.

// An open key. It shares its values with the key under which it was opened, and needs no closing.
struct HKEY {
    std::shared_ptr<RegistryValues> values;
    std::string prefix;  // The key's full name and a backslash.
};

inline const HKEY HKEY_LOCAL_MACHINE;

// A key exists while it, or a key below it, holds a value.
std::optional<HKEY> RegOpenKey(const HKEY& parent, std::string_view name);
// Opens the key whether it exists or not.
HKEY RegCreateKey(const HKEY& parent, std::string_view name);
void RegDeleteKey(const HKEY& parent, std::string_view name);

// These leave the value alone and return false when it is missing or of the other type.
bool RegQueryValue(const HKEY& key, std::string_view name, int32_t& value);
bool RegQueryValue(const HKEY& key, std::string_view name, std::string& value);

void RegSetValue(const HKEY& key, std::string_view name, RegistryValue value);

// Replaces the file in one step. After a failure, or a crash, the previous file is whole.
[[nodiscard]] bool RegFlushKey(const HKEY& key);

// The host's path of the file, for messages.
std::string Registry_FilePath();
