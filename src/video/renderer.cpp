#include "video/renderer.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <span>
#include <utility>

#include "cpu/regions.h"
#include "machine/bus/frame_timing.h"
#include "machine/bus/memory.h"
#include "video/host_tables.h"

namespace {

constexpr int RENDER_LINES = 300;
constexpr int FIRST_RENDER_LINE = FRAME_LINES - RENDER_LINES;
constexpr int32_t RENDER_START_CYCLE = Frame_Time(FIRST_RENDER_LINE, 0);

// A line is hidden, border, 20 groups, border, hidden. A group is four plane words, shown in four quarters.
constexpr int HIDDEN_CYCLES = 64;
constexpr int VISIBLE_CYCLES = LINE_CYCLES - 2 * HIDDEN_CYCLES;
constexpr int SIDE_CYCLES = 32;
constexpr int LINE_GROUPS = 20;
constexpr int GROUP_CYCLES = 16;
constexpr int GROUP_BYTES = 8;
constexpr int QUARTERS = 4;
constexpr int QUARTER_CYCLES = GROUP_CYCLES / QUARTERS;

constexpr int PIXELS_PER_CYCLE = 2;
constexpr int QUARTER_PIXELS = QUARTER_CYCLES * PIXELS_PER_CYCLE;
constexpr int GROUP_PIXELS = GROUP_CYCLES * PIXELS_PER_CYCLE;
constexpr int LEFT_MARGIN_PIXELS = 16;
constexpr int ROWS_PER_LINE = 2;

// An open border shows two more groups. The shifter fetches these bytes besides, where nothing is seen.
constexpr int LEFT_BORDER_LEADING_BYTES = 8;
constexpr int LEFT_BORDER_TRAILING_BYTES = 2;
constexpr int RIGHT_BORDER_TRAILING_BYTES = 28;

constexpr int MEDIUM_COLOURS = 4;

// The host pixels for every pair of palette indices, so that one store draws two ST pixels. Indices lie one
// to a byte, the leftmost lowest, and two such bytes are a pair's place in the table as they stand.
template <typename Pixel, int COLOURS>
class PairTable {
public:
    void SetColour(size_t entry, Pixel pixel) {
        for (size_t other = 0; other < COLOURS; ++other) {
            pairs_[other * SECOND_INDEX + entry][0] = pixel;
            pairs_[entry * SECOND_INDEX + other][1] = pixel;
        }
    }

    void DrawQuarter(uint16_t* output, uint64_t indices) const {
        for (int x = 0; x < QUARTER_PIXELS; x += PAIR_PIXELS, indices >>= 2 * CHAR_BIT) {
            std::memcpy(output + x, &pairs_[indices & UINT16_MAX], sizeof(Pair));
        }
    }

private:
    using Pair = std::array<Pixel, 2>;
    static constexpr size_t SECOND_INDEX = 1 << CHAR_BIT;
    static constexpr int PAIR_PIXELS = sizeof(Pair) / sizeof(uint16_t);

    std::array<Pair, COLOURS * SECOND_INDEX> pairs_{};
};

// A low-resolution pixel is two host pixels wide.
PairTable<uint32_t, PALETTE_ENTRIES> g_LowPairs;
PairTable<uint16_t, MEDIUM_COLOURS> g_MediumPairs;

uint16_t HostColour(int entry) {
    return g_HostColourTable[g_PaletteCopy[entry]];
}

void UpdatePairs(int entry) {
    const uint16_t pixel = HostColour(entry);
    g_LowPairs.SetColour(entry, uint32_t{pixel} << 16 | pixel);
    if (entry < MEDIUM_COLOURS) g_MediumPairs.SetColour(entry, pixel);
}

// The four plane words of a group.
struct PlaneWords {
    uint16_t operator[](int plane) const {
        uint16_t word;
        std::memcpy(&word, bytes + plane * sizeof word, sizeof word);
        return word;
    }

