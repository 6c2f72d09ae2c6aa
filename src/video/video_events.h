// What the shifter leaves for the renderer. A write that changes the picture is not applied at once: it is
// listed with its cycle, and the whole frame is drawn from that list when the frame has ended.
#pragma once

#include <array>
#include <cstdint>

#include "machine/bus/frame_timing.h"

// The codes are even: half a code indexes the renderer's handlers.
enum VideoEventCode : uint32_t {
    VIDEO_EV_PALETTE = 0x00,         // plus twice the entry; value: Video_PaletteValue of the colour
    VIDEO_EV_SCREEN_POINTER = 0x20,  // value: the RAM address at which drawing goes on
    VIDEO_EV_RESOLUTION = 0x22,      // value: 0-3
    VIDEO_EV_RIGHT_BORDER = 0x24,
    VIDEO_EV_LEFT_BORDER = 0x26,
    VIDEO_EV_SHORT_LINE_106 = 0x28,
    VIDEO_EV_SHORT_LINE_2 = 0x2A,
    VIDEO_EV_SNAPSHOT_BYTE = 0x2E,  // value: offset from the screen base; value2: what was written
    VIDEO_EV_SNAPSHOT_WORD = 0x30,
};

struct VideoEvent {
    int32_t deltaCycles;  // since the previous event; negative when the cycle counter ran backwards
    VideoEventCode code;
    uint32_t value;
    uint32_t value2;
};

// The deltaCycles of the record that ends the list.
constexpr int32_t VIDEO_EVENT_END = 0x7FFFFFFF;

// Twice what the bus can write in a frame.
constexpr int MAX_VIDEO_EVENTS = FRAME_CYCLES / 2;

constexpr int PALETTE_ENTRIES = 16;

constexpr uint8_t RESOLUTION_LOW = 0;
constexpr uint8_t RESOLUTION_MEDIUM = 1;
constexpr uint8_t RESOLUTION_HIGH = 2;
constexpr int RESOLUTIONS = 4;

// The displayed lines of a frame, and how many an opened border adds above and below them.
constexpr int FIRST_DISPLAY_LINE = 63;
constexpr int DISPLAY_LINES = 200;
constexpr int TOP_OVERSCAN_LINES = 29;
constexpr int BOTTOM_OVERSCAN_LINES = 43;

inline bool g_TopBorderOpen = false;
inline bool g_BottomBorderOpen = false;

// Screen memory as it stood when the frame began, in the byte order of the memory block.
constexpr uint32_t SCREEN_SNAPSHOT_BYTES = 0x10000;
inline std::array<uint8_t, SCREEN_SNAPSHOT_BYTES> g_ScreenSnapshot;

constexpr VideoEventCode Video_PaletteCode(int entry) {
    return static_cast<VideoEventCode>(VIDEO_EV_PALETTE + 2 * entry);
}

// Events carry a colour word with its two bytes exchanged. The same exchange gives the word back.
constexpr uint16_t Video_PaletteValue(uint16_t colour) {
    return colour << 8 | colour >> 8;
}

// A full list drops the event.
void Video_RecordEvent(int32_t now, VideoEventCode code, uint32_t value = 0, uint32_t value2 = 0);

// Puts VIDEO_EVENT_END behind the last event and returns the first record.
const VideoEvent* Video_EndEvents();

void Video_ClearEvents();
