// The two kinds of disk image file, ".st" and ".msa": what their headers say, and how to get at the sectors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "machine/bus/image_file.h"

constexpr int32_t DISK_SECTOR_BYTES = 512;

// The most that a boot sector can describe. No image, packed or unpacked, may be larger.
constexpr int64_t DISK_MAX_BYTES = int64_t{0xFFFF} * DISK_SECTOR_BYTES;

enum class DiskFormat { Msa, St };

struct DiskGeometry {
    int32_t tracks = 0;
    int32_t sides = 0;
    int32_t sectorsPerTrack = 0;

    int64_t Bytes() const { return int64_t{tracks} * sides * sectorsPerTrack * DISK_SECTOR_BYTES; }
    bool operator==(const DiskGeometry&) const = default;
};

// By the text after the last dot, in any letter case.
std::optional<DiskFormat> Disk_FormatOfPath(std::string_view path);

// In the functions below `head` is the start of the file, in file order. Bytes that it lacks count as 0.

// What the boot sector of a ".st" file says, when that makes a disk of the file's size.
std::optional<DiskGeometry> Disk_ParseBootSector(std::span<const uint8_t> head, int64_t fileBytes);

// The geometry of a ".st" file whose boot sector does not describe it.
DiskGeometry Disk_GuessStGeometry(int64_t fileBytes);

bool Disk_IsBootSectorExecutable(std::span<const uint8_t> head);

// The header as it stands, sensible or not.
struct MsaHeader {
    DiskGeometry geometry;  // of the tracks stored
    int32_t firstTrack;
    int32_t lastTrack;
};

// Nothing when the identifier is missing.
std::optional<MsaHeader> Disk_ParseMsaHeader(std::span<const uint8_t> head);

// Gives the geometry and the sectors, in file order, of a whole ".msa" file.
LoadResult Disk_UnpackMsa(std::span<const uint8_t> file, DiskGeometry& geometry,
                          std::vector<uint8_t>& sectors);
