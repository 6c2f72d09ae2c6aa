// Reading ROM and disk images from the host's files. A file that does not load changes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class LoadResult {
    Loaded,
    Unreadable,
    TooLarge,
    TooShort,
    BadBase,
    UnknownType,
    NotMsa,
    NoFirstTrack,
    BadGeometry,
    DamagedTrack,
};

// A few words for the user, short enough for a field of a page.
const char* File_DescribeResult(LoadResult result);

// Reads a whole file of at most `capacity` bytes, in file order.
LoadResult File_ReadImage(const std::string& path, size_t capacity, std::vector<uint8_t>& bytes);

struct SwappedLoad {
    LoadResult result;
    uint32_t size = 0;  // of the file
};

// Reads a whole file in the memory block's byte order. Bytes that the file does not cover stay as they are.
SwappedLoad File_LoadSwapped(const std::string& path, std::span<uint8_t> destination);