    const uint8_t* bytes;
};

// Where the plane words come from: the snapshot, or live RAM after a write to the address counter.
struct Source {
    // Line tricks can take the position anywhere. Outside the memory there is only colour 0.
    PlaneWords Fetch() const {
        static constexpr std::array<uint8_t, GROUP_BYTES> BLANK{};
        return {GroupsInside() > 0 ? &memory[position] : BLANK.data()};
    }

    int GroupsInside() const {
        return position < memory.size() ? (memory.size() - position) / GROUP_BYTES : 0;
    }

    std::span<const uint8_t> memory;
    uint32_t position = 0;
};

uint64_t Spread(const PlaneSpreadTable& table, uint16_t word) {
    return std::bit_cast<uint64_t>(table[word]);
}

// The palette indices of eight pixels from two planes.
uint64_t Merge(const PlaneSpreadTable& table, uint16_t lowPlane, uint16_t highPlane) {
    return Spread(table, lowPlane) + 2 * Spread(table, highPlane);
}

template <int RESOLUTION, int QUARTER>
uint64_t QuarterIndices(PlaneWords words) {
    if constexpr (RESOLUTION == RESOLUTION_LOW) {
        const PlaneSpreadTable& table = QUARTER < 2 ? g_PlaneSpreadHigh : g_PlaneSpreadLow;
        const uint64_t indices = Merge(table, words[0], words[1]) + 4 * Merge(table, words[2], words[3]);
        return indices >> 32 * (QUARTER % 2);
    } else {
        const PlaneSpreadTable& table = QUARTER % 2 == 0 ? g_PlaneSpreadHigh : g_PlaneSpreadLow;
        constexpr int FIRST = QUARTER / 2 * 2;
        return Merge(table, words[FIRST], words[FIRST + 1]);
    }
}

// Draws these quarters of a group one after another. All indices are worked out before the first store, so
// that two quarters can share their lookups.
template <int RESOLUTION, int... QUARTER>
void ConvertQuarters(uint16_t* output, PlaneWords words) {
    for (uint64_t indices : {QuarterIndices<RESOLUTION, QUARTER>(words)...}) {
        switch (RESOLUTION) {
            case RESOLUTION_LOW: g_LowPairs.DrawQuarter(output, indices); break;
            case RESOLUTION_MEDIUM: g_MediumPairs.DrawQuarter(output, indices); break;
            default: std::fill_n(output, QUARTER_PIXELS, 0);
        }
        output += QUARTER_PIXELS;
    }
}

// The common case: whole groups in which nothing happens.
template <int RESOLUTION>
void ConvertGroups(uint16_t* output, PlaneWords words, int groups) {
    for (; groups > 0; --groups, output += GROUP_PIXELS, words.bytes += GROUP_BYTES) {
        ConvertQuarters<RESOLUTION, 0, 1, 2, 3>(output, words);
    }
}

// By quarter * RESOLUTIONS + resolution.
constexpr auto g_PlaneConverters = []<int... INDEX>(std::integer_sequence<int, INDEX...>) {
    return std::array{ConvertQuarters<INDEX % RESOLUTIONS, INDEX / RESOLUTIONS>...};
}
(std::make_integer_sequence<int, QUARTERS * RESOLUTIONS>());

constexpr std::array g_GroupConverters = {ConvertGroups<0>, ConvertGroups<1>, ConvertGroups<2>,
                                          ConvertGroups<3>};

struct RenderState {
    const VideoEvent* event = Video_EndEvents();  // the next to apply
    // From the beam to that event, which is due once this is negative. The end of the list never is.
    int64_t cyclesToEvent = int64_t{event->deltaCycles} - RENDER_START_CYCLE;
    Source source = {g_ScreenSnapshot};
    uint16_t* output = nullptr;
    int groupsLeft = 0;
    int sideCycles = 0;  // of the side border that comes next; 0 when there is none left to open
    int lineExtra = 0;   // bytes that the source passes over at the end of the line
};

void OnPalette(RenderState&, const VideoEvent& event) {
    const int entry = (event.code - VIDEO_EV_PALETTE) / 2;
    g_PaletteCopy[entry] = event.value;
    UpdatePairs(entry);
}

// The shifter fetches whole words.
void OnScreenPointer(RenderState& state, const VideoEvent& event) {
    state.source = {{g_RamBase, RAM_AREA_BYTES}, event.value & ~1u};
}

void OnResolution(RenderState&, const VideoEvent& event) {
    g_RenderResolution = event.value;
}

// Groups take the place of the next side border, once: so every line keeps its width.
template <int LEADING_BYTES, int TRAILING_BYTES>
void OnOpenBorder(RenderState& state, const VideoEvent&) {
    if (state.sideCycles == 0) return;
    state.groupsLeft += std::exchange(state.sideCycles, 0) / GROUP_CYCLES;
    state.source.position += LEADING_BYTES;
    state.lineExtra += TRAILING_BYTES;
}

template <int BYTES>
void OnShortLine(RenderState& state, const VideoEvent&) {
    state.lineExtra -= BYTES;
}

template <uint32_t BYTES>
void OnSnapshotWrite(RenderState&, const VideoEvent& event) {
    if (event.value > SCREEN_SNAPSHOT_BYTES - BYTES) return;
    for (uint32_t i = 0; i < BYTES; ++i) {
        g_ScreenSnapshot[(event.value + i) ^ CPU_BYTE_SWIZZLE] = event.value2 >> 8 * (BYTES - 1 - i);
    }
}

// By code / 2.
constexpr auto g_VideoEventHandlers = [] {
    std::array<void (*)(RenderState&, const VideoEvent&), VIDEO_EV_SNAPSHOT_WORD / 2 + 1> handlers{};
    for (int entry = 0; entry < PALETTE_ENTRIES; ++entry) handlers[Video_PaletteCode(entry) / 2] = OnPalette;
    handlers[VIDEO_EV_SCREEN_POINTER / 2] = OnScreenPointer;
    handlers[VIDEO_EV_RESOLUTION / 2] = OnResolution;
    handlers[VIDEO_EV_RIGHT_BORDER / 2] = OnOpenBorder<0, RIGHT_BORDER_TRAILING_BYTES>;
    handlers[VIDEO_EV_LEFT_BORDER / 2] = OnOpenBorder<LEFT_BORDER_LEADING_BYTES, LEFT_BORDER_TRAILING_BYTES>;
    handlers[VIDEO_EV_SHORT_LINE_106 / 2] = OnShortLine<106>;
    handlers[VIDEO_EV_SHORT_LINE_2 / 2] = OnShortLine<2>;
    handlers[VIDEO_EV_SNAPSHOT_BYTE / 2] = OnSnapshotWrite<1>;
    handlers[VIDEO_EV_SNAPSHOT_WORD / 2] = OnSnapshotWrite<2>;
    return handlers;
}();

void ApplyEvent(RenderState& state) {
    const VideoEvent& event = *state.event++;
    g_VideoEventHandlers[event.code / 2](state, event);
    const int32_t delta = state.event->deltaCycles;
    state.cyclesToEvent = delta == VIDEO_EVENT_END ? VIDEO_EVENT_END : state.cyclesToEvent + delta;
}

void ApplyRemainingEvents(RenderState& state) {
    while (state.event->deltaCycles != VIDEO_EVENT_END) ApplyEvent(state);
}

// The start of a line also catches up with the events in the hidden end of the line before.
void PassHiddenStart(RenderState& state) {
    state.cyclesToEvent -= HIDDEN_CYCLES;
    while (state.cyclesToEvent < 0) ApplyEvent(state);
}

void FillBorder(RenderState& state, int cycles) {
    state.cyclesToEvent -= cycles;
    state.output = std::fill_n(state.output, cycles * PIXELS_PER_CYCLE, HostColour(0));
}

// In the border a colour changes at its very cycle.
void DrawBorderWithEvents(RenderState& state, int cycles) {
    while (cycles > 0 && state.cyclesToEvent < cycles) {
        const int before = std::max<int64_t>(state.cyclesToEvent, 0);
        FillBorder(state, before);
        cycles -= before;
        ApplyEvent(state);
    }
    FillBorder(state, cycles);
}

// A fill of a fixed length compiles to a few wide stores.
template <int CYCLES>
void DrawBorder(RenderState& state) {
    if (state.cyclesToEvent < CYCLES) return DrawBorderWithEvents(state, CYCLES);
    FillBorder(state, CYCLES);
}

// Among the groups an event takes effect from the quarter that holds it, and a quarter takes only one.
void DrawGroupByQuarters(RenderState& state) {
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        state.cyclesToEvent -= QUARTER_CYCLES;
        if (state.cyclesToEvent < 0) ApplyEvent(state);
        g_PlaneConverters[quarter * RESOLUTIONS + g_RenderResolution](state.output, state.source.Fetch());
        state.output += QUARTER_PIXELS;
    }
    state.source.position += GROUP_BYTES;
    --state.groupsLeft;
}

