// Writes what the demo needs besides its 68000 sources: the disk in both formats, and the ROM's font.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "resources/osd_font.h"
#include "rom/demo/sunset.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A 720 KB disk as TOS formats it: the boot sector, two FATs, the root directory, the clusters.
constexpr int TRACKS = 80;
constexpr int SIDES = 2;
constexpr int TRACK_SECTORS = 9;
constexpr int DISK_SECTORS = TRACKS * SIDES * TRACK_SECTORS;
constexpr size_t SECTOR_BYTES = 512;
constexpr int CLUSTER_SECTORS = 2;
constexpr int FAT_COPIES = 2;
constexpr int FAT_SECTORS = 5;
constexpr int ROOT_ENTRIES = 112;
constexpr int ENTRY_BYTES = 32;
constexpr uint8_t MEDIA_BYTE = 0xF9;
constexpr uint16_t END_OF_CHAIN = 0xFFF;

struct DiskFile {
    std::string_view name;  // 8 + 3 characters, padded with blanks
    Bytes contents;
};

// Appends the part and pads it with zeros to a multiple of the unit.
void AppendPadded(Bytes& bytes, std::span<const uint8_t> part, size_t unit) {
    bytes.insert(bytes.end(), part.begin(), part.end());
    // The outer remainder turns a full unit of padding into none: 28 bytes to a unit of 512 get
    // 484 zeros, 512 bytes get none.
    bytes.resize(bytes.size() + (unit - part.size() % unit) % unit);
}

// The branch and the text fill the first 11 bytes, which puts the disk's parameters at the offsets
// where FAT expects them. The order and width of each field therefore matter. The caller pads the
// result to a sector.
Bytes BootSector() {
    Bytes boot;
    Bytes_AppendLittle16(boot, 0);        // no branch: the disk does not boot
    Bytes_AppendText(boot, "Vexil 001");  // the maker, then a serial number
    Bytes_AppendLittle16(boot, SECTOR_BYTES);
    boot.push_back(CLUSTER_SECTORS);
    Bytes_AppendLittle16(boot, 1);  // sectors before the first FAT
    boot.push_back(FAT_COPIES);
    Bytes_AppendLittle16(boot, ROOT_ENTRIES);
    Bytes_AppendLittle16(boot, DISK_SECTORS);
    boot.push_back(MEDIA_BYTE);
    Bytes_AppendLittle16(boot, FAT_SECTORS);
    Bytes_AppendLittle16(boot, TRACK_SECTORS);
    Bytes_AppendLittle16(boot, SIDES);
    return boot;
}

void AppendEntry(Bytes& directory, const DiskFile& file, uint16_t firstCluster) {
    constexpr size_t DATE_OFFSET = 24;
    // A FAT date holds the years since 1980 from bit 9 up, the month from bit 5 and the day in the
    // low five bits.
    constexpr uint16_t DATE = (2026 - 1980) << 9 | 12 << 5 | 26;
    const size_t start = directory.size();
    Bytes_AppendText(directory, file.name);
    // The name takes 11 bytes. The attributes and the time up to offset 24 stay zero, and the
    // fields after it bring the entry to 32 bytes.
    directory.resize(start + DATE_OFFSET);
    Bytes_AppendLittle16(directory, DATE);
    Bytes_AppendLittle16(directory, firstCluster);
    Bytes_AppendLittle32(directory, file.contents.size());
}

// Two 12-bit entries share three bytes.
Bytes PackFat(std::vector<uint16_t> entries) {
    if (entries.size() % 2 != 0) entries.push_back(0);
    Bytes fat;
    for (size_t i = 0; i < entries.size(); i += 2) {
        // The first entry and the low four bits of the second go here, and the second's upper
        // eight bits follow. 0xFF9 and 0xFFF become F9 FF FF.
        Bytes_AppendLittle16(fat, entries[i] | entries[i + 1] << 12);
        fat.push_back(entries[i + 1] >> 4);
    }
    return fat;
}

