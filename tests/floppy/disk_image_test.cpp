/*
 * Loads floppy images in the ST and MSA formats and checks the geometry, the sector data and the
 * reason given for a refusal. Test files are built in memory, written through the test host and
 * read back by Disk_LoadImage, which puts its result into g_DiskImage. The image is held with the
 * bytes of each pair swapped, so the tests undo that on a copy before they compare it with the
 * file.
 */
#include "floppy/disk_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "floppy/images.h"
#include "machine/bus/memory.h"
#include "platform/host/memory_host.h"
#include "support/test_machine.h"

namespace {

// A packed run in MSA form: the marker 0xE5, the byte to repeat and a 16-bit count, here 0x0200 =
// 512, one whole sector.
const Bytes ONE_SECTOR_OF_SEVENS = {0xE5, 0x07, 0x02, 0x00};

// The number of sectors in the file and the total in the boot sector are separate, so that the two
// can disagree. The total is stored low byte first.
Bytes StImage(int sectors, int total, uint8_t sectorsPerTrack, uint8_t sides) {
    Bytes image = NumberedSectors(sectors);
    image[0x13] = total;
    image[0x14] = total >> 8;
    image[0x18] = sectorsPerTrack;
    image[0x1A] = sides;
    return image;
}

class DiskImageTest : public testing::Test, protected TestMachine {
protected:
    static LoadResult Load(const std::string& name, const Bytes& file) {
        return Disk_LoadImage(WriteFile(name, file));
    }

