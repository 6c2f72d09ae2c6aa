#include "video/renderer.h"

#include <algorithm>
#include <random>
#include <span>

#include "video/video_fixture.h"

namespace {

constexpr uint16_t BLACK = 0x0000;
constexpr uint16_t RED = 0xE000;
constexpr uint16_t GREEN = 0x0700;
constexpr uint16_t BLUE = 0x001C;

// A pixel value and the first and last x that have it.
using Stretch = std::tuple<uint16_t, int, int>;
using Stretches = std::vector<Stretch>;

class Renderer : public VideoTest {
protected:
    static void SetColour(int entry, uint16_t colour, int line = 0, int cycle = 0) {
        WriteWord(0x40 + 2 * entry, colour, Frame_Time(line, cycle));
    }

    // Words are kept low byte first, so the byte that the 68000 sees at address a lies at a ^ 1.
    // The offset must be even.
    static void SetPlaneWord(int offset, uint16_t word) {
        g_ScreenSnapshot[offset] = word;
        g_ScreenSnapshot[offset + 1] = word >> 8;
    }

    // Every low-resolution pixel gets colour 1, which is green.
    static void FillScreen() {
        for (uint32_t offset = 0; offset < SCREEN_SNAPSHOT_BYTES; offset += 8) SetPlaneWord(offset, 0xFFFF);
        SetColour(1, 0x070);
    }

