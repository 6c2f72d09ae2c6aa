#include "video/shifter.h"

#include <algorithm>

#include "cpu/cpu.h"
#include "machine/bus/frame_timing.h"
#include "machine/bus/memory.h"
#include "video/renderer.h"
#include "video/video_events.h"

namespace {

constexpr int REG_BASE_HIGH = 0x01;
constexpr int REG_BASE_MIDDLE = 0x03;
constexpr int REG_COUNTER_HIGH = 0x05;
constexpr int REG_COUNTER_MIDDLE = 0x07;
constexpr int REG_COUNTER_LOW = 0x09;
constexpr int REG_SYNC = 0x0A;
constexpr int REG_PALETTE = 0x40;
constexpr int REG_PALETTE_LAST = REG_PALETTE + 2 * PALETTE_ENTRIES - 1;
constexpr int REG_RESOLUTION = 0x60;

constexpr uint8_t SYNC_MASK = 0x03;
constexpr uint8_t SYNC_60_HZ = 0;
constexpr uint8_t RESOLUTION_MASK = RESOLUTIONS - 1;

// The counter's lines begin at this cycle of the frame. Each waits, then fetches a byte every two cycles.
constexpr uint32_t COUNTER_START = Frame_Time(FIRST_DISPLAY_LINE - 1, 492);
constexpr uint32_t COUNTER_IDLE_CYCLES = 96;
constexpr uint32_t COUNTER_LINE_BYTES = 160;
constexpr uint32_t CYCLES_PER_BYTE = 2;
// Where it stops while the bottom border is closed, counted from its start.
constexpr uint32_t COUNTER_STOP = Frame_Time(DISPLAY_LINES - 1, 492);
// The middle byte is read this many bytes ahead of the other two.
constexpr uint32_t COUNTER_MIDDLE_LEAD = 10;

struct CycleRange {
    constexpr bool Contains(int32_t cycle) const { return cycle >= first && cycle <= last; }

    int32_t first;
    int32_t last;
};

// A sync write in these cycles of the frame, whatever its value, opens the border.
constexpr CycleRange TOP_BORDER_SWITCH = {Frame_Time(33, 432), Frame_Time(34, 16)};
constexpr CycleRange BOTTOM_BORDER_SWITCH = {Frame_Time(262, 480), Frame_Time(263, 96)};

// A switch that changes the length of a line when it is made at these cycles of the line.
struct LineTrick {
    CycleRange cycles;
    VideoEventCode code;
};
using LineTricks = std::array<LineTrick, 2>;

// At 60 Hz a line ends a word sooner. Switched just after that point, the shifter misses both line ends.
constexpr LineTricks TRICKS_AT_60_HZ = {{
    {{372, 384}, VIDEO_EV_SHORT_LINE_2},
    {{388, 388}, VIDEO_EV_RIGHT_BORDER},
}};

// A high-resolution line starts and ends far sooner than a colour line.
constexpr LineTricks TRICKS_IN_HIGH_RESOLUTION = {{
    {{8, 16}, VIDEO_EV_LEFT_BORDER},
    {{168, 176}, VIDEO_EV_SHORT_LINE_106},
}};

// The bytes that share a word with an eight-bit register float high.
constinit IoMirror g_ShifterRegs = [] {
    IoMirror mirror{};
    for (int offset : {REG_BASE_HIGH, REG_BASE_MIDDLE, REG_SYNC, REG_RESOLUTION}) mirror[offset ^ 1] = 0xFF;
    return mirror;
}();

uint32_t g_ScreenBase = 0;
uint32_t g_VideoCounterBase = 0;

bool RecordLineTrick(const LineTricks& tricks, int32_t now) {
    if (!g_DisplayWindow || now % CPU_BUS_GRID != 0) return false;
    for (const LineTrick& trick : tricks) {
        if (trick.cycles.Contains(now % LINE_CYCLES)) {
            Video_RecordEvent(now, trick.code);
            return true;
        }
    }
    return false;
}

uint32_t Shifter_ReadCounter(uint32_t now) {
    const uint32_t headStart = g_TopBorderOpen ? TOP_OVERSCAN_LINES * LINE_CYCLES : 0;
    uint32_t elapsed = std::max(now + headStart, COUNTER_START) - COUNTER_START;
    if (!g_BottomBorderOpen) elapsed = std::min(elapsed, COUNTER_STOP + headStart);

    const uint32_t fetching = std::max(elapsed % LINE_CYCLES, COUNTER_IDLE_CYCLES) - COUNTER_IDLE_CYCLES;
    return g_VideoCounterBase + elapsed / LINE_CYCLES * COUNTER_LINE_BYTES +
           std::min(fetching / CYCLES_PER_BYTE, COUNTER_LINE_BYTES);
}

uint16_t Shifter_ReadMirrorByte(IoAccess access) {
    return g_ShifterRegs[access.offset];
}

uint16_t Shifter_ReadMirrorWord(IoAccess access) {
    return Io_MirrorWord(g_ShifterRegs, access.offset);
}

uint16_t Shifter_ReadCounterByte(IoAccess access) {
    const uint32_t lead = access.offset == REG_COUNTER_MIDDLE ? COUNTER_MIDDLE_LEAD : 0;
    const uint32_t counter = Shifter_ReadCounter(access.now) + lead;
    return static_cast<uint8_t>(counter >> Io_AddressShift(REG_COUNTER_HIGH, access));
}

void Shifter_WriteBase(IoAccess access) {
    g_ShifterRegs[access.offset | 1] = access.OddByte();
    Io_StoreAddressByte(g_ScreenBase, REG_BASE_HIGH, access);
}

void Shifter_WriteCounter(IoAccess access) {
    Io_StoreAddressByte(g_VideoCounterBase, REG_COUNTER_HIGH, access);
    Video_RecordEvent(access.now, VIDEO_EV_SCREEN_POINTER, g_VideoCounterBase & RAM_ADDRESS_MASK);
}

// The rate itself is never recorded: every frame is drawn with the 50 Hz timing.
void Shifter_WriteSync(IoAccess access) {
    const uint8_t sync = access.EvenByte() & SYNC_MASK;
    g_ShifterRegs[REG_SYNC] = sync;
    if (BOTTOM_BORDER_SWITCH.Contains(access.now)) g_DisplayWindow = g_BottomBorderOpen = true;
    if (TOP_BORDER_SWITCH.Contains(access.now)) g_DisplayWindow = g_TopBorderOpen = true;
    if (sync == SYNC_60_HZ) RecordLineTrick(TRICKS_AT_60_HZ, access.now);
}

void Shifter_WriteResolution(IoAccess access) {
    const uint8_t resolution = access.EvenByte() & RESOLUTION_MASK;
    if (resolution == RESOLUTION_HIGH && RecordLineTrick(TRICKS_IN_HIGH_RESOLUTION, access.now)) return;
    g_ShifterRegs[REG_RESOLUTION] = resolution;
    Video_RecordEvent(access.now, VIDEO_EV_RESOLUTION, resolution);
}

// A byte write records the whole register, as a word write does.
void Shifter_WritePalette(IoAccess access) {
    Io_StoreInMirror(g_ShifterRegs, access);
    const int entry = (access.offset - REG_PALETTE) / 2;
    const uint16_t colour = Io_MirrorWord(g_ShifterRegs, REG_PALETTE + 2 * entry);
    Video_RecordEvent(access.now, Video_PaletteCode(entry), Video_PaletteValue(colour));
}

}  // namespace

