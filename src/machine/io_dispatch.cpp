/*
 * Routes the 68000's accesses to the I/O region to the chip registers. The address gives a page
 * number, which picks an IoPage from a constant table, and an offset, which picks the handler
 * within it. EnterPage charges any wait cycles before the handler runs, and the handler receives
 * the offset, size, value and time in one IoAccess. Pages with no chip behind them request a bus
 * error.
 */
#include "machine/io_dispatch.h"

#include <array>

#include "audio/psg.h"
#include "audio/ste_sound.h"
#include "cpu/cpu.h"
#include "floppy/dma.h"
#include "machine/acia.h"
#include "machine/bus/io_page.h"
#include "machine/mfp.h"
#include "video/shifter.h"

namespace {

constexpr int IO_PAGE_COUNT = 128;
constexpr int32_t IO_WAIT_CYCLES = 4;
constexpr IoOffsets WHOLE_PAGE(0, IO_PAGE_BYTES - 1);
constexpr int MMU_CONFIG = 0x01;

// Stored and read back only: the RAM size is a setting.
uint8_t g_MemConfig = 0;

uint16_t Mmu_ReadConfig(IoAccess access) {
    return access.OddResult(g_MemConfig);
}

void Mmu_WriteConfig(IoAccess access) {
    g_MemConfig = access.OddByte();
}

uint16_t Io_ReadNoChip(IoAccess) {
    // The request does not end the handler, so a value still has to be returned.
    Cpu_RequestBusError();
    return IO_OPEN_BUS;
}

void Io_WriteUnmapped(IoAccess) {
    Cpu_RequestBusError();
}

constexpr IoPage g_MmuPage = IoPage().ByteOrWord(MMU_CONFIG, Mmu_ReadConfig, Mmu_WriteConfig);

// TOS finds out which chips there are by reading their addresses and catching the bus error.
constexpr IoPage g_UnmappedPage = IoPage().ByteOrWord(WHOLE_PAGE, Io_ReadNoChip, Io_WriteUnmapped);

// Programs that find the STE's sound also read its joypad ports. All ones means that nothing is pressed.
constexpr IoPage g_JoypadPage = IoPage().ByteOrWord(WHOLE_PAGE, Io_ReadUnmapped, Io_WriteUnmapped);

// Pages are 256 bytes: 0xFF8800 divides to 0xFF88, and modulo 128 that is page 8.
constexpr int PageNumber(uint32_t address) {
    return address / IO_PAGE_BYTES % IO_PAGE_COUNT;
}

constexpr auto g_IoPageTables = [] {
    std::array<const IoPage*, IO_PAGE_COUNT> pages{};
    // Filling comes first, so a page not assigned below requests a bus error and no pointer stays
    // null.
    pages.fill(&g_UnmappedPage);
    pages[PageNumber(0xFF8000)] = &g_MmuPage;
    pages[PageNumber(0xFF8200)] = &g_ShifterPage;
    pages[PageNumber(0xFF8600)] = &g_FdcPage;
    pages[PageNumber(0xFF8800)] = &g_PsgPage;
    pages[PageNumber(0xFF8900)] = &g_SteSndPage;
    pages[PageNumber(0xFF9200)] = &g_JoypadPage;
    pages[PageNumber(0xFFFA00)] = &g_MfpPage;
    pages[PageNumber(0xFFFC00)] = &g_AciaPage;
    return pages;
}();

// Finds the page and charges its wait cycles, which an unlisted register costs too.
const IoPage& EnterPage(uint32_t address) {
    const IoPage& page = *g_IoPageTables[PageNumber(address)];
    // A OncePerInstruction page is charged only if Cpu_IsRepeatedAccess denies a repeat.
    if (page.wait == IoWait::Always || (page.wait == IoWait::OncePerInstruction && !Cpu_IsRepeatedAccess())) {
        g_CpuSavedCycles -= IO_WAIT_CYCLES;
    }
    return page;
}

IoAccess ByteAccess(uint32_t address, uint8_t value, int32_t now) {
    // The cast keeps the low eight bits, which are the offset within the page.
    return {static_cast<uint8_t>(address), false, value, now};
}

IoAccess WordAccess(uint32_t address, uint16_t value, int32_t now) {
    // Dropping bit 0 makes the offset even, so that half of it indexes the word handlers: 0xFFFA07
    // becomes offset 0x06, entry 3.
    return {static_cast<uint8_t>(address & ~1u), true, value, now};
}

}  // namespace

void Io_Init() {
    g_MemConfig = 0;
}

uint32_t Io_ReadByte(uint32_t address, const MemRegion&, int32_t now) {
    const IoAccess access = ByteAccess(address, 0, now);
    // Handlers return 16 bits for either size; a byte read keeps the lower eight.
    return static_cast<uint8_t>(EnterPage(address).readByte[access.offset](access));
}

uint32_t Io_ReadWord(uint32_t address, const MemRegion&, int32_t now) {
    const IoAccess access = WordAccess(address, 0, now);
    return EnterPage(address).readWord[access.offset / 2](access);
}

void Io_WriteByte(uint32_t address, uint32_t value, const MemRegion&, int32_t now) {
    const IoAccess access = ByteAccess(address, value, now);
    EnterPage(address).writeByte[access.offset](access);
}

void Io_WriteWord(uint32_t address, uint32_t value, const MemRegion&, int32_t now) {
    const IoAccess access = WordAccess(address, value, now);
    EnterPage(address).writeWord[access.offset / 2](access);
}
