#include "capture/gif_writer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "capture/image_magick.h"
#include "platform/files.h"
#include "platform/host/memory_host.h"
#include "platform/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t DATA_OFFSET = 792;
constexpr int CLEAR = 256;
constexpr int END = 257;

struct Code {
    int value;
    bool firstAtItsWidth;  // The code before it made the decoder widen.
    size_t endBit;
};

// The codes as a decoder reads them, up to the end code. Bits missing or a byte left over fail the test.
std::vector<Code> ReadCodes(const Bytes& file) {
    Bytes data;
    size_t at = DATA_OFFSET;
    for (; file.at(at) != 0; at += 1 + file[at]) {
        data.insert(data.end(), &file[at + 1], &file.at(at + 1 + file[at]));
    }
    EXPECT_EQ(Bytes(file.begin() + at, file.end()), (Bytes{0, ';'}));

    std::vector<Code> codes;
    size_t bit = 0;
    for (int width = 9, nextFree = END; codes.empty() || codes.back().value != END; ++nextFree) {
        const bool widens = nextFree == 1 << width;
        width += widens;
        int value = 0;
        for (int i = 0; i < width; ++i, ++bit) value |= (data.at(bit / 8) >> bit % 8 & 1) << i;
        codes.push_back({value, widens, bit});
        if (value == CLEAR) {
            width = 9;
            nextFree = CLEAR;
        }
    }
    EXPECT_EQ((bit + 7) / 8, data.size());
    return codes;
}

Bytes RandomRuns(uint32_t seed, size_t size, int values, int longestRun) {
    std::mt19937 random(seed);
    Bytes pixels;
    while (pixels.size() < size) {
        const uint8_t value = random() % values;
        pixels.insert(pixels.end(), 1 + random() % longestRun, value);
    }
    pixels.resize(size);
    return pixels;
}

// Has the pixels written as greys and decoded again. Returns the file's codes.
std::vector<Code> RoundTrip(int width, const Bytes& pixels) {
    const Bytes file = Gif_Write(width, pixels.size() / width, pixels, nullptr);
    MemoryHost_Reset();
    EXPECT_TRUE(File_WriteNew("H:\\test.gif", file));
    EXPECT_TRUE(std::ranges::equal(DecodeWithImageMagick(Path_ToHost("H:\\test.gif")), pixels,
                                   [](uint32_t rgb, uint8_t grey) { return rgb == grey * 0x010101u; }));
    return ReadCodes(file);
}

TEST(GifWriter, WritesTheWholeLayout) {
    GifPalette palette{};
    palette[1] = {0x10, 0x20, 0x30};
    Bytes expected = {'G', 'I', 'F', '8', '7', 'a', 2, 0, 1, 0, 0xF7, 0, 0, 0, 0, 0, 0x10, 0x20, 0x30};
    expected.resize(781);
    // The nine-bit codes 256, 1, 0 and 257.
    for (uint8_t byte : Bytes{',', 0, 0, 0, 0, 2, 0, 1, 0, 0, 8, 5, 0x00, 0x03, 0x00, 0x08, 0x08, 0, ';'}) {
        expected.push_back(byte);
    }
    EXPECT_EQ(Gif_Write(2, 1, Bytes{1, 0}, &palette), expected);
}

TEST(GifWriter, ClearAndEndCodesComeAtTheWidthThatTheDecoderHasJustReached) {
    const std::vector<Code> codes = RoundTrip(341, RandomRuns(179, 341 * 262, 4, 29));
    EXPECT_TRUE(
        std::ranges::any_of(codes, [](Code code) { return code.value == CLEAR && code.firstAtItsWidth; }));
    EXPECT_TRUE(codes.back().firstAtItsWidth);
    // The end code's added bit takes a byte of its own, so that padding cannot stand in for it.
    EXPECT_EQ(codes.back().endBit % 8, 1u);
}

TEST(GifWriter, PicturesSurviveEveryLimitOfTheDictionary) {
    RoundTrip(400, RandomRuns(1, 120000, 256, 1));
    RoundTrip(400, RandomRuns(2, 120000, 2, 300));

    // A picture of one colour takes codes for 1, 2, ... 96 pixels and then for 96 each, 4656 + 1201 * 96 + 48
    // in all, between the clear and the end code. The 97-byte string uses up codes without being stored
    // again.
    EXPECT_EQ(RoundTrip(400, Bytes(120000, 7)).size(), 1u + 96 + 1201 + 1 + 1);
    const std::vector<Code> codes = RoundTrip(1000, Bytes(400000, 7));
    EXPECT_EQ(codes.at(1 + (4094 - END) + 1).value, CLEAR);
}

}  // namespace
