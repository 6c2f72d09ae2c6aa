/*
 * Paints known colours onto the back surface, captures and saves them, and has the files decoded
 * again or compared byte by byte. Capture keeps the colours it painted in colours_, and
 * ExpectPicture compares the decoded picture with them. The shot has 400 by 300 pixels, taken from
 * every second pixel of every second row of the 800 by 600 screen. Saving works on the last
 * capture, so one capture can serve several saves, each of which picks a free name.
 */
#include "capture/screenshot.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

#include "capture/image_magick.h"
#include "platform/files.h"
#include "platform/host/memory_host.h"
#include "platform/paths.h"
#include "video/display.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int SHOT_PIXELS = 400 * 300;
constexpr bool GIF = true;
constexpr bool TGA = false;

class Screenshot : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: the reset host provides the home directory, and the relative name
        // shot is only right once that is the current directory.
        MemoryHost_Reset();
        std::filesystem::current_path(Host_HomeDirectory());
        ASSERT_TRUE(CreateDirectory("shot"));
        ASSERT_TRUE(Display_Init(nullptr));
    }

    void TearDown() override {
        Display_Release();
        std::filesystem::current_path(startDirectory_);
    }

    // Shows the 0x0RGB colour of each pixel index, with ones in all the bits and pixels that do not count.
    void Capture(const std::function<int(int)>& colourAt) {
        const bool sixteenBits = g_DDBack->GetPixelFormat().redMask == 0xF800;
        colours_.clear();
        // The lock ends with this block, so the surface is free again when Shot_Capture locks it.
        if (const SurfaceLock lock = g_DDBack->Lock()) {
            std::ranges::fill(lock.Pixels(), 0xFFFF);
            for (int i = 0; i < SHOT_PIXELS; ++i) {
                const int colour = colours_.emplace_back(colourAt(i));
                const int red = colour >> 8, green = colour >> 4 & 15, blue = colour & 15;
                // Each four-bit level goes to the top of its channel, and the constant sets the
                // bits below. With 16 bits, 0x123 becomes 0x1106 | 0x0861 = 0x1967.
                lock.Pixels()[i / 400 * 2 * lock.Pitch() + i % 400 * 2] =
                    sixteenBits ? red << 12 | green << 7 | blue << 1 | 0x0861
                                : red << 11 | green << 6 | blue << 1 | 0x0421;
            }
        }
        Shot_Capture(*g_DDBack);
    }

    // Every colour of a list that starts with black, and then runs of them of all lengths.
    void CaptureColours(int count) {
        std::mt19937 random(count);
        int index = 0;
        Capture([&](int i) {
            // The first pixels use every index once, from the highest down to 0, so no colour can
            // be missed by chance.
            if (i < count) index = count - 1 - i;
            // The chance of a new colour falls from 1 in 1 to about 1 in 240, so the runs grow
            // longer towards the end.
            if (i >= count && random() % (1 + i / 500) == 0) index = random() % count;
            // 1237 is odd and so shares no factor with 4096. Different indices therefore give
            // different colours, and index 0 gives black.
            return index * 1237 % 4096;
        });
        EXPECT_EQ(Shot_GetColorCount(), count);
    }

    static std::string Save(bool gif) {
        std::string name;
        EXPECT_TRUE(Shot_Save(name, gif));
        return name;
    }

    static Bytes Contents(const std::string& name) { return File_Read(name, 1 << 20).value(); }

    // The decoder must find each four-bit level at the top of its channel, over the given low bits.
    void ExpectPicture(const std::string& name, uint32_t comparedBits, uint32_t lowBits) const {
        const auto matches = [=](uint32_t rgb, uint32_t colour) {
            const uint32_t levels = (colour & 0xF00) << 12 | (colour & 0x0F0) << 8 | (colour & 0x00F) << 4;
            // 0x123 becomes 0x102030, or 0x1F2F3F with low bits of 0x0F0F0F. Black is the
            // exception and must stay 0.
            return (rgb & comparedBits) == (colour == 0 ? 0 : levels | lowBits);
        };
        EXPECT_TRUE(std::ranges::equal(DecodeWithImageMagick(Path_ToHost(name)), colours_, matches)) << name;
    }

    const std::filesystem::path startDirectory_ = std::filesystem::current_path();
    std::vector<uint32_t> colours_;
};