int QuietGroups(const RenderState& state) {
    return std::min<int64_t>(
        {state.groupsLeft, state.source.GroupsInside(), state.cyclesToEvent / GROUP_CYCLES});
}

void DrawQuietGroups(RenderState& state, int groups) {
    g_GroupConverters[g_RenderResolution](state.output, state.source.Fetch(), groups);
    state.cyclesToEvent -= groups * GROUP_CYCLES;
    state.output += groups * GROUP_PIXELS;
    state.source.position += groups * GROUP_BYTES;
    state.groupsLeft -= groups;
}

void DrawDisplayLine(RenderState& state) {
    state.groupsLeft = LINE_GROUPS;
    state.sideCycles = SIDE_CYCLES;
    state.lineExtra = 0;
    PassHiddenStart(state);

    if (std::exchange(state.sideCycles, 0) > 0) DrawBorder<SIDE_CYCLES>(state);
    state.sideCycles = SIDE_CYCLES;
    while (state.groupsLeft > 0) {
        if (const int groups = QuietGroups(state); groups > 0) {
            DrawQuietGroups(state, groups);
        } else {
            DrawGroupByQuarters(state);
        }
    }
    if (state.sideCycles > 0) DrawBorder<SIDE_CYCLES>(state);
    state.source.position += state.lineExtra;
}

