/*
 * Reads, lists, creates and deletes host files named by the program's own paths. Path_ToHost turns
 * a path into the host's form before the host sees it. Reads open the file, ask its size and read
 * from offset zero. An OutputFile keeps its own position and hands it to the host with each write.
 * What the host refuses comes back as an empty result or false.
 */
#include "platform/files.h"

#include <algorithm>

#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

std::optional<HostFile> OpenToRead(std::string_view path) {
    return HostFile::Open(Path_ToHost(path), HostFile::Mode::Read);
}

// Both callers keep count within the file's size. A failed read drops the whole result, not just
// the missing part.
std::optional<std::vector<uint8_t>> ReadStart(const HostFile& file, uint64_t count) {
    std::vector<uint8_t> bytes(count);
    if (!file.Read(0, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> File_Read(std::string_view path, size_t maxBytes) {
    const auto file = OpenToRead(path);
    if (!file) return std::nullopt;
    // Checked before the buffer is made, so an oversized file costs no memory. With maxBytes 100,
    // a file of 100 bytes is read and one of 101 is not.
    const uint64_t size = file->Size();
    return size <= maxBytes ? ReadStart(*file, size) : std::nullopt;
}

std::optional<std::vector<uint8_t>> File_ReadStart(std::string_view path, size_t count) {
    const auto file = OpenToRead(path);
    if (!file) return std::nullopt;
    return ReadStart(*file, std::min<uint64_t>(count, file->Size()));
}

std::optional<uint64_t> File_Size(std::string_view path) {
    const auto file = OpenToRead(path);
    if (!file) return std::nullopt;
    return file->Size();
}

bool File_Exists(std::string_view path) {
    std::error_code error;
    // symlink_status looks at the link itself instead of following it, which is why a dangling
    // link counts.
    return fs::exists(fs::symlink_status(Path_ToHost(path), error));
}

bool File_IsDirectory(std::string_view path) {
    std::error_code error;
    return fs::is_directory(Path_ToHost(path), error);
}

std::vector<FoundFile> FindFiles(std::string_view pattern) {
    const std::string_view namePattern = Path_FileName(pattern);
    pattern.remove_suffix(namePattern.size());
    const fs::path directory = pattern.empty() ? "." : Path_ToHost(pattern);

    std::vector<FoundFile> found;
    std::error_code error;
    // A directory that cannot be opened, or an error on the way, turns the iterator into the end,
    // so the loop stops with what it has found.
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // No path of the program can name a file that has a backslash in its name.
        if (!Path_Matches(name, namePattern) || Path_FileName(name) != name) continue;
        // Both tests follow links: a link to a directory is listed as a directory, while dangling
        // links, pipes and devices fit neither test.
        const bool isDirectory = entry->is_directory(error);
        if (isDirectory || entry->is_regular_file(error)) found.push_back({name, isDirectory});
    }
    std::ranges::sort(found, {}, &FoundFile::name);
    return found;
}

bool CreateDirectory(std::string_view path) {
    std::error_code error;
    return fs::create_directory(Path_ToHost(path), error);
}

bool DeleteFile(std::string_view path) {
    std::error_code error;
    return fs::remove(Path_ToHost(path), error);
}

std::optional<OutputFile> OutputFile::Create(std::string_view path) {
    auto file = HostFile::Open(Path_ToHost(path), HostFile::Mode::CreateNew);
    if (!file) return std::nullopt;
    return OutputFile(std::move(*file));
}

bool OutputFile::Write(std::span<const uint8_t> bytes) {
    if (!file_.Write(position_, bytes)) return false;
    // Moves on only after a full success, so a repeated write starts at the same offset.
    position_ += bytes.size();
    return true;
}

bool OutputFile::Truncate(uint64_t size) {
    return file_.Truncate(size);
}

bool OutputFile::Close() {
    return file_.Close();
}

bool File_WriteNew(std::string_view path, std::span<const uint8_t> bytes) {
    auto file = OutputFile::Create(path);
    if (!file) return false;
    // Close counts too, as an error may show only then. Create has already returned when the name
    // was taken, so the deletion below cannot hit an older file.
    if (file->Write(bytes) && file->Close()) return true;
    DeleteFile(path);
    return false;
}