Bytes MakeDisk(const std::vector<DiskFile>& files) {
    constexpr size_t CLUSTER_BYTES = CLUSTER_SECTORS * SECTOR_BYTES;
    // The first two entries are reserved, so the first file starts at cluster 2. From here on the
    // size of the FAT is the number of the next free cluster.
    std::vector<uint16_t> fat = {0xF00 | MEDIA_BYTE, END_OF_CHAIN};
    Bytes directory;
    Bytes clusters;
    for (const DiskFile& file : files) {
        // Must come before the file's chain is added, while the size of the FAT still names its
        // first cluster. Contents must not be empty, or the FAT and the clusters would get out of
        // step.
        AppendEntry(directory, file, fat.size());
        AppendPadded(clusters, file.contents, CLUSTER_BYTES);
        for (size_t at = CLUSTER_BYTES; at < file.contents.size(); at += CLUSTER_BYTES) {
            // Files lie in one piece, so each cluster points to the next. A first file of 2500
            // bytes takes three: entry 2 holds 3, entry 3 holds 4 and entry 4 ends the chain.
            fat.push_back(fat.size() + 1);
        }
        fat.push_back(END_OF_CHAIN);
    }

    Bytes disk;
    AppendPadded(disk, BootSector(), SECTOR_BYTES);
    for (int copy = 0; copy < FAT_COPIES; ++copy) {
        AppendPadded(disk, PackFat(fat), FAT_SECTORS * SECTOR_BYTES);
    }
    AppendPadded(disk, directory, ROOT_ENTRIES * ENTRY_BYTES);
    AppendPadded(disk, clusters, CLUSTER_BYTES);
    // Fills the unused clusters with zeros up to 1440 sectors. The files have to fit, as a longer
    // image would be cut here.
    disk.resize(DISK_SECTORS * SECTOR_BYTES);
    return disk;
}

Bytes PackTrack(std::span<const uint8_t> track) {
    constexpr uint8_t RUN_MARK = 0xE5;
    constexpr int RUN_BYTES = 4;
    Bytes packed;
    for (auto at = track.begin(); at != track.end();) {
        const auto end = std::find_if(at, track.end(), [&](uint8_t byte) { return byte != *at; });
        // A packed run takes four bytes: the mark, the value and a 16-bit length. Shorter runs
        // gain nothing, so four zeros are copied and five become E5 00 00 05. The mark itself is
        // packed even when single, or it would read as the start of a run.
        if (end - at > RUN_BYTES || *at == RUN_MARK) {
            packed.push_back(RUN_MARK);
            packed.push_back(*at);
            Bytes_AppendBig16(packed, end - at);
        } else {
            packed.insert(packed.end(), at, end);
        }
        at = end;
    }
    // A track that does not shrink is stored raw. Its record then has the full track length, which
    // is how a reader tells it from a packed one.
    return packed.size() < track.size() ? packed : Bytes(track.begin(), track.end());
}

Bytes ToMsa(std::span<const uint8_t> disk) {
    constexpr int MAGIC = 0x0E0F;
    constexpr size_t TRACK_BYTES = TRACK_SECTORS * SECTOR_BYTES;
    Bytes msa;
    // The header gives the sectors per track, the sides less one, and the first and last track.
    for (const int word : {MAGIC, TRACK_SECTORS, SIDES - 1, 0, TRACKS - 1}) Bytes_AppendBig16(msa, word);
    for (size_t at = 0; at < disk.size(); at += TRACK_BYTES) {
        const Bytes record = PackTrack(disk.subspan(at, TRACK_BYTES));
        Bytes_AppendBig16(msa, record.size());
        msa.insert(msa.end(), record.begin(), record.end());
    }
    return msa;
}

Bytes ReadMe() {
    Bytes text;
    Bytes_AppendText(text, "This is Vexil's demo disk.\r\nThe demo ROM shows PICTURE.PI1.\r\n");
    return text;
}

Bytes Font() {
    Bytes font;
    for (const OsdGlyph& glyph : OSD_FONT) font.insert(font.end(), glyph.begin(), glyph.end());
    return font;
}

bool Save(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    std::copy(bytes.begin(), bytes.end(), std::ostream_iterator<uint8_t>(file));
    // Flushing first brings out errors that the buffer would hide from good(). A file that could
    // not be opened fails here too.
    if (!file.flush()) std::perror(path.c_str());
    return file.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: make_demo_files DISK.st DISK.msa FONT.bin\n", stderr);
        return EXIT_FAILURE;
    }
    const Bytes disk = MakeDisk({{"PICTURE PI1", Sunset_MakeFile()}, {"README  TXT", ReadMe()}});
    // Stops at the first file that cannot be saved.
    const bool saved = Save(argv[1], disk) && Save(argv[2], ToMsa(disk)) && Save(argv[3], Font());
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