void DrawBorderLine(RenderState& state) {
    PassHiddenStart(state);
    DrawBorder<VISIBLE_CYCLES>(state);
}

}  // namespace

void Video_RenderFrame(uint16_t* surface, int pitch) {
    if (g_RenderResolution == RESOLUTION_HIGH) return Video_SkipFrame();

    const int displayStart = FIRST_DISPLAY_LINE - (g_TopBorderOpen ? TOP_OVERSCAN_LINES : 0);
    const int displayEnd =
        FIRST_DISPLAY_LINE + DISPLAY_LINES + (g_BottomBorderOpen ? BOTTOM_OVERSCAN_LINES : 0);
    const int lineStep = ROWS_PER_LINE * pitch / static_cast<int>(sizeof *surface);
    for (int entry = 0; entry < PALETTE_ENTRIES; ++entry) UpdatePairs(entry);

    RenderState state;
    for (int line = FIRST_RENDER_LINE; line < FRAME_LINES; ++line) {
        state.output = surface + (line - FIRST_RENDER_LINE) * lineStep + LEFT_MARGIN_PIXELS;
        if (line >= displayStart && line < displayEnd) {
            DrawDisplayLine(state);
        } else {
            DrawBorderLine(state);
        }
        state.cyclesToEvent -= HIDDEN_CYCLES;
    }
    ApplyRemainingEvents(state);
}

void Video_SkipFrame() {
    RenderState state;
    ApplyRemainingEvents(state);
}