    static Bytes SectorsInFileOrder() {
        Bytes sectors = g_DiskImage.sectors;
        Mem_SwapPairs(sectors);
        return sectors;
    }
};

// In the first case 720 sectors at 9 per track and 2 sides make 40 tracks. The second claims 1440
// sectors in a file of 720, so the size decides. Sizes that fill no whole number of tracks are
// rounded down: 764 sectors give 84 tracks of 9 and leave 8 over.
TEST_F(DiskImageTest, GeometryComesFromAFittingBootSectorOrElseFromTheSize) {
    const struct {
        Bytes file;
        DiskGeometry geometry;
    } cases[] = {
        {StImage(720, 720, 9, 2), {40, 2, 9}},     {StImage(720, 1440, 9, 2), {80, 1, 9}},
        {StImage(1440, 1440, 0, 2), {80, 2, 9}},   {StImage(1440, 1440, 9, 0), {80, 2, 9}},
        {StImage(1440, 1440, 9, 200), {80, 2, 9}}, {NumberedSectors(764), {84, 1, 9}},
        {NumberedSectors(765), {76, 1, 10}},       {NumberedSectors(924), {84, 1, 11}},
        {NumberedSectors(925), {51, 2, 9}},        {NumberedSectors(1620), {81, 2, 10}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        ASSERT_EQ(Load("my.game.ST", test.file), LoadResult::Loaded);
        EXPECT_EQ(g_DiskImage.geometry, test.geometry);
        // The sectors left over must be kept as well. Comparing inside EXPECT_TRUE keeps a failure
        // from printing the whole image.
        EXPECT_TRUE(SectorsInFileOrder() == test.file);
    }
}

TEST_F(DiskImageTest, MsaTracksArePlainOrPacked) {
    // A track stored at its full length is taken as it is, even though it consists of nothing but
    // markers.
    const Bytes markers(DISK_SECTOR_BYTES, 0xE5);
    // Unpacks to 512 bytes: 0x60, one 0xE5 written as a run of 1, a run of length 0 that adds
    // nothing, and 0x01FE = 510 sevens.
    const Bytes packed = {0x60, 0xE5, 0xE5, 0x00, 0x01, 0xE5, 0x33, 0x00, 0x00, 0xE5, 0x07, 0x01, 0xFE};
    ASSERT_EQ(Load("a.MSA", Msa({0x0E0F, 1, 1, 0, 0}, {markers, packed})), LoadResult::Loaded);

    Bytes expected(2 * DISK_SECTOR_BYTES, 0x07);
    std::ranges::copy(markers, expected.begin());
    expected[DISK_SECTOR_BYTES] = 0x60;
    expected[DISK_SECTOR_BYTES + 1] = 0xE5;
    EXPECT_EQ(g_DiskImage.geometry, (DiskGeometry{1, 2, 1}));
    EXPECT_EQ(SectorsInFileOrder(), expected);
}

TEST_F(DiskImageTest, AnMsaFileCutOffInItsLastTrackStillLoads) {
    ASSERT_EQ(Load("a.msa", Msa({0x0E0F, 1, 0, 0, 1}, {ONE_SECTOR_OF_SEVENS, {1, 2}})), LoadResult::Loaded);
    // The second track brings only two bytes, but the image has room for both tracks in full.
    EXPECT_EQ(g_DiskImage.sectors.size(), 2u * DISK_SECTOR_BYTES);
}

TEST_F(DiskImageTest, ABadFileIsNamedAndLeavesTheOldDisk) {
    const Bytes good = NumberedSectors(18);
    // A disk must be in place first, so that the checks at the end can tell that no failed load
    // touched it.
    ASSERT_EQ(Load("good.st", good), LoadResult::Loaded);

    const struct {
        const char* name;
        Bytes file;
        LoadResult result;
    } cases[] = {
        {"a.stx", good, LoadResult::UnknownType},
        {"st", good, LoadResult::UnknownType},
        {"a.st", {}, LoadResult::TooShort},
        {"a.st", Bytes(DISK_MAX_BYTES + 1), LoadResult::TooLarge},
        {"a.msa", good, LoadResult::NotMsa},
        {"a.msa", Msa({0x0E0F}), LoadResult::BadGeometry},
        {"a.msa", Msa({0x0E0F, 9, 2, 0, 79}), LoadResult::BadGeometry},
        {"a.msa", Msa({0x0E0F, 0xFFFF, 1, 0, 0xFFFF}), LoadResult::BadGeometry},
        {"a.msa", Msa({0x0E0F, 1, 0, 1, 1}, {ONE_SECTOR_OF_SEVENS}), LoadResult::NoFirstTrack},
        {"a.msa", Msa({0x0E0F, 1, 0, 0, 1}, {ONE_SECTOR_OF_SEVENS}), LoadResult::TooShort},
        {"a.msa", Msa({0x0E0F, 1, 0, 0, 0}, {{0xE5, 0x07, 0x02, 0x01}}), LoadResult::DamagedTrack},
    };
    for (const auto& test : cases) EXPECT_EQ(Load(test.name, test.file), test.result) << &test - cases;
    EXPECT_EQ(Disk_LoadImage("H:\\missing.st"), LoadResult::Unreadable);
    for (const char* name : {"short.st", "short.msa"}) {
        // Makes the next read fail, and has to be set again for each file. The bytes are no MSA
        // file either, but the failed read is what gets reported.
        MemoryHost_Fail(HostCall::FileRead, 1);
        EXPECT_EQ(Load(name, good), LoadResult::Unreadable) << name;
    }

    EXPECT_EQ(g_DiskImage.geometry, (DiskGeometry{2, 1, 9}));
    EXPECT_EQ(SectorsInFileOrder(), good);
}

TEST(DiskFormat, ABootSectorIsExecutableByTheSumOfItsWords) {
    // 0xFF00 + 0x1334 = 0x11234, and the 16 bits that count are 0x1234. The words are taken high
    // byte first, so 0x3412 fails.
    EXPECT_TRUE(Disk_IsBootSectorExecutable(Bytes{0xFF, 0x00, 0x13, 0x34}));
    EXPECT_FALSE(Disk_IsBootSectorExecutable(Bytes{0x34, 0x12}));

    Bytes head(DISK_SECTOR_BYTES + 2, 0);
    head[510] = 0x12;
    // Byte 512 lies behind the boot sector. If it were added, the sum would no longer be 0x1234.
    head[511] = head[512] = 0x34;
    EXPECT_TRUE(Disk_IsBootSectorExecutable(head));
}

}  // namespace
