// The disk in drive A: a whole image in host memory. It is never written back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "floppy/disk_format.h"
#include "machine/bus/image_file.h"

struct DiskImage {
    DiskGeometry geometry;

    // Track by track, side 0 before side 1, in the memory block's byte order. Empty when there is no disk.
    std::vector<uint8_t> sectors;
};

inline DiskImage g_DiskImage;

// Inserts a ".st" or ".msa" file. When that fails, the old disk stays in the drive.
LoadResult Disk_LoadImage(const std::string& path);

// Empties the drive and frees the image.
void Disk_Eject();

bool Disk_IsInserted();
