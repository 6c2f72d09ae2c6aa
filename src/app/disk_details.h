// What the Disk Menu says about a disk image, from the first sector of its file alone.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "floppy/disk_format.h"

// By DiskFormat.
inline constexpr std::array g_DiskFormatNames = {"M.S.A.", "PaCifiST"};

struct DiskDetails {
    std::string size;
    std::string format;  // Or what is wrong with the file.
    std::string tracks;
    std::string sectors;
    std::string sides;
    std::string capacity;
    std::string compression;
    std::string bootSector;
};

// Nothing when the file cannot be opened.
std::optional<DiskDetails> DiskDetails_Read(const std::string& path, DiskFormat format);