// The counter is read by bytes only and written by words only.
constinit const IoPage g_ShifterPage =
    IoPage()
        .Byte({REG_BASE_HIGH, REG_BASE_MIDDLE, 2}, Shifter_ReadMirrorByte, Shifter_WriteBase)
        .Word({REG_BASE_HIGH, REG_BASE_MIDDLE, 2}, Shifter_ReadMirrorWord, Shifter_WriteBase)
        .Byte({REG_COUNTER_HIGH, REG_COUNTER_LOW, 2}, Shifter_ReadCounterByte, Io_IgnoreWrite)
        .Word({REG_COUNTER_HIGH, REG_COUNTER_LOW, 2}, Io_ReadUnmapped, Shifter_WriteCounter)
        .Byte(REG_SYNC, Shifter_ReadMirrorByte, Shifter_WriteSync)
        .Word(REG_SYNC, Shifter_ReadMirrorWord, Shifter_WriteSync)
        .Byte({REG_PALETTE, REG_PALETTE_LAST}, Shifter_ReadMirrorByte, Shifter_WritePalette)
        .Word({REG_PALETTE, REG_PALETTE_LAST}, Shifter_ReadMirrorWord, Shifter_WritePalette)
        .Byte(REG_RESOLUTION, Shifter_ReadMirrorByte, Shifter_WriteResolution)
        .Word(REG_RESOLUTION, Shifter_ReadMirrorWord, Shifter_WriteResolution);

void Shifter_Reset() {
    g_ScreenBase = g_VideoCounterBase = 0;
    g_ShifterRegs[REG_SYNC] = SYNC_60_HZ;
    g_ShifterRegs[REG_RESOLUTION] = g_RenderResolution = RESOLUTION_LOW;
}

void Shifter_StartFrame() {
    g_VideoCounterBase = g_ScreenBase;
    Video_ClearEvents();
    g_DisplayWindow = g_TopBorderOpen = g_BottomBorderOpen = false;

    // From a base in the last 64 KB of RAM the copy runs on into the ROM area.
    static_assert(SCREEN_SNAPSHOT_BYTES <= ROM_AREA_BYTES);
    std::copy_n(g_RamBase + (g_ScreenBase & RAM_ADDRESS_MASK), SCREEN_SNAPSHOT_BYTES,
                g_ScreenSnapshot.begin());
}

void Video_RecordWriteByte(uint32_t address, uint32_t value, const MemRegion&, int32_t cycleTime) {
    Video_RecordEvent(cycleTime, VIDEO_EV_SNAPSHOT_BYTE, address - g_ScreenBase, value);
}

void Video_RecordWriteWord(uint32_t address, uint32_t value, const MemRegion&, int32_t cycleTime) {
    Video_RecordEvent(cycleTime, VIDEO_EV_SNAPSHOT_WORD, address - g_ScreenBase, value);
}
