/*
 * Handles accesses to the DMA chip's ports. A mode write picks what the data port reaches, a
 * controller register or the sector count, and whether writes go to the absent hard disk instead.
 * Later data accesses use that choice as the index into a read table and a write table. The
 * transfer flags and the address are kept in g_FdcState, where the floppy controller finds them
 * when it copies sectors.
 */
#include "floppy/dma.h"

#include <algorithm>
#include <array>

#include "floppy/fdc.h"

namespace {

constexpr int DATA_PORT = 0x04;
constexpr int MODE_PORT = 0x06;
constexpr int ADDRESS_HIGH = 0x09;
constexpr int ADDRESS_LOW = 0x0D;

constexpr uint16_t MODE_REGISTER_BITS = 0x006;
constexpr uint16_t MODE_HARD_DISK = 0x008;
constexpr uint16_t MODE_SECTOR_COUNT = 0x010;
constexpr uint16_t MODE_DMA_OFF = 0x040;
constexpr uint16_t MODE_FLOPPY_REQUEST = 0x080;
constexpr uint16_t MODE_WRITE = 0x100;

// The first four values equal bits 2-1 of the mode word, and all five index the tables below, so
// the order must not change.
enum class FdcRegister { StatusOrCommand, Track, Sector, Data, SectorCount };
constexpr size_t FDC_REGISTER_COUNT = 5;

FdcRegister g_FdcSelect = FdcRegister::StatusOrCommand;
bool g_HdcSelected = false;

// The controller's registers and the DMA sector count, in the order of the selector.
constexpr std::array<uint16_t (*)(), FDC_REGISTER_COUNT> g_FdcReadTable = {
    [] { return g_FdcState.status; },
    [] { return static_cast<uint16_t>(g_FdcState.track); },
    [] { return static_cast<uint16_t>(g_FdcState.sector); },
    [] { return g_FdcState.data; },
    [] { return g_FdcState.dmaSectorCount; },
};

// The track and sector registers are eight bits wide.
constexpr std::array<void (*)(IoAccess), FDC_REGISTER_COUNT> g_FdcWriteTable = {
    [](IoAccess access) { Fdc_WriteCommand(access.value, access.now); },
    [](IoAccess access) { g_FdcState.track = (g_FdcState.track & ~UINT8_MAX) | access.OddByte(); },
    [](IoAccess access) { g_FdcState.sector = access.OddByte(); },
    [](IoAccess access) { g_FdcState.data = access.value; },
    [](IoAccess access) { g_FdcState.dmaSectorCount = access.value; },
};

uint16_t Fdc_GetRegister(FdcRegister reg) {
    return g_FdcReadTable[static_cast<size_t>(reg)]();
}

void Fdc_SetRegister(FdcRegister reg, IoAccess access) {
    g_FdcWriteTable[static_cast<size_t>(reg)](access);
}

uint16_t Fdc_ReadRegister(IoAccess) {
    return Fdc_GetRegister(g_FdcSelect);
}

// There is no hard disk. Whatever is sent to it zeroes the DMA buffer, on purpose: a blank boot sector.
void Fdc_WriteRegister(IoAccess access) {
    if (g_HdcSelected) {
        // With a DMA address of 0x1000 and a count of 1 this clears 0x1000-0x11FF. The address
        // does not advance, and a count of 0 clears nothing.
        std::ranges::fill(Fdc_GetDmaTarget(g_FdcState.dmaSectorCount), 0);
    } else {
        Fdc_SetRegister(g_FdcSelect, access);
    }
}

// All ones includes "no DMA error".
uint16_t Dma_ReadStatus(IoAccess) {
    return IO_OPEN_BUS;
}

void Dma_WriteMode(IoAccess access) {
    const uint16_t mode = access.value;
    g_FdcState.dmaOff = mode & MODE_DMA_OFF;
    g_FdcState.dmaWrite = mode & MODE_WRITE;
    // The floppy is meant when the request bit is set and the hard disk bit is clear: 0x080
    // selects it, while 0x088 and 0x000 do not.
    g_HdcSelected = (mode & (MODE_FLOPPY_REQUEST | MODE_HARD_DISK)) != MODE_FLOPPY_REQUEST;
    // The sector count bit overrides the register bits: 0x084 gives Sector, since 4 >> 1 is 2,
    // while 0x094 gives SectorCount.
    g_FdcSelect = mode & MODE_SECTOR_COUNT ? FdcRegister::SectorCount
                                           : static_cast<FdcRegister>((mode & MODE_REGISTER_BITS) >> 1);
}

void Dma_WriteAddress(IoAccess access) {
    Io_StoreAddressByte(g_FdcState.dmaAddress, ADDRESS_HIGH, access);
}

}  // namespace

constinit const IoPage g_FdcPage =
    IoPage()
        .Word(DATA_PORT, Fdc_ReadRegister, Fdc_WriteRegister)
        .Word(MODE_PORT, Dma_ReadStatus, Dma_WriteMode)
        .ByteOrWord({ADDRESS_HIGH, ADDRESS_LOW, 2}, Io_ReadUnmapped, Dma_WriteAddress);

void Dma_Init() {
    g_FdcState = FdcState();
    // The two selections lie outside FdcState, so they need their own reset.
    g_FdcSelect = FdcRegister::StatusOrCommand;
    g_HdcSelected = false;
}
