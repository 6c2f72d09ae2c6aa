// The file, with big-endian numbers:
//
//      0  "YM6!LeOnArD!"      20  digidrums     28  loop frame
//     12  frames              22  chip clock    32  bytes of additional data
//     16  attributes          26  frame rate    34  song name, author and comment, each ended by a zero
//
// Then come sixteen planes, one for each register with one byte for each frame, and "End!".
#include "capture/ym6_writer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/bytes.h"
#include "platform/files.h"

namespace {

constexpr uint32_t ATTRIBUTE_INTERLEAVED = 1;
constexpr uint16_t DIGIDRUM_COUNT = 0;
constexpr uint32_t CHIP_CLOCK_HZ = 2000000;
constexpr uint16_t FRAME_RATE_HZ = 50;
constexpr uint32_t LOOP_FRAME = 0;
constexpr uint16_t ADDITIONAL_BYTES = 0;
constexpr std::string_view AUTHOR = "Unknown.";
constexpr std::string_view COMMENT = "Generated with Vexil";
constexpr std::array<uint8_t, 4> END_MARK = {'E', 'n', 'd', '!'};

constexpr int PLANE_COUNT = 16;
constexpr size_t BLOCK_BYTES = 4096;

bool WriteHeader(OutputFile& file, std::string_view songName, uint32_t frameCount) {
    std::vector<uint8_t> header;
    Bytes_AppendText(header, "YM6!LeOnArD!");
    Bytes_AppendBig32(header, frameCount);
    Bytes_AppendBig32(header, ATTRIBUTE_INTERLEAVED);
    Bytes_AppendBig16(header, DIGIDRUM_COUNT);
    Bytes_AppendBig32(header, CHIP_CLOCK_HZ);
    Bytes_AppendBig16(header, FRAME_RATE_HZ);
    Bytes_AppendBig32(header, LOOP_FRAME);
    Bytes_AppendBig16(header, ADDITIONAL_BYTES);
    for (const std::string_view text : {songName, AUTHOR, COMMENT}) {
        Bytes_AppendText(header, text);
        header.push_back(0);
    }
    return file.Write(header);
}

// The last two planes are for special effects, which a recording does not have.
bool WritePlanes(OutputFile& file, std::span<const YmRegisters> frames) {
    std::array<uint8_t, BLOCK_BYTES> block;
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        for (size_t first = 0; first < frames.size(); first += BLOCK_BYTES) {
            const size_t count = std::min(BLOCK_BYTES, frames.size() - first);
            for (size_t i = 0; i < count; ++i) {
                block[i] = plane < YM_REGISTER_COUNT ? frames[first + i][plane] : 0;
            }
            if (!file.Write(std::span(block).first(count))) return false;
        }
    }
    return true;
}

}  // namespace

bool Ym6_WriteFile(std::string_view name, std::span<const YmRegisters> frames) {
    std::optional<OutputFile> file = OutputFile::Create(name);
    if (!file) return false;

    const bool written = WriteHeader(*file, name, frames.size()) && WritePlanes(*file, frames) &&
                         file->Write(END_MARK) && file->Close();
    if (!written) DeleteFile(name);
    return written;
}
