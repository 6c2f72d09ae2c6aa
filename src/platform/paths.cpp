/*
 * Translates paths between the drive form and the host's, and compares and matches names.
 * Path_ToHost picks a starting directory and resolves one name at a time against the disk, so its
 * answer depends on which entries exist at that moment. Path_FromHost works on the text of the
 * absolute path and takes the first drive that contains it. Comparison goes through Capital, so
 * bytes outside ASCII must be equal.
 */
#include "platform/paths.h"

#include <algorithm>
#include <array>

#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SEPARATORS = "\\/";
constexpr std::array DRIVE_LETTERS{'H', 'C'};  // The home directory lies inside the root, so it comes first.
constexpr size_t DRIVE_NAME_LENGTH = 2;

char Capital(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// Empty for a drive that does not exist.
fs::path DriveRoot(char letter) {
    if (letter == 'C') return "/";
    if (letter != 'H') return {};
    std::error_code error;
    const fs::path home = Host_HomeDirectory();
    return fs::is_directory(home, error) ? home : fs::path();
}

bool StartsWithDrive(std::string_view path) {
    // The size test comes first, so path[1] exists. "C:\GAMES" begins with the two characters
    // "C:", but "C:GAMES" is one longer name and counts as relative.
    return path.substr(0, path.find_first_of(SEPARATORS)).size() == DRIVE_NAME_LENGTH && path[1] == ':';
}

// The entry of this name, or else the first that differs from it only in case. A new name stays as it is.
fs::path FindEntry(const fs::path& directory, std::string_view name) {
    std::error_code error;
    const fs::path exact = directory / name;
    // Looks at the entry itself, so a link whose target is gone still counts as existing.
    if (fs::exists(fs::symlink_status(exact, error))) return exact;

    fs::path found;
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        if (!Path_Equals(entry->path().filename().native(), name)) continue;
        // A directory lists its entries in no set order, so the smallest path wins: "Readme" finds
        // "README" before "readme".
        if (found.empty() || entry->path() < found) found = entry->path();
    }
    return found.empty() ? exact : found;
}

}  // namespace

uint32_t GetLogicalDrives() {
    uint32_t drives = 0;
    for (const char letter : DRIVE_LETTERS) {
        // C: sets bit 2 and H: bit 7, so both together give 132.
        if (!DriveRoot(letter).empty()) drives |= 1u << (letter - 'A');
    }
    return drives;
}

std::string GetCurrentDirectory() {
    return Path_FromHost(".");
}

fs::path Path_ToHost(std::string_view path) {
    if (path.empty() || path.find('\0') != path.npos) return {};

    fs::path host = path.find_first_of(SEPARATORS) == 0 ? "/" : ".";
    if (StartsWithDrive(path)) {
        host = DriveRoot(Capital(path.front()));
        if (host.empty()) return {};
        path.remove_prefix(DRIVE_NAME_LENGTH);
    }
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(SEPARATORS));
        if (!name.empty()) host = FindEntry(host, name);
        // Drops the name and its separator. The last name may have none, hence the limit. Doubled
        // separators give empty names, which are skipped.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return host;
}

std::string Path_FromHost(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error).lexically_normal();
    for (const char letter : DRIVE_LETTERS) {
        const fs::path inside = full.lexically_relative(DriveRoot(letter));
        // From /home/a, the path /home/b is "../b" and so lies outside. A missing drive's empty
        // root gives an empty result.
        if (inside.empty() || *inside.begin() == "..") continue;

        std::string result{letter, ':'};
        for (const fs::path& name : inside) {
            // The drive's root itself comes as ".", and a closing slash as an empty last name.
            if (!name.empty() && name != ".") result += '\\' + name.native();
        }
        return result.size() == DRIVE_NAME_LENGTH ? result + '\\' : result;
    }
    return {};
}

std::string_view Path_FileName(std::string_view path) {
    const size_t separator = path.find_last_of(SEPARATORS);
    return separator == path.npos ? path : path.substr(separator + 1);
}

bool Path_Equals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Capital, Capital);
}

bool Path_Matches(std::string_view name, std::string_view pattern) {
    // The loop below would refuse a name without a dot.
    if (pattern == "*.*") return true;

    // On a mismatch the latest star takes one more character; earlier stars never need to.
    size_t at = 0;
    size_t next = 0;
    size_t afterStar = pattern.npos;
    size_t starEnd = 0;
    while (at < name.size()) {
        if (next < pattern.size() && pattern[next] == '*') {
            afterStar = ++next;
            starEnd = at;
        } else if (next < pattern.size() && Capital(pattern[next]) == Capital(name[at])) {
            ++next;
            ++at;
        } else if (afterStar != pattern.npos) {
            // With "*.c" and "a.b.c", the first dot matches but 'b' is not 'c', so the star grows
            // to "a." and then "a.b", after which ".c" fits.
            next = afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left in the pattern.
    return pattern.find_first_not_of('*', next) == pattern.npos;
}
