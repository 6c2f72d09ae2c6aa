// Lets a decoder that was not written here judge a picture file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/shell.h"

// The pixels as 0xRRGGBB, from the top left. A file that draws so much as a warning fails the test.
inline std::vector<uint32_t> DecodeWithImageMagick(const std::filesystem::path& file) {
    const std::string rgb =
        OutputOf("convert -regard-warnings '" + file.string() + "' -auto-orient -alpha off -depth 8 rgb:-");
    std::vector<uint32_t> pixels(rgb.size() / 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        pixels.at(i / 3) = pixels.at(i / 3) << 8 | static_cast<uint8_t>(rgb[i]);
    }
    return pixels;
}
