#include "machine/memory_map.h"

#include "cpu/cpu.h"
#include "machine/bus/io_page.h"
#include "machine/bus/memory.h"
#include "machine/io_dispatch.h"
#include "video/shifter.h"

namespace {

// Until a TOS image names its own.
constexpr uint32_t DEFAULT_ROM_ADDRESS = 0xFC0000;
constexpr uint32_t DEFAULT_ROM_BYTES = 0x30000;
constexpr int32_t DEFAULT_RAM_SIZE_INDEX = 1;

// The read lists in order. The fetch list has the first three.
enum ReadEntry { RAM_ENTRY, ROM_ENTRY, CART_ENTRY, IO_ENTRY, VOID_ENTRY };

// Each list has room for the entry that ends it.
using ReadList = std::array<MemRegion, 6>;
using WriteList = std::array<MemRegion, 4>;

std::array<FetchRegion, 4> g_FetchList;
ReadList g_ReadByteList;
ReadList g_ReadWordList;
WriteList g_WriteByteList;
WriteList g_WriteWordList;

uint32_t ReadNothing(uint32_t, const MemRegion&, int32_t) {
    Cpu_RequestBusError();
    return IO_OPEN_BUS;
}

// RAM that is not fitted matches no entry and reads all ones, which is how TOS measures it. Above the 4 MB
// nothing answers at all; that entry comes last because a TOS may lie inside it.
void MapReadHandlers(ReadList& list, MemReadHandler readIo) {
    list[IO_ENTRY] = {.low = IO_ADDRESS, .high = CPU_ADDRESS_MASK, .handler = readIo};
    list[VOID_ENTRY] = {.low = RAM_AREA_BYTES, .high = CART_ADDRESS - 1, .handler = ReadNothing};
}

// Writes reach all 4 MB whatever the RAM size.
WriteList MakeWriteList(MemWriteHandler recordScreenWrite, MemWriteHandler writeIo) {
    return {{
        {.low = 0, .high = 0, .handler = recordScreenWrite},
        {.low = RESET_VECTOR_BYTES, .high = RAM_AREA_BYTES - 1, .host = g_RamBase + RESET_VECTOR_BYTES},
        {.low = IO_ADDRESS, .high = CPU_ADDRESS_MASK, .handler = writeIo},
    }};
}

void MapReadable(ReadEntry entry, uint32_t base, uint32_t size, uint8_t* host) {
    const uint32_t last = base + size - 1;
    g_FetchList[entry] = {base, last, Cpu_HostOffset(host, base)};
    g_ReadByteList[entry] = g_ReadWordList[entry] = {.low = base, .high = last, .host = host};
    Cpu_RegionsChanged();
}

}  // namespace

void Mem_BuildMap() {
    Mem_SetRamSize(DEFAULT_RAM_SIZE_INDEX);
    Mem_MapRom(DEFAULT_ROM_ADDRESS, DEFAULT_ROM_BYTES);
    MapReadable(CART_ENTRY, CART_ADDRESS, CART_AREA_BYTES, g_CartBase);
    MapReadHandlers(g_ReadByteList, Io_ReadByte);
    MapReadHandlers(g_ReadWordList, Io_ReadWord);
    g_WriteByteList = MakeWriteList(Video_RecordWriteByte, Io_WriteByte);
    g_WriteWordList = MakeWriteList(Video_RecordWriteWord, Io_WriteWord);

    g_CpuSupervisorLists = g_CpuUserLists = {g_FetchList.data(), g_ReadByteList.data(), g_ReadWordList.data(),
                                             g_WriteByteList.data(), g_WriteWordList.data()};
}

void Mem_SetRamSize(int32_t index) {
    g_RamSize = g_RamSizes[index & (g_RamSizes.size() - 1)];
    MapReadable(RAM_ENTRY, 0, g_RamSize, g_RamBase);
}

void Mem_MapRom(uint32_t base, uint32_t size) {
    MapReadable(ROM_ENTRY, base, size, g_RomBase);
}
