/*
 * Builds the texts that describe a disk image from its file size and its first sector. For an St
 * image the geometry comes from the boot sector or, failing that, from a guess by size. For the
 * other format it comes from the header. Fields that a path through the code does not fill stay
 * empty.
 */
#include "app/disk_details.h"

#include "platform/files.h"
#include "platform/format.h"

namespace {

constexpr int64_t KILOBYTE = 1024;
constexpr double PER_CENT = 100;

std::string Kilobytes(int64_t bytes) {
    // The division rounds down, so 1023 bytes are shown as 0KB.
    return std::to_string(bytes / KILOBYTE) + "KB";
}

// Both ends count: 0 and 79 give "80 (0 to 79)".
std::string TrackRange(int32_t first, int32_t last) {
    return Format("%d (%d to %d)", last - first + 1, first, last);
}

void DescribeSt(std::span<const uint8_t> head, int64_t fileBytes, DiskDetails& details) {
    const std::optional<DiskGeometry> stated = Disk_ParseBootSector(head, fileBytes);
    const DiskGeometry geometry = stated.value_or(Disk_GuessStGeometry(fileBytes));

    // The form of the text tells the two cases apart: a stated geometry is shown with its range, a
    // guessed one as a bare count.
    details.tracks = stated ? TrackRange(0, geometry.tracks - 1) : std::to_string(geometry.tracks);
    details.sectors = std::to_string(geometry.sectorsPerTrack);
    details.sides = std::to_string(geometry.sides);
    details.capacity = Kilobytes(stated ? fileBytes : geometry.Bytes());
    details.compression = "N/A";
    details.bootSector = Disk_IsBootSectorExecutable(head) ? "Executable" : "Normal";
}

double PerCentSaved(int64_t fileBytes, int64_t diskBytes) {
    // A file as large as its disk or larger saves nothing. The test also keeps a disk size of zero
    // out of the division. A file of 368640 bytes for a disk of 737280 gives 50.
    if (diskBytes <= fileBytes) return 0;
    return (1 - static_cast<double>(fileBytes) / static_cast<double>(diskBytes)) * PER_CENT;
}

void DescribeMsa(std::span<const uint8_t> head, int64_t fileBytes, DiskDetails& details) {
    const std::optional<MsaHeader> header = Disk_ParseMsaHeader(head);
    if (!header) {
        // The message takes the place of the format's name, and the fields below stay empty.
        details.format = File_DescribeResult(LoadResult::NotMsa);
        return;
    }
    details.tracks = TrackRange(header->firstTrack, header->lastTrack);
    details.sectors = std::to_string(header->geometry.sectorsPerTrack);
    details.sides = std::to_string(header->geometry.sides);
    details.capacity = Kilobytes(header->geometry.Bytes());
    details.compression = Format("%.2f%%", PerCentSaved(fileBytes, header->geometry.Bytes()));
}

}  // namespace

std::optional<DiskDetails> DiskDetails_Read(const std::string& path, DiskFormat format) {
    const std::optional<uint64_t> size = File_Size(path);
    const std::optional<std::vector<uint8_t>> head = File_ReadStart(path, DISK_SECTOR_BYTES);
    if (!size || !head) return std::nullopt;

    const auto fileBytes = static_cast<int64_t>(*size);
    // Sets size and format, the first two members, so their order in the struct matters here.
    DiskDetails details = {Kilobytes(fileBytes), g_DiskFormatNames[static_cast<size_t>(format)]};
    if (format == DiskFormat::St) {
        DescribeSt(*head, fileBytes, details);
    } else {
        DescribeMsa(*head, fileBytes, details);
    }
    return details;
}