    // What was drawn for a line of the frame, other than black.
    Stretches Line(int line) const {
        Stretches stretches;
        const uint16_t* row = &surface_[2 * (line - 13) * PITCH];
        for (int x = 0; x < PITCH; ++x) {
            if (row[x] == UNTOUCHED || row[x] == BLACK) continue;
            // A coloured pixel after a black or untouched one differs from it and so starts a
            // stretch. That keeps back() from being called on an empty list, and the test for x ==
            // 0 keeps the row from being read before its start.
            if (x == 0 || row[x] != row[x - 1]) stretches.emplace_back(row[x], x, x);
            std::get<2>(stretches.back()) = x;
        }
        return stretches;
    }
};

TEST(HostTables, ColoursTakeTheTopBitsOfEachChannel) {
    const auto pixels = [](const DDPIXELFORMAT& format) {
        Display_BuildColourTable(format);
        std::vector<int> result;
        // The index is a palette word with its bytes exchanged: green, blue, an unused digit, red.
        // The unused digit must not matter, so 0x7707 and 0x77F7 give the same pixel. Bit 3 of a
        // digit is its lowest bit, so 8 is level 1 of 15 and 7 is level 14.
        for (int exchanged : {0x7707, 0x77F7, 0xFF0F, 0x8808, 0x0007, 0x7000, 0x0700}) {
            result.push_back(g_HostColourTable[exchanged]);
        }
        return result;
    };
    EXPECT_EQ(pixels(RGB_565), (std::vector{0xE71C, 0xE71C, 0xF79E, 0x1082, 0xE000, 0x0700, 0x001C}));
    EXPECT_EQ(pixels({0x7C00, 0x03E0, 0x001F}),
              (std::vector{0x739C, 0x739C, 0x7BDE, 0x0842, 0x7000, 0x0380, 0x001C}));
}

TEST_F(Renderer, ColoursChangeByTheCycleInTheBorderAndByTheQuarterInTheDisplay) {
    SetColour(0, 0x700, 20, 200);
    SetColour(0, 0x070, 100, 101);
    SetColour(0, 0x007, 100, 103);
    Render();
    // The picture starts at cycle 64 and x = 16, with two pixels to a cycle, so cycle 200 is at 16
    // + 2 * 136 = 288.
    EXPECT_EQ(Line(20), (Stretches{{RED, 288, 783}}));
    // Within the display area one event is taken for each 4 cycles, or 8 pixels. The write at
    // cycle 101 colours the quarter from cycle 100, at x = 88, and the one at 103 falls into the
    // same quarter and has to wait for the next.
    EXPECT_EQ(Line(100), (Stretches{{RED, 16, 87}, {GREEN, 88, 95}, {BLUE, 96, 783}}));

    Shifter_StartFrame();
    Render();
    EXPECT_EQ(Line(13), (Stretches{{BLUE, 16, 783}}));
}

// In low resolution the four words are planes of the same 16 pixels. Bit 4 is pixel 11, at 80 +
// 22, and the last bit of planes 2 and 3 makes colour 4 + 8 = 12 at pixel 15. In medium resolution
// the words form two pairs, each for 16 narrower pixels, so 0x0010 lands at 80 + 11. The last
// pixel there has colour 3, which is black. Resolution 3 draws a black line.
TEST_F(Renderer, PlanesMakePixelsInEachResolution) {
    SetColour(1, 0x700);
    SetColour(2, 0x070);
    SetColour(12, 0x007);
    for (int line = 0; line < 3; ++line) {
        SetPlaneWord(160 * line + 0, 0x8000);
        SetPlaneWord(160 * line + 2, 0x0010);
        SetPlaneWord(160 * line + 4, 0x0001);
        SetPlaneWord(160 * line + 6, 0x0001);
    }
    WriteByte(0x60, 1, Frame_Time(64, 0));
    WriteByte(0x60, 3, Frame_Time(65, 0));
    Render();
    EXPECT_EQ(Line(63), (Stretches{{RED, 80, 81}, {GREEN, 102, 103}, {BLUE, 110, 111}}));
    EXPECT_EQ(Line(64), (Stretches{{RED, 80, 80}, {GREEN, 91, 91}}));
    EXPECT_EQ(Line(65), Stretches{});
}

TEST_F(Renderer, OpenBordersAddDisplayLines) {
    for (bool open : {false, true}) {
        FillScreen();
        g_TopBorderOpen = g_BottomBorderOpen = open;
        Render();
        for (int line = 13; line < FRAME_LINES; ++line) {
            const bool displayed = open ? line >= 34 && line <= 305 : line >= 63 && line <= 262;
            EXPECT_EQ(Line(line), (displayed ? Stretches{{GREEN, 80, 719}} : Stretches{})) << line;
        }
    }
}

// A plain line takes 160 bytes. An open right border adds 44 and an open left one 26, and
// repeating a trick adds nothing. The two short lines lose 2 and 106 bytes but keep their width on
// the screen.
TEST_F(Renderer, LineTricksGiveTheirWidthAndLength) {
    struct Write {
        uint8_t offset, value;
        int cycle;
    };
    constexpr Write LEFT = {0x60, 2, 8}, LEFT_AGAIN = {0x60, 2, 16}, RIGHT = {0x0A, 0, 388};
    const struct {
        std::vector<Write> writes;
        int first, last, bytes;
    } cases[] = {
        {{}, 80, 719, 160},
        {{RIGHT}, 80, 783, 204},
        {{LEFT}, 16, 719, 186},
        {{LEFT, RIGHT}, 16, 783, 230},
        {{LEFT, LEFT_AGAIN, RIGHT, RIGHT}, 16, 783, 230},
        {{{0x0A, 0, 372}}, 80, 719, 158},
        {{{0x60, 2, 168}}, 80, 719, 54},
    };
    for (const auto& c : cases) {
        Shifter_StartFrame();
        FillScreen();
        g_DisplayWindow = true;
        for (const Write& write : c.writes) WriteByte(write.offset, write.value, Frame_Time(63, write.cycle));
        Render();
        EXPECT_EQ(Line(63), (Stretches{{GREEN, c.first, c.last}})) << c.bytes;

        g_ScreenSnapshot = {};
        SetPlaneWord(c.bytes, 0x8000);
        Render();
        EXPECT_EQ(Line(64), (Stretches{{GREEN, 80, 81}})) << c.bytes;
    }
}

TEST_F(Renderer, AFrameInHighResolutionIsReplayedButNotDrawn) {
    g_RenderResolution = RESOLUTION_HIGH;
    SetColour(0, 0x700, 50);
    WriteByte(0x60, 0, Frame_Time(60, 0));
    Render();
    // Nothing may be drawn, not even black. The colour and the resolution written during the frame
    // still take effect, as the next frame shows.
    EXPECT_EQ(std::ranges::count(surface_, UNTOUCHED), PITCH * ROWS);

    Shifter_StartFrame();
    Render();
    EXPECT_EQ(Line(13), (Stretches{{RED, 16, 783}}));
}

TEST_F(Renderer, EventsAfterTheLastDrawnCycleCarryOver) {
    // A line is drawn from cycle 64 up to 447, so a write at 448 of the last line is too late to
    // be seen. It must still reach the state that the next frame starts with.
    SetColour(0, 0x700, 312, 448);
    WriteByte(0x60, 1, FRAME_CYCLES + 8);
    Render();
    EXPECT_EQ(Line(312), Stretches{});
    EXPECT_EQ(g_PaletteCopy[0], Video_PaletteValue(0x700));
    EXPECT_EQ(g_RenderResolution, RESOLUTION_MEDIUM);
}

struct TimedEvent {
    int32_t time;
    VideoEventCode code;
    uint32_t value;
    uint32_t value2;
};

// The renderer's rules done the slow way: by absolute times, a pixel and a bit at a time, with no tables.
class BeamModel {
public:
    explicit BeamModel(std::span<const TimedEvent> events) : events_(events) {}

