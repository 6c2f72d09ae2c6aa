/*
 * Loads a disk image in steps that work on local data: the file is read, turned into a geometry
 * and sectors, byte-swapped, and moved into g_DiskImage last, so a failed load leaves the old disk
 * untouched.
 */
#include "floppy/disk_image.h"

#include <utility>

#include "machine/bus/memory.h"

namespace {

LoadResult TakeRawImage(std::vector<uint8_t> file, DiskImage& image) {
    const int64_t size = std::ssize(file);
    if (size < DISK_SECTOR_BYTES) return LoadResult::TooShort;

    // The geometry comes from the file's bytes, so this must precede the move.
    image.geometry = Disk_ParseBootSector(file, size).value_or(Disk_GuessStGeometry(size));
    image.sectors = std::move(file);
    // Drops a partial last sector: 1000 bytes leave 512.
    image.sectors.resize(size - size % DISK_SECTOR_BYTES);
    return LoadResult::Loaded;
}

}  // namespace

LoadResult Disk_LoadImage(const std::string& path) {
    const std::optional<DiskFormat> format = Disk_FormatOfPath(path);
    if (!format) return LoadResult::UnknownType;

    std::vector<uint8_t> file;
    LoadResult result = File_ReadImage(path, DISK_MAX_BYTES, file);
    if (result != LoadResult::Loaded) return result;

    DiskImage image;
    result = format == DiskFormat::St ? TakeRawImage(std::move(file), image)
                                      : Disk_UnpackMsa(file, image.geometry, image.sectors);
    if (result != LoadResult::Loaded) return result;

    Mem_SwapPairs(image.sectors);
    g_DiskImage = std::move(image);
    return LoadResult::Loaded;
}

void Disk_Eject() {
    g_DiskImage = DiskImage();
}

bool Disk_IsInserted() {
    return !g_DiskImage.sectors.empty();
}
