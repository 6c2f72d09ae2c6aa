/*
 * Covers the list of known ROM images and the loaders that copy TOS and cartridge images into
 * emulated memory. Images are written to the in-memory host's files, added to the list by path,
 * switched on by id and then loaded, and the results are read back through the bus. Adding or
 * activating an image does not load it; Rom_LoadActiveImages does that as a separate step.
 */
#include <gtest/gtest.h>

#include "machine/bus/memory.h"
#include "machine/rom_list.h"
#include "machine/rom_loader.h"
#include "platform/host/memory_host.h"
#include "support/test_machine.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes TOS = {0x60, 0x2E, 0x01};
const Bytes EARLY_TOS = {0x60, 0x1E};
const Bytes DIAGNOSTIC = {0xFA, 0x52, 0x23, 0x5F};
const Bytes APPLICATION = {0xAB, 0xCD, 0xEF, 0x42, 0x99};

class RomTest : public testing::Test, protected TestMachine {
protected:
    static int32_t Add(const std::string& name, const Bytes& file) {
        return RomList_Add(WriteFile(name, file));
    }

    // The resize pads the built image with the filler or cuts it off, so one helper serves both
    // the too long and the too short cases.
    static LoadResult LoadTos(uint32_t base, size_t size, uint8_t filler = 0x11) {
        Bytes image = MakeRom({}, base);
        image.resize(size, filler);
        return Rom_LoadTos(WriteFile("tos.img", image));
    }
};

TEST_F(RomTest, TheListTakesEachRecognisedImageOnce) {
    EXPECT_EQ(Add("a.img", TOS), 0);
    EXPECT_EQ(RomList_Add("h:\\A.IMG"), ROM_NONE);
    EXPECT_EQ(RomList_Add("H:\\missing.img"), ROM_NONE);
    EXPECT_EQ(Add("text.img", {0x60, 0x2F, 0, 0}), ROM_NONE);
    // With the three characters of the drive prefix, 253 makes a path of 256 characters, which is
    // refused, and 252 one of 255, which is accepted.
    EXPECT_EQ(Add(std::string(253, 'x'), TOS), ROM_NONE);
    EXPECT_EQ(Add(std::string(252, 'x'), DIAGNOSTIC), 1);
    EXPECT_EQ(*RomList_GetHeader(0), (RomHeader{0x60, 0x2E, 0x01}));

    RomList_Remove(0);
    EXPECT_EQ(Add("c.img", APPLICATION), 2);
    // An id is not a position: the removed id 0 is not handed out again, and the new id 2 stands
    // ahead of id 1.
    EXPECT_EQ(RomList_IdAt(0), 2);
    EXPECT_EQ(RomList_IdAt(1), 1);
    EXPECT_EQ(RomList_IdAt(2), ROM_NONE);
    EXPECT_EQ(RomList_IdAt(-1), ROM_NONE);
    EXPECT_EQ(RomList_GetKind(1), ROM_KIND_DIAGNOSTIC);
    EXPECT_EQ(RomList_GetKind(2), ROM_KIND_APPLICATION);
    EXPECT_EQ(RomList_GetKind(0), ROM_NONE);
    EXPECT_EQ(RomList_GetHeader(0), nullptr);
}

TEST_F(RomTest, OneTosAndOneCartridgeAreActiveAtMost) {
    for (const Bytes& file : {TOS, EARLY_TOS, DIAGNOSTIC, APPLICATION}) {
        Add(std::to_string(RomList_Count()), file);
    }
    // The ids follow the order of adding: 0 and 1 are TOS images, 2 and 3 cartridges. Toggling the
    // active TOS leaves it on, whereas toggling the active cartridge turns it off. The unknown id
    // 99 also clears the cartridge but keeps the TOS.
    const struct {
        int32_t toggled, tos, cartridge;
    } steps[] = {{2, ROM_NONE, 2}, {1, 1, 2},        {0, 0, 2}, {0, 0, 2},        {3, 0, 3},
                 {2, 0, 2},        {2, 0, ROM_NONE}, {3, 0, 3}, {99, 0, ROM_NONE}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        RomList_ToggleActive(step.toggled);
        EXPECT_EQ(RomList_FirstActive(false), step.tos);
        EXPECT_EQ(RomList_FirstActive(true), step.cartridge);
    }
}

