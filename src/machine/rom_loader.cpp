/*
 * Reads TOS and cartridge images into scratch vectors and copies them into the memory block only
 * once they pass their checks, so a failed load leaves the earlier image in place. A TOS image
 * also goes through a check of its base address before it is mapped. At start-up the ROM list
 * decides which files are loaded.
 */
#include "machine/rom_loader.h"

#include <algorithm>
#include <vector>

#include "machine/bus/memory.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/bytes.h"

namespace {

constexpr uint8_t BLANK_ROM_BYTE = 0xFF;

// Stays true when a later load fails, since the earlier image is still there.
bool g_TosLoaded = false;

// From an image in the block's byte order.
uint32_t BaseOf(std::span<const uint8_t> image) {
    // Bytes are exchanged within each word, but the high word still comes first: a file's 00 FC 00
    // 00 arrives as FC 00 00 00 and gives 0x00FC0000.
    return uint32_t{Bytes_ReadLittle16(image, TOS_BASE_OFFSET)} << 16 |
           Bytes_ReadLittle16(image, TOS_BASE_OFFSET + 2);
}

}  // namespace

void Rom_Init() {
    g_TosLoaded = false;
}

LoadResult Rom_LoadTos(const std::string& path) {
    std::vector<uint8_t> image(ROM_AREA_BYTES, BLANK_ROM_BYTE);
    const auto [result, size] = File_LoadSwapped(path, image);
    if (result != LoadResult::Loaded) return result;
    if (size < TOS_BASE_OFFSET + sizeof(uint32_t)) return LoadResult::TooShort;

    const uint32_t base = BaseOf(image);
    // The image must start at an even address, not below RAM_AREA_BYTES, and may end exactly at
    // IO_ADDRESS.
    if (base % 2 != 0 || base < RAM_AREA_BYTES || base > IO_ADDRESS - size) return LoadResult::BadBase;

    // Copies the blank tail too, which wipes what a longer image left behind.
    std::ranges::copy(image, g_RomBase);
    // The 68000 fetches its first stack pointer and program counter from address 0, which is RAM
    // here.
    std::copy_n(g_RomBase, RESET_VECTOR_BYTES, g_RamBase);
    Mem_MapRom(base, size);
    g_TosLoaded = true;
    return LoadResult::Loaded;
}

LoadResult Rom_LoadCartridge(const std::string& path) {
    std::vector<uint8_t> image(CART_AREA_BYTES, BLANK_ROM_BYTE);
    const LoadResult result = File_LoadSwapped(path, image).result;
    if (result == LoadResult::Loaded) std::ranges::copy(image, g_CartBase);
    return result;
}

void Rom_LoadActiveImages() {
    const int32_t tos = RomList_FirstActive(false);
    if (tos != ROM_NONE) Rom_LoadTos(RomList_GetPath(tos));

    const int32_t cartridge = RomList_FirstActive(true);
    if (cartridge != ROM_NONE) Rom_LoadCartridge(RomList_GetPath(cartridge));
}

bool Rom_IsTosLoaded() {
    return g_TosLoaded;
}
