/*
 * Wraps a POSIX descriptor that closes itself, and lets the host refuse some steps through
 * Host_Allows. Open yields an object only for a regular file. Reads and writes pass their own
 * offset, so they neither use nor move the descriptor's position, and Size may seek freely. Moving
 * a file hands the descriptor on, with CLOSED marking an object that has none.
 */
#include "platform/host/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/host.h"

namespace {

constexpr mode_t NEW_FILE_PERMISSIONS = 0666;

int OpenFlags(HostFile::Mode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    constexpr int ALWAYS = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode == HostFile::Mode::Read) return ALWAYS | O_RDONLY;
    return ALWAYS | O_WRONLY | O_CREAT | (mode == HostFile::Mode::CreateNew ? O_EXCL : 0);
}

// Calls pread or pwrite until every byte is moved.
template <typename Byte>
bool Transfer(auto call, int descriptor, uint64_t offset, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t moved = call(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        // A signal came before any byte was moved, so the same call is made again.
        if (moved < 0 && errno == EINTR) continue;
        // Zero from pread is the end of the file: asking for more bytes than are there fails.
        if (moved <= 0) return false;
        bytes = bytes.subspan(moved);
        offset += moved;
    }
    return true;
}

}  // namespace

std::optional<HostFile> HostFile::Open(const std::filesystem::path& path, Mode mode) {
    if (!Host_Allows(mode == Mode::Read ? HostCall::FileOpen : HostCall::FileCreate)) return std::nullopt;
    HostFile file(open(path.c_str(), OpenFlags(mode), NEW_FILE_PERMISSIONS));
    struct stat status {};
    // On rejection the destructor of the local file closes whatever was opened.
    if (file.descriptor_ == CLOSED || fstat(file.descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return file;
}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
    // The descriptor held before goes to the other object, which closes it when it is destroyed.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

HostFile::~HostFile() {
    if (descriptor_ != CLOSED) close(descriptor_);
}

uint64_t HostFile::Size() const {
    return std::max<off_t>(lseek(descriptor_, 0, SEEK_END), 0);
}

bool HostFile::Read(uint64_t offset, std::span<uint8_t> bytes) const {
    return Host_Allows(HostCall::FileRead) && Transfer(pread, descriptor_, offset, bytes);
}

bool HostFile::Write(uint64_t offset, std::span<const uint8_t> bytes) {
    // The maximum keeps the unsigned difference from wrapping when the offset lies past the limit.
    // With a limit of 100, 20 bytes at 90 have room for 10: those are written, and the result is
    // still false.
    const uint64_t room = std::max(Host_MaxFileSize(), offset) - offset;
    const std::span fitting = bytes.first(std::min<uint64_t>(bytes.size(), room));
    return Host_Allows(HostCall::FileWrite) && Transfer(pwrite, descriptor_, offset, fitting) &&
           fitting.size() == bytes.size();
}

bool HostFile::Truncate(uint64_t size) {
    return ftruncate(descriptor_, static_cast<off_t>(size)) == 0;
}

bool HostFile::Sync() {
    return fsync(descriptor_) == 0;
}

bool HostFile::Close() {
    // The descriptor is given up first, so the destructor won't close it twice. A refusal by the
    // host comes after the real close.
    return close(std::exchange(descriptor_, CLOSED)) == 0 && Host_Allows(HostCall::FileClose);
}

bool HostFile::TryLock() {
    // Other errors, as from a file system without locks, count as success.
    return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}