    // Draws 768 pixels whatever the borders do, since an opened border replaces its 64 pixels with
    // two groups of 32. Events from before cycle 64 come first, because one of them may open the
    // left border. The address advances 8 bytes a group, and the extra bytes are added at the end
    // of the line. Outside the display lines the address stays where it is.
    void DrawLine(int line, uint16_t* row) {
        pixel_ = row + 16;
        now_ = Frame_Time(line, 64);
        const bool displayed =
            line >= (g_TopBorderOpen ? 34 : 63) && line <= (g_BottomBorderOpen ? 305 : 262);
        groups_ = 20;
        extra_ = 0;
        borderAhead_ = displayed;
        while (ApplyOneBefore(now_)) {
        }
        if (!displayed) return Border(384);

        if (std::exchange(borderAhead_, false)) Border(32);
        borderAhead_ = true;
        for (; groups_ > 0; --groups_, address_ += 8) {
            for (int x = 0; x < 32; ++x) {
                // Takes at most one event, and the others stay queued for later quarters. Such an
                // event may add groups to the loop that is running.
                if (x % 8 == 0) ApplyOneBefore(now_ += 4);
                *pixel_++ = GroupPixel(x);
            }
        }
        if (borderAhead_) Border(32);
        address_ += extra_;
    }

private:
    // Events leave in list order, even where the times run backwards: one with an early time waits
    // behind a later one in front of it. The time itself is excluded, so an event at cycle 200 is
    // due before 201.
    bool ApplyOneBefore(int32_t time) {
        if (events_.empty() || events_.front().time >= time) return false;
        const TimedEvent event = events_.front();
        events_ = events_.subspan(1);
        switch (event.code) {
            case VIDEO_EV_SCREEN_POINTER:
                // From here on the picture comes from RAM, and later snapshot writes no longer
                // show.
                memory_ = {g_RamBase, RAM_AREA_BYTES};
                address_ = event.value / 2 * 2;
                break;
            case VIDEO_EV_RESOLUTION: resolution_ = event.value; break;
            case VIDEO_EV_RIGHT_BORDER: OpenBorder(0, 28); break;
            case VIDEO_EV_LEFT_BORDER: OpenBorder(8, 2); break;
            case VIDEO_EV_SHORT_LINE_106: extra_ -= 106; break;
            case VIDEO_EV_SHORT_LINE_2: extra_ -= 2; break;
            case VIDEO_EV_SNAPSHOT_BYTE:
                if (event.value <= 65535) snapshot_[event.value ^ 1] = event.value2;
                break;
            case VIDEO_EV_SNAPSHOT_WORD:
                // A word at 65535 would have its second byte outside the snapshot, so it is
                // dropped whole. Odd addresses are allowed, which is why each byte finds its own
                // place.
                if (event.value > 65534) break;
                snapshot_[event.value ^ 1] = event.value2 >> 8;
                snapshot_[(event.value + 1) ^ 1] = event.value2;
                break;
            default: palette_[event.code / 2] = event.value;
        }
        return true;
    }

    void OpenBorder(int before, int after) {
        // The flag is up while the next border is still to come. Clearing it makes a second event
        // for the same border do nothing.
        if (!std::exchange(borderAhead_, false)) return;
        groups_ += 2;
        address_ += before;
        extra_ += after;
    }

    void Border(int cycles) {
        for (; cycles > 0; --cycles) {
            ++now_;
            // Unlike in the display area, everything that is due is applied before the cycle's two
            // pixels are drawn.
            while (ApplyOneBefore(now_)) {
            }
            pixel_ = std::fill_n(pixel_, 2, Colour(0));
        }
    }

    int Bit(int word, int pixel) const {
        // A group that is not wholly inside the buffer reads as zeros.
        if (address_ < 0 || address_ + 8 > std::ssize(memory_)) return 0;
        return memory_[(address_ + 2 * word + pixel / 8) ^ 1] >> (7 - pixel % 8) & 1;
    }

    uint16_t GroupPixel(int x) const {
        if (resolution_ == 0) {
            return Colour(Bit(0, x / 2) + 2 * Bit(1, x / 2) + 4 * Bit(2, x / 2) + 8 * Bit(3, x / 2));
        }
        if (resolution_ == 1) return Colour(Bit(x / 16 * 2, x % 16) + 2 * Bit(x / 16 * 2 + 1, x % 16));
        return BLACK;
    }

    uint16_t Colour(int entry) const {
        // Moves bit 3 of the digit to the bottom, so 7 becomes 14, 8 becomes 1 and 15 stays 15.
        const auto level = [](int nibble) { return nibble % 8 * 2 + nibble / 8; };
        const int value = palette_[entry];
        return level(value % 16) << 12 | level(value / 4096) << 7 | level(value / 256 % 16) << 1;
    }

