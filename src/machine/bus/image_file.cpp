/*
 * Reads files whole and reports each failure as a LoadResult, which File_DescribeResult turns into
 * text. File_LoadSwapped goes through File_ReadImage, so both share the same size check.
 */
#include "machine/bus/image_file.h"

#include <optional>
#include <utility>

#include "platform/files.h"

const char* File_DescribeResult(LoadResult result) {
    switch (result) {
        case LoadResult::Loaded: return "Loaded";
        case LoadResult::Unreadable: return "Can't open file!";
        case LoadResult::TooLarge: return "File too large!";
        case LoadResult::TooShort: return "File too short!";
        case LoadResult::BadBase: return "Bad base address!";
        case LoadResult::UnknownType: return "Not .st or .msa!";
        case LoadResult::NotMsa: return "Not M.S.A.";
        case LoadResult::NoFirstTrack: return "Track 0 missing!";
        case LoadResult::BadGeometry: return "Bad geometry!";
        case LoadResult::DamagedTrack: return "Damaged track!";
    }
    // Reached only by a value that is no enumerator.
    return "";
}

LoadResult File_ReadImage(const std::string& path, size_t capacity, std::vector<uint8_t>& bytes) {
    std::optional<std::vector<uint8_t>> file = File_Read(path, capacity);
    // File_Read gives the same empty result for each failure, so the size is asked afterwards to
    // tell them apart. An unknown size counts as 0 and ends as Unreadable.
    if (!file) return File_Size(path).value_or(0) > capacity ? LoadResult::TooLarge : LoadResult::Unreadable;
    bytes = std::move(*file);
    return LoadResult::Loaded;
}

SwappedLoad File_LoadSwapped(const std::string& path, std::span<uint8_t> destination) {
    // The last byte of a file of odd size lands one place further on, so only whole words count as room.
    std::vector<uint8_t> bytes;
    const LoadResult result = File_ReadImage(path, destination.size() - destination.size() % 2, bytes);
    // A file of 3 bytes fills offsets 1, 0 and 3. After a failure the vector is still empty, so
    // nothing is written and the size is 0.
    for (size_t i = 0; i < bytes.size(); ++i) destination[i ^ 1] = bytes[i];
    return {result, static_cast<uint32_t>(bytes.size())};
}
