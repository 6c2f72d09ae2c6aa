// Lets a decoder that was not written here judge a picture file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The pixels as 0xRRGGBB, from the top left. A file that draws so much as a warning fails the test.
inline std::vector<uint32_t> DecodeWithImageMagick(const std::filesystem::path& file) {
    const std::string command =
        "convert -regard-warnings '" + file.string() + "' -auto-orient -alpha off -depth 8 rgb:-";
    std::vector<uint32_t> pixels;
    FILE* pipe = popen(command.c_str(), "r");
    for (uint8_t rgb[3]; std::fread(rgb, sizeof rgb, 1, pipe) == 1;) {
        pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return pixels;
}