    std::span<const TimedEvent> events_;
    std::array<uint16_t, 16> palette_ = g_PaletteCopy;
    int resolution_ = g_RenderResolution;
    std::array<uint8_t, SCREEN_SNAPSHOT_BYTES> snapshot_ = g_ScreenSnapshot;
    // Refers to the model's own copy, so snapshot_ must be declared first, and a copied model
    // would still read from the original.
    std::span<const uint8_t> memory_ = snapshot_;
    int64_t address_ = 0;
    uint16_t* pixel_ = nullptr;
    int32_t now_ = 0;
    int groups_ = 0;
    int extra_ = 0;
    bool borderAhead_ = false;
};

// Any event at any time, with addresses that crowd round the ends of the buffers.
TimedEvent RandomEvent(std::mt19937& random, int32_t time, bool movePointer) {
    const auto nearAnEnd = [&random](uint32_t size) -> uint32_t {
        // Half of the addresses may lie anywhere. The rest fall within 32 bytes of the start or
        // the end, and those below zero wrap round to huge values that have to be rejected.
        return random() % 2 ? random() % size : (random() % 2) * size + random() % 64 - 32;
    };
    const uint16_t word = random();
    switch (random() % 12) {
        // Keeps the resolutions 2 and 3, which draw black, down to one in four, so that enough of
        // the picture is left to compare.
        case 0: return {time, VIDEO_EV_RESOLUTION, word % 8 < 4 ? word % 4u : word % 2u};
        case 1: return {time, VIDEO_EV_RIGHT_BORDER};
        case 2: return {time, VIDEO_EV_LEFT_BORDER};
        case 3: return {time, VIDEO_EV_SHORT_LINE_106};
        case 4: return {time, VIDEO_EV_SHORT_LINE_2};
        case 5: return {time, VIDEO_EV_SNAPSHOT_BYTE, nearAnEnd(SCREEN_SNAPSHOT_BYTES), word % 256u};
        case 6: return {time, VIDEO_EV_SNAPSHOT_WORD, nearAnEnd(SCREEN_SNAPSHOT_BYTES), word};
        case 7:
            if (movePointer) {
                return {time, VIDEO_EV_SCREEN_POINTER, nearAnEnd(RAM_AREA_BYTES) & RAM_ADDRESS_MASK};
            }
            [[fallthrough]];
        default: return {time, Video_PaletteCode(random() % 16), word};
    }
}

TEST_F(Renderer, RandomEventsMatchTheModelAndStayInTheirRows) {
    std::mt19937 random(1);
    // Passed by reference, since a copy would leave the generator itself unmoved and the events
    // would repeat the numbers in memory.
    std::ranges::generate(g_EmuMemory, std::ref(random));
    for (int frame = 0; frame < 80; ++frame) {
        Shifter_StartFrame();
        g_TopBorderOpen = random() % 2;
        g_BottomBorderOpen = random() % 2;
        g_RenderResolution = random() % 2;

        const int32_t spacing = std::array{8, 30, 200, 1000, 20000}[frame % 5];
        std::vector<TimedEvent> events;
        for (int32_t time = -5000; time < FRAME_CYCLES && events.size() < MAX_VIDEO_EVENTS;) {
            // The step can be negative, down to a quarter of the spacing, so some events are
            // recorded with a time before that of their predecessor. With a spacing of 8 it runs
            // from -2 to 13.
            time += static_cast<int32_t>(random() % (2 * spacing)) - spacing / 4;
            const TimedEvent& event = events.emplace_back(RandomEvent(random, time, frame % 2));
            Video_RecordEvent(event.time, event.code, event.value, event.value2);
        }

        std::vector<uint16_t> expected(PITCH * ROWS, UNTOUCHED);
        // Must be built before Render, which changes the globals that the model copies.
        BeamModel model(events);
        for (int line = 13; line < FRAME_LINES; ++line) {
            model.DrawLine(line, &expected[2 * (line - 13) * PITCH]);
        }
        Render();

        const int same = std::ranges::mismatch(surface_, expected).in1 - surface_.begin();
        ASSERT_EQ(same, PITCH * ROWS)
            << "frame " << frame << ", row " << same / PITCH << ", x " << same % PITCH;
        for (int y = 0; y < ROWS; ++y) {
            const std::span row(&surface_[y * PITCH], PITCH);
            // Odd rows stay untouched, and even ones have exactly 768 pixels drawn, with both
            // margins left alone.
            ASSERT_EQ(std::ranges::count(row, UNTOUCHED), y % 2 ? PITCH : PITCH - 768);
        }
    }
}

TEST_F(Renderer, TheEndOfTheListIsNeverDue) {
    SetColour(0, 0x700);
    WriteWord(0x40, 0x070, -0x7FFFFFF0);
    Render();
    EXPECT_EQ(Line(312), (Stretches{{GREEN, 16, 783}}));
}

}  // namespace
