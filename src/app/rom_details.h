// What the Options page says about an entry of the ROM list, from the header of its image.
#pragma once

#include <cstdint>
#include <string>

enum class RomColumn { Filename, Type, Base, Version, Date, Country, Active };

// Empty for an id that no entry has.
std::string RomDetails_GetText(int32_t id, RomColumn column);
