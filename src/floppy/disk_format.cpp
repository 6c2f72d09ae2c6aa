#include "floppy/disk_format.h"

#include <algorithm>
#include <array>

#include "platform/bytes.h"
#include "platform/paths.h"

namespace {

constexpr int32_t MAX_SIDES = 2;

// A ".st" file is the disk's sectors and nothing else. These fields of its first sector are little-endian.
constexpr size_t BOOT_TOTAL_SECTORS = 0x13;
constexpr size_t BOOT_SECTORS_PER_TRACK = 0x18;
constexpr size_t BOOT_SIDES = 0x1A;
constexpr uint16_t BOOT_EXECUTABLE_SUM = 0x1234;

// What formatting programs get onto a real disk.
constexpr int32_t USUAL_SECTORS_PER_TRACK = 9;
constexpr int32_t MOST_SECTORS_PER_TRACK = 11;
constexpr int32_t MOST_TRACKS = 84;

// A ".msa" file, in big-endian words:
//
//      0  identifier
//      2  sectors per track
//      4  sides - 1
//      6  first track
//      8  last track
//     10  for each track and side a length, then the data. When the length is not that of a whole track the
//         data is packed: the marker, a value and a count word stand for a run, any other byte for itself.
constexpr size_t MSA_SECTORS_PER_TRACK = 2;
constexpr size_t MSA_LAST_SIDE = 4;
constexpr size_t MSA_FIRST_TRACK = 6;
constexpr size_t MSA_LAST_TRACK = 8;
constexpr size_t MSA_HEADER_BYTES = 10;
constexpr uint16_t MSA_IDENTIFIER = 0x0E0F;
constexpr uint8_t MSA_RUN_MARKER = 0xE5;

using Sector = std::array<uint8_t, DISK_SECTOR_BYTES>;

Sector PadToSector(std::span<const uint8_t> head) {
    Sector sector{};
    std::copy_n(head.begin(), std::min(head.size(), sector.size()), sector.begin());
    return sector;
}

bool IsUsable(const DiskGeometry& geometry) {
    return geometry.sides <= MAX_SIDES && geometry.Bytes() > 0 && geometry.Bytes() <= DISK_MAX_BYTES;
}

// Past the end of the file it reads zeros, so an image that is cut off inside its last track still loads.
class MsaReader {
public:
    explicit MsaReader(std::span<const uint8_t> file) : file_(file) {}

    bool AtEnd() const { return position_ >= file_.size(); }
    uint8_t Byte() { return AtEnd() ? 0 : file_[position_++]; }

    uint16_t Word() {
        const uint8_t high = Byte();
        return high << 8 | Byte();
    }

private:
    std::span<const uint8_t> file_;
    size_t position_ = MSA_HEADER_BYTES;
};

// False when a run is longer than the rest of the track.
bool UnpackTrack(MsaReader& reader, size_t trackBytes, std::vector<uint8_t>& sectors) {
    const bool packed = reader.Word() != trackBytes;
    const size_t end = sectors.size() + trackBytes;
    while (sectors.size() < end) {
        const uint8_t byte = reader.Byte();
        if (packed && byte == MSA_RUN_MARKER) {
            const uint8_t value = reader.Byte();
            sectors.insert(sectors.end(), reader.Word(), value);
        } else {
            sectors.push_back(byte);
        }
    }
    return sectors.size() == end;
}

}  // namespace

std::optional<DiskFormat> Disk_FormatOfPath(std::string_view path) {
    if (Path_Matches(path, "*.st")) return DiskFormat::St;
    if (Path_Matches(path, "*.msa")) return DiskFormat::Msa;
    return std::nullopt;
}

std::optional<DiskGeometry> Disk_ParseBootSector(std::span<const uint8_t> head, int64_t fileBytes) {
    const Sector boot = PadToSector(head);
    const int32_t total = Bytes_ReadLittle16(boot, BOOT_TOTAL_SECTORS);
    const int32_t sides = Bytes_ReadLittle16(boot, BOOT_SIDES);
    const int32_t sectorsPerTrack = Bytes_ReadLittle16(boot, BOOT_SECTORS_PER_TRACK);
    if (total * DISK_SECTOR_BYTES != fileBytes || sides == 0 || sectorsPerTrack == 0) return std::nullopt;

    const DiskGeometry geometry{total / sides / sectorsPerTrack, sides, sectorsPerTrack};
    return IsUsable(geometry) ? std::optional(geometry) : std::nullopt;
}

DiskGeometry Disk_GuessStGeometry(int64_t fileBytes) {
    const int64_t total = fileBytes / DISK_SECTOR_BYTES;
    const int32_t sides = total > MOST_TRACKS * MOST_SECTORS_PER_TRACK ? MAX_SIDES : 1;
    const int64_t perSide = total / sides;

    // The shortest tracks that hold the side without there being too many of them.
    const int64_t perTrack = std::max<int64_t>(USUAL_SECTORS_PER_TRACK, perSide / (MOST_TRACKS + 1) + 1);
    return {static_cast<int32_t>(perSide / perTrack), sides, static_cast<int32_t>(perTrack)};
}

bool Disk_IsBootSectorExecutable(std::span<const uint8_t> head) {
    const Sector boot = PadToSector(head);
    uint16_t sum = 0;
    for (size_t offset = 0; offset < boot.size(); offset += 2) sum += Bytes_ReadBig16(boot, offset);
    return sum == BOOT_EXECUTABLE_SUM;
}

std::optional<MsaHeader> Disk_ParseMsaHeader(std::span<const uint8_t> head) {
    const Sector header = PadToSector(head);
    if (Bytes_ReadBig16(header, 0) != MSA_IDENTIFIER) return std::nullopt;

    const int32_t first = Bytes_ReadBig16(header, MSA_FIRST_TRACK);
    const int32_t last = Bytes_ReadBig16(header, MSA_LAST_TRACK);
    const int32_t sides = Bytes_ReadBig16(header, MSA_LAST_SIDE) + 1;
    return MsaHeader{{last - first + 1, sides, Bytes_ReadBig16(header, MSA_SECTORS_PER_TRACK)}, first, last};
}

LoadResult Disk_UnpackMsa(std::span<const uint8_t> file, DiskGeometry& geometry,
                          std::vector<uint8_t>& sectors) {
    const std::optional<MsaHeader> header = Disk_ParseMsaHeader(file);
    if (!header) return LoadResult::NotMsa;
    if (header->firstTrack != 0) return LoadResult::NoFirstTrack;
    geometry = header->geometry;
    if (!IsUsable(geometry)) return LoadResult::BadGeometry;

    MsaReader reader(file);
    sectors.clear();
    sectors.reserve(geometry.Bytes());
    for (int32_t record = 0; record < geometry.tracks * geometry.sides; ++record) {
        if (reader.AtEnd()) return LoadResult::TooShort;
        if (!UnpackTrack(reader, geometry.sectorsPerTrack * DISK_SECTOR_BYTES, sectors)) {
            return LoadResult::DamagedTrack;
        }
    }
    return LoadResult::Loaded;
}
