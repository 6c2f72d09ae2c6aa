// Files and directories, by the paths of platform/paths.h. Only regular files are read: a directory, a pipe
// or a device counts as a file that cannot be opened.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/file.h"

// The whole file. Empty when it cannot be opened, is larger than maxBytes or cannot be read to its end.
std::optional<std::vector<uint8_t>> File_Read(std::string_view path, size_t maxBytes);

// The first bytes of the file; fewer than count only when the file is shorter.
std::optional<std::vector<uint8_t>> File_ReadStart(std::string_view path, size_t count);

// Empty when the file cannot be opened.
std::optional<uint64_t> File_Size(std::string_view path);

// Whether the name is taken by anything at all, be it an unreadable file or a dangling link.
bool File_Exists(std::string_view path);

bool File_IsDirectory(std::string_view path);

struct FoundFile {
    std::string name;
    bool isDirectory = false;
};

// The files and directories that fit the path's last part (C:\GAMES\*.st), sorted, without "." and "..".
std::vector<FoundFile> FindFiles(std::string_view pattern);

// False also when it exists already.
bool CreateDirectory(std::string_view path);
bool DeleteFile(std::string_view path);

// A new file that is being written. Every call says whether it did all that was asked.
class OutputFile {
public:
    // Never overwrites: empty when the name is taken or the file cannot be made.
    static std::optional<OutputFile> Create(std::string_view path);

    // Unbuffered. After a failure a part of the bytes may stand in the file.
    [[nodiscard]] bool Write(std::span<const uint8_t> bytes);
    void Seek(uint64_t offset) { position_ = offset; }
    [[nodiscard]] bool Truncate(uint64_t size);
    // The destructor closes too, but cannot tell of a failure.
    [[nodiscard]] bool Close();

private:
    explicit OutputFile(HostFile file) : file_(std::move(file)) {}

    HostFile file_;
    uint64_t position_ = 0;
};

// Makes a new file of these bytes. It never overwrites, and a failure leaves no file behind.
[[nodiscard]] bool File_WriteNew(std::string_view path, std::span<const uint8_t> bytes);
