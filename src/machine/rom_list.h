// The TOS and cartridge images that the user has registered, and which of them are active.
// An id that no entry has is never an error.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int32_t ROM_NONE = -1;  // in place of an id or a kind

constexpr int32_t ROM_KIND_TOS = 0;
constexpr int32_t ROM_KIND_DIAGNOSTIC = 1;
constexpr int32_t ROM_KIND_APPLICATION = 2;

constexpr size_t ROM_MAX_PATH_LENGTH = 255;

// The start of an image in file order, zero beyond the file's end. A TOS image holds, big-endian:
//
//     0x00  a short branch over the header
//     0x02  version: major, minor
//     0x08  base address
//     0x18  date in BCD: month, day, century, year
//     0x1C  country << 1, plus 1 for PAL
using RomHeader = std::array<uint8_t, 64>;

constexpr int TOS_VERSION_OFFSET = 0x02;
constexpr int TOS_BASE_OFFSET = 0x08;
constexpr int TOS_DATE_OFFSET = 0x18;
constexpr int TOS_CONFIG_OFFSET = 0x1C;

// The new entry's id. ROM_NONE for a path that is listed already (in any letter case) or too long, and for a
// file that is unreadable or no ROM image.
int32_t RomList_Add(const std::string& path);

void RomList_Remove(int32_t id);

// Empties the list; ids start again at 0.
void RomList_Clear();

int32_t RomList_Count();

// Index 0 is the newest entry.
int32_t RomList_IdAt(int32_t index);

const RomHeader* RomList_GetHeader(int32_t id);  // valid until the list changes
int32_t RomList_GetKind(int32_t id);
std::string RomList_GetPath(int32_t id);
bool RomList_IsActive(int32_t id);

// A TOS image becomes the only active one. A cartridge flips, and every other cartridge goes inactive.
void RomList_ToggleActive(int32_t id);

int32_t RomList_FirstActive(bool wantCartridge);