TEST_F(Screenshot, UpTo256ColoursKeepAPaletteInBothFormats) {
    for (int bits : {16, 15}) {
        MemoryHost_SetDisplayDrivers({{std::nullopt, "", {{800, 600, bits, 60}}}});
        ASSERT_TRUE(Display_Init(nullptr));
        CaptureColours(256);
        for (bool gif : {GIF, TGA}) {
            const std::string name = Save(gif);
            EXPECT_THAT(name, testing::EndsWith(gif ? ".gif" : ".tga"));
            ExpectPicture(name, 0xFFFFFF, 0x0F0F0F);
        }
    }
}

TEST_F(Screenshot, MoreColoursBecomeATrueColourTga) {
    CaptureColours(257);
    // One colour too many for a palette, so the request for a GIF yields a TGA.
    const std::string name = Save(GIF);
    EXPECT_EQ(name, "shot\\Vexil_000.tga");
    // Five bits a channel are compared, and the fifth must be 0 although Capture painted it as 1.
    ExpectPicture(name, 0xF8F8F8, 0);
    EXPECT_EQ(Contents(name).size(), 18u + 2 * SHOT_PIXELS);
    EXPECT_TRUE(Contents(Save(TGA)) == Contents(name));
}

TEST_F(Screenshot, TgaPacketsRunAcrossRowsAndEndWithARun) {
    Capture([](int) { return 0x123; });
    // The palette has two entries though the picture has one colour: black keeps index 0, and
    // 0x123 follows as blue, green, red.
    Bytes expected = {0, 1, 9, 0, 0, 2, 0, 24, 0, 0, 0, 0, 0x90, 1, 0x2C, 1, 8, 0, 0, 0, 0, 0x3F, 0x2F, 0x1F};
    const size_t packets = expected.size();
    // 937 packets of 128 pixels cover 119936, and the last takes the other 64, hence 0x80 | 63 =
    // 0xBF.
    for (int packet = 0; packet <= 937; ++packet) {
        expected.push_back(packet < 937 ? 0xFF : 0xBF);
        expected.push_back(1);
    }
    EXPECT_EQ(Contents(Save(TGA)), expected);

    Capture([](int i) { return i % 2 * 0x123; });
    expected.resize(packets);
    for (int i = 0; i < SHOT_PIXELS; ++i) {
        // Without runs the packets are raw. The last 64 pixels split into 63 raw ones (0x3E) and a
        // run of one (0x80).
        if (i % 128 == 0) expected.push_back(i / 128 < 937 ? 0x7F : 0x3E);
        if (i == SHOT_PIXELS - 1) expected.push_back(0x80);
        expected.push_back(i % 2);
    }
    EXPECT_EQ(Contents(Save(TGA)), expected);
}

TEST_F(Screenshot, AFailedLockKeepsTheLastCapture) {
    Capture([](int i) { return i % 3; });
    Display_Clear();
    MemoryHost_Fail(HostCall::SurfaceLock, 1);
    Shot_Capture(*g_DDBack);
    EXPECT_EQ(Shot_GetColorCount(), 3);
    // Colour 1 as it lies on the surface: 1 << 1 | 0x0861.
    EXPECT_EQ(Shot_GetCapture()[1], 0x0863);
    Shot_Capture(*g_DDBack);
    EXPECT_EQ(Shot_GetColorCount(), 1);
}

TEST_F(Screenshot, TakenNamesArePassedOverEvenWhenTheyCannotBeRead) {
    CaptureColours(16);
    ASSERT_TRUE(File_WriteNew("shot\\Vexil_000.gif", Bytes{42}));
    std::filesystem::create_symlink("nowhere", "shot/Vexil_001.gif");
    // With every open failing, a search that tries to read the files would take both names for
    // free.
    MemoryHost_Fail(HostCall::FileOpen);
    EXPECT_EQ(Save(GIF), "shot\\Vexil_002.gif");
    EXPECT_EQ(Save(TGA), "shot\\Vexil_000.tga");
    MemoryHost_Fail(HostCall::FileOpen, 0);
    EXPECT_EQ(Contents("shot\\Vexil_000.gif"), Bytes{42});
}

TEST_F(Screenshot, AFailureIsReportedAndLeavesNoFile) {
    const auto expectFailure = [] {
        std::string name;
        EXPECT_FALSE(Shot_Save(name, GIF));
        // The name is reported even on failure, and it is the same each time because nothing stays
        // behind to occupy it.
        EXPECT_EQ(name, "shot\\Vexil_000.gif");
        EXPECT_TRUE(std::filesystem::is_empty("shot"));
    };
    CaptureColours(16);
    for (HostCall call : {HostCall::FileCreate, HostCall::FileClose}) {
        MemoryHost_Fail(call, 1);
        expectFailure();
    }
    MemoryHost_LimitFileSize(1000);
    expectFailure();
}

}  // namespace
