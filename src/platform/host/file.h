// An open file of the host. Both hosts use the real file system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

class HostFile {
public:
    enum class Mode {
        Read,
        CreateNew,    // Fails when the name is taken.
        OpenOrCreate  // For writing; what the file holds is kept.
    };

    // Opens regular files only, and never blocks.
    static std::optional<HostFile> Open(const std::filesystem::path& path, Mode mode);

    HostFile(HostFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, CLOSED)) {}
    HostFile& operator=(HostFile&& other) noexcept;
    ~HostFile();

    uint64_t Size() const;
    // These two fail unless every byte was moved.
    bool Read(uint64_t offset, std::span<uint8_t> bytes) const;
    bool Write(uint64_t offset, std::span<const uint8_t> bytes);
    bool Truncate(uint64_t size);
    // Returns when the bytes are on the disk.
    bool Sync();
    bool Close();

    // Locks the file until it is closed. False only when somebody else holds the lock.
    bool TryLock();

private:
    static constexpr int CLOSED = -1;

    explicit HostFile(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};
