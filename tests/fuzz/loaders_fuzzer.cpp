// Any file as a disk, a TOS and a cartridge. What loads must be safe to read; what does not, change nothing.

#include <algorithm>

#include "cpu/cpu.h"
#include "floppy/disk_image.h"
#include "floppy/fdc.h"
#include "fuzz/fuzzer.h"
#include "machine/bus/memory.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "machine/rom_loader.h"
#include "support/test_machine.h"

namespace {

constexpr uint16_t READ_MULTIPLE = 0x90;

// Replaces the whole controller state, so nothing is carried over from the read before. The sector
// count is the highest of 16 bits, so that it does not cut the read short.
void ReadTrack(int32_t track, int32_t firstSector) {
    g_FdcState = {.track = track, .sector = firstSector, .dmaSectorCount = UINT16_MAX};
    Fdc_WriteCommand(READ_MULTIPLE, 0);
}

void TryDisk(const std::string& path) {
    // The machine outlives each input, so a disk from an earlier call could still be inserted and
    // would make a refused file look like a change.
    Disk_Eject();
    if (Disk_LoadImage(path) != LoadResult::Loaded) {
        Fuzz_Check(!Disk_IsInserted() && g_DiskImage.geometry == DiskGeometry(),
                   "a bad disk changes nothing");
        return;
    }
    const DiskGeometry& geometry = g_DiskImage.geometry;
    Fuzz_Check(geometry.Bytes() <= std::ssize(g_DiskImage.sectors), "the image holds its geometry");
    // One track before the first, the last one, and one past the end: -1, 79 and 80 for a disk of
    // 80 tracks.
    for (const int32_t track : {-1, geometry.tracks - 1, geometry.tracks}) {
        ReadTrack(track, 1);
        ReadTrack(track, geometry.sectorsPerTrack);
    }
}

void TryTos(const std::string& path) {
    // A reference, so it shows what the load does to the region, while the copy below keeps the
    // state from before. That state may be a ROM that an earlier input loaded.
    const MemRegion& rom = g_CpuSupervisorLists.readWord[1];
    const MemRegion before = rom;
    const std::vector<uint8_t> startBefore(g_RomBase, g_RomBase + sizeof(RomHeader));
    if (Rom_LoadTos(path) != LoadResult::Loaded) {
        Fuzz_Check(rom.low == before.low && rom.high == before.high &&
                       std::equal(startBefore.begin(), startBefore.end(), g_RomBase),
                   "a bad TOS changes nothing");
        return;
    }
    Fuzz_Check(rom.low % 2 == 0 && rom.low >= RAM_AREA_BYTES && rom.high < IO_ADDRESS &&
                   rom.high - rom.low < ROM_AREA_BYTES,
               "the ROM lies in free address space and inside its area");
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TestMachine machine;

    const std::string path = TestMachine::WriteFile("fuzz.st", {data, size});
    TryDisk(path);
    TryDisk(TestMachine::WriteFile("fuzz.msa", {data, size}));
    TryTos(path);
    Rom_LoadCartridge(path);
    // What was added is removed at once, so the list does not grow from input to input.
    RomList_Remove(RomList_Add(path));
    return 0;
}
