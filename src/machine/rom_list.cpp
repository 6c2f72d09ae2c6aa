/*
 * Keeps an in-memory list of ROM image files, told apart by their first bytes, and records which
 * are active. RomList_Add reads just the start of a file and hands out an id, by which the other
 * calls find the entry. TOS images and cartridges form two groups, with at most one active entry
 * in each.
 */
#include "machine/rom_list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

// A TOS starts with a short branch over its header, which early versions keep shorter.
constexpr uint16_t TOS_BRANCH = 0x602E;
constexpr uint16_t EARLY_TOS_BRANCH = 0x601E;
constexpr uint32_t DIAGNOSTIC_MAGIC = 0xFA52235F;
constexpr uint32_t APPLICATION_MAGIC = 0xABCDEF42;

struct RomEntry {
    int32_t id = ROM_NONE;
    int32_t kind = ROM_NONE;
    bool active = false;
    std::string path;
    RomHeader header{};

    bool IsCartridge() const { return kind != ROM_KIND_TOS; }
};

struct RomList {
    // Removing an entry does not give its id back, so ids are not reused until RomList_Clear
    // starts again at 0.
    int32_t nextId = 0;
    std::vector<RomEntry> entries;  // newest first
};

RomList g_RomList;

// For an id that is not listed, an empty entry.
const RomEntry& Find(int32_t id) {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const RomEntry none;
    const auto found = std::ranges::find(g_RomList.entries, id, &RomEntry::id);
    return found == g_RomList.entries.end() ? none : *found;
}

bool IsListed(const std::string& path) {
    return std::ranges::any_of(g_RomList.entries,
                               [&](const RomEntry& entry) { return Path_Equals(entry.path, path); });
}

int32_t KindOf(const RomHeader& header) {
    const uint16_t branch = Bytes_ReadBig16(header, 0);
    if (branch == TOS_BRANCH || branch == EARLY_TOS_BRANCH) return ROM_KIND_TOS;

    const uint32_t magic = Bytes_ReadBig32(header, 0);
    if (magic == DIAGNOSTIC_MAGIC) return ROM_KIND_DIAGNOSTIC;
    if (magic == APPLICATION_MAGIC) return ROM_KIND_APPLICATION;
    return ROM_NONE;
}

}  // namespace

int32_t RomList_Add(const std::string& path) {
    if (path.size() > ROM_MAX_PATH_LENGTH || IsListed(path)) return ROM_NONE;

    // Zeroed first, so any header bytes that the read does not supply have a defined value.
    RomHeader header{};
    const std::optional<std::vector<uint8_t>> start = File_ReadStart(path, header.size());
    if (!start) return ROM_NONE;
    std::ranges::copy(*start, header.begin());

    const int32_t kind = KindOf(header);
    if (kind == ROM_NONE) return ROM_NONE;

    // Inserting at the front keeps index 0 the newest. The id is used up only here, once every
    // check has passed.
    g_RomList.entries.insert(g_RomList.entries.begin(), {g_RomList.nextId, kind, false, path, header});
    return g_RomList.nextId++;
}

void RomList_Remove(int32_t id) {
    std::erase_if(g_RomList.entries, [id](const RomEntry& entry) { return entry.id == id; });
}

void RomList_Clear() {
    g_RomList = RomList();
}

int32_t RomList_Count() {
    return g_RomList.entries.size();
}

int32_t RomList_IdAt(int32_t index) {
    return index >= 0 && index < RomList_Count() ? g_RomList.entries[index].id : ROM_NONE;
}

// The pointer leads into the list's own storage, so adding, removing or clearing entries can
// invalidate it.
const RomHeader* RomList_GetHeader(int32_t id) {
    const RomEntry& entry = Find(id);
    return entry.id == ROM_NONE ? nullptr : &entry.header;
}

int32_t RomList_GetKind(int32_t id) {
    return Find(id).kind;
}

std::string RomList_GetPath(int32_t id) {
    return Find(id).path;
}

bool RomList_IsActive(int32_t id) {
    return Find(id).active;
}

void RomList_ToggleActive(int32_t id) {
    const bool cartridge = Find(id).IsCartridge();
    for (RomEntry& entry : g_RomList.entries) {
        // Entries of the other group are left alone. Choosing an active cartridge turns it off,
        // while choosing an active TOS leaves it on; either way the rest of the group goes off.
        if (entry.IsCartridge() == cartridge) entry.active = entry.id == id && !(cartridge && entry.active);
    }
}

int32_t RomList_FirstActive(bool wantCartridge) {
    for (const RomEntry& entry : g_RomList.entries) {
        if (entry.active && entry.IsCartridge() == wantCartridge) return entry.id;
    }
    return ROM_NONE;
}
