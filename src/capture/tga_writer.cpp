// A TGA file, with 16-bit numbers little-endian:
//
//      0  length of the ID: 0           8  x and y origin: 0, 0
//      1  1 with a colour map          12  width, height
//      2  image type                   16  bits per pixel
//      3  first map entry: 0           17  0: bottom row first, no attribute bits
//      5  entries in the map           18  the map (blue, green, red), then the pixels
//      7  bits per map entry
#include "capture/tga_writer.h"

#include <algorithm>
#include <span>

#include "platform/bytes.h"

namespace {

struct TgaForm {
    uint8_t imageType;
    uint8_t mapEntryBits;
    uint8_t pixelBits;
};

constexpr TgaForm COLOUR_MAPPED_RLE = {9, 24, 8};
constexpr TgaForm TRUE_COLOUR = {2, 0, 16};

// A packet starts with its length less one, and this bit when it repeats one byte.
constexpr uint8_t RUN_PACKET = 0x80;
constexpr size_t MAX_PACKET = 128;

// A four-bit level fills the top of a five-bit field.
constexpr int RED_SHIFT = 11;
constexpr int GREEN_SHIFT = 6;
constexpr int BLUE_SHIFT = 1;

std::vector<uint8_t> MakeHeader(TgaForm form, int mapEntries) {
    std::vector<uint8_t> file = {0, mapEntries > 0, form.imageType};
    for (int word : {0, mapEntries}) Bytes_AppendLittle16(file, word);
    file.push_back(form.mapEntryBits);
    for (int word : {0, 0, SHOT_WIDTH, SHOT_HEIGHT}) Bytes_AppendLittle16(file, word);
    file.push_back(form.pixelBits);
    file.push_back(0);
    return file;
}

enum class Packet { Raw, Run };

void WritePackets(std::vector<uint8_t>& file, Packet kind, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const size_t length = std::min(bytes.size(), MAX_PACKET);
        file.push_back((kind == Packet::Run ? RUN_PACKET : 0) | (length - 1));
        file.insert(file.end(), bytes.begin(), bytes.begin() + (kind == Packet::Run ? 1 : length));
        bytes = bytes.subspan(length);
    }
}

// Packets run on from one row into the next, and the last byte always ends a run, if only one of itself.
void Tga_WriteRle(std::vector<uint8_t>& file, std::span<const uint8_t> image) {
    for (auto literals = image.begin(); literals != image.end();) {
        const auto run = std::min(std::adjacent_find(literals, image.end()), image.end() - 1);
        const auto runEnd = std::find_if(run, image.end(), [run](uint8_t byte) { return byte != *run; });
        WritePackets(file, Packet::Raw, {literals, run});
        WritePackets(file, Packet::Run, {run, runEnd});
        literals = runEnd;
    }
}

}  // namespace

std::vector<uint8_t> Tga_WriteColorMapped(const ShotImage& pixels, int count) {
    std::vector<uint8_t> file = MakeHeader(COLOUR_MAPPED_RLE, count);
    for (const ShotPaletteEntry& entry : std::span(g_ShotPalette).first(count)) {
        for (uint8_t byte : {entry.blue, entry.green, entry.red}) file.push_back(byte);
    }
    Tga_WriteRle(file, Shot_MakeIndexImage(pixels, RowOrder::BottomUp));
    return file;
}

std::vector<uint8_t> Tga_WriteTrueColor16(const ShotImage& pixels) {
    std::vector<uint8_t> file = MakeHeader(TRUE_COLOUR, 0);
    for (uint16_t colour : Shot_OrderRows(pixels, RowOrder::BottomUp)) {
        const ShotPaletteEntry levels = Shot_SplitColour(colour);
        Bytes_AppendLittle16(
            file, levels.red << RED_SHIFT | levels.green << GREEN_SHIFT | levels.blue << BLUE_SHIFT);
    }
    return file;
}