TEST_F(RomTest, ATosIsMappedAtItsBaseAndGivesTheResetVectors) {
    ASSERT_EQ(LoadTos(0xE00000, 0x40000), LoadResult::Loaded);
    EXPECT_EQ(ReadLong(0xE3FFFE), 0x1111FFFFu);

    ASSERT_EQ(LoadTos(0xFC0000, 0x30000, 0x22), LoadResult::Loaded);
    EXPECT_EQ(ReadLong(0xFEFFFE), 0x2222FFFFu);
    EXPECT_EQ(ReadWord(0xE00000), 0xFFFF);
    EXPECT_EQ(ReadLong(0), ReadLong(0xFC0000));
    EXPECT_EQ(ReadLong(4), 0xFC0030u);
    EXPECT_EQ(ReadLong(8), 0u);
}

TEST_F(RomTest, ABadTosChangesNothing) {
    ASSERT_EQ(LoadTos(0xFC0000, 0x38000), LoadResult::Loaded);
    const Bytes before = g_EmuMemory;

    EXPECT_EQ(Rom_LoadTos("H:\\missing.img"), LoadResult::Unreadable);
    EXPECT_EQ(Rom_LoadTos("H:\\"), LoadResult::Unreadable);
    EXPECT_EQ(LoadTos(0xE00000, 0x40001), LoadResult::TooLarge);
    EXPECT_EQ(LoadTos(0xE00000, 11), LoadResult::TooShort);
    MemoryHost_Fail(HostCall::FileRead, 1);
    EXPECT_EQ(LoadTos(0xE00000, 0x100), LoadResult::Unreadable);
    // These bases fail for different reasons, among them an odd address and an image running past
    // 0xFF8000: 0xFF7F02 + 0x100 ends at 0xFF8002. The last base would wrap round 32 bits to 0x80,
    // so a check of the end address alone would miss it.
    for (const uint32_t base : {0u, 0x3FFFFEu, 0xE00001u, 0xFF7F02u, 0x1FC0000u, 0xFFFFFF80u}) {
        EXPECT_EQ(LoadTos(base, 0x100), LoadResult::BadBase) << std::hex << base;
    }

    EXPECT_TRUE(g_EmuMemory == before);
    EXPECT_EQ(ReadWord(0xFF7FFE), 0x1111);
}

TEST_F(RomTest, ACartridgeLeavesAllOnesWhereItHasNoByte) {
    EXPECT_EQ(Rom_LoadCartridge(WriteFile("big.img", Bytes(0x20001))), LoadResult::TooLarge);
    EXPECT_EQ(ReadWord(0xFA0000), 0xFFFF);
    EXPECT_EQ(Rom_LoadCartridge(WriteFile("full.img", Bytes(0x20000))), LoadResult::Loaded);
    EXPECT_EQ(ReadWord(0xFBFFFE), 0);

    RomList_ToggleActive(Add("small.img", APPLICATION));
    Rom_LoadActiveImages();
    // The five-byte image ends at 0xFA0004. The all-ones bytes after it show that the full image
    // loaded before was wiped first.
    EXPECT_EQ(ReadLong(0xFA0002), 0xEF4299FFu);
    EXPECT_EQ(ReadWord(0xFBFFFE), 0xFFFF);
}

TEST_F(RomTest, AnActiveTosThatDoesNotLoadIsNotThereToRun) {
    // Three bytes are enough for the list to recognise a TOS but not for the loader to accept it.
    RomList_ToggleActive(Add("tos.img", TOS));
    Rom_LoadActiveImages();
    EXPECT_FALSE(Rom_IsTosLoaded());
    WriteFile("tos.img", MakeRom({}));
    Rom_LoadActiveImages();
    EXPECT_TRUE(Rom_IsTosLoaded());
}

TEST_F(RomTest, TheLastByteOfAnOddFileNeedsAWholeWord) {
    const std::string path = WriteFile("odd.img", Bytes{0x12, 0x34, 0x56});
    Bytes memory(4, 0xEE);
    // Bytes are swapped within each 16-bit word, so the third byte of the file lands at index 3
    // and index 2 stays untouched. Three bytes of room are therefore too few for a three-byte
    // file.
    EXPECT_EQ(File_LoadSwapped(path, std::span(memory).first(3)).result, LoadResult::TooLarge);
    EXPECT_EQ(memory, Bytes(4, 0xEE));
    EXPECT_EQ(File_LoadSwapped(path, memory).size, 3u);
    EXPECT_EQ(memory, (Bytes{0x34, 0x12, 0xEE, 0x56}));
}

}  // namespace
