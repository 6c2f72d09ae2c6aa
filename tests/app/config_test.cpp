/*
 * Checks the settings in both directions: registry text is written and loaded, then the globals or
 * the ROM list are compared, or the program saves and the text is read back. Where a test saves
 * through Quit, the globals and the list are reset, so what the next Config_Load brings back comes
 * from the file.
 */
#include "app/config.h"

#include "app/app_fixture.h"
#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "video/display.h"

namespace {

using testing::ElementsAre;

class ConfigTest : public AppTest {
protected:
    // From the head of the list, with a star on those that are active.
    static std::vector<std::string> Roms() {
        std::vector<std::string> roms;
        for (int32_t index = 0; index < RomList_Count(); index++) {
            const int32_t id = RomList_IdAt(index);
            roms.push_back(RomList_GetPath(id) + (RomList_IsActive(id) ? "*" : ""));
        }
        return roms;
    }

    static std::string StoredText() {
        const Bytes bytes = File_Read(Registry_FilePath(), 10000).value();
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(ConfigTest, ReadsAndWritesEveryValueUnderItsName) {
    // The numbers all differ, so two exchanged names would show. The lines stand in the order,
    // spacing and quoting that Config_Save must produce, because the text is compared whole below.
    StoreSettings({
        R"(Disks\Directory = "C:\GAMES\")",
        R"(Disks\DriveA = "C:\é.st")",
        R"(Disks\DriveB = "C:\b.st")",
        "Graphics\\FrameSkip = 12",
        "Graphics\\SyncMode = 2",
        "Graphics\\VideoDevice = 4",
        "Graphics\\VideoMode = 5",
        "Graphics\\VideoRefresh = 6",
        "Machine\\DiskSound = 7",
        "Machine\\FastDisk = 8",
        "Machine\\RAMSize = 3",
        "Machine\\YMSound = 9",
        "Machine\\bDACSound = 10",
        "ROMS\\Count = 0",
    });
    const std::string stored = StoredText();
    Config_Load();
    EXPECT_THAT((std::array{g_Directory, g_DriveA, g_DriveB}),
                ElementsAre("C:\\GAMES\\", "C:\\é.st", "C:\\b.st"));
    EXPECT_THAT((std::array{g_FrameSkip, g_SyncMode, g_VideoDevice, g_VideoMode, g_VideoRefresh, g_DiskSound,
                            g_FastDisk, g_RAMSizeIndex, g_YMSound, g_bDACSound}),
                ElementsAre(12, 2, 4, 5, 6, 7, 8, 3, 9, 10));

    // Without the old file, the text compared can only be what Config_Save wrote.
    DeleteFile(Registry_FilePath());
    ASSERT_TRUE(Config_Save());
    EXPECT_EQ(StoredText(), stored);
}

TEST_F(ConfigTest, BringsValuesIntoRangeAndRefusesALongPath) {
    StoreSettings({"Graphics\\SyncMode = 4", "Machine\\RAMSize = 7",
                   "Disks\\DriveA = \"" + std::string(512, 'a') + '"',
                   "Disks\\DriveB = \"" + std::string(511, 'b') + '"'});
    Config_Load();
    // Not a clamp, since 2 is accepted above: 4 gives 1 and -4 gives -1, as the C++ remainder by 3
    // does.
    EXPECT_EQ(g_SyncMode, 1);
    EXPECT_EQ(g_RAMSizeIndex, 3);
    // A path of 512 characters is refused whole, not cut; 511 is the longest accepted.
    EXPECT_EQ(g_DriveA, "");
    EXPECT_EQ(g_DriveB.size(), 511U);

    StoreSettings({"Graphics\\SyncMode = -4"});
    Config_Load();
    EXPECT_EQ(g_SyncMode, -1);
}

TEST_F(ConfigTest, RomListComesBackInOrderAndLeavesNothingOfALongerOne) {
    RomList_ToggleActive(RomList_Add(Put("a.img", Tos())));
    RomList_Add(Put("b.img", Tos()));
    RomList_ToggleActive(RomList_Add(Put("c.stc", Cartridge())));
    Quit();
    Config_Load();
    // RomList_Add puts a new ROM at the head, so the last one added comes first.
    EXPECT_THAT(Roms(), ElementsAre("H:\\c.stc*", "H:\\b.img", "H:\\a.img*"));

    // Two entries remain, numbered 0 and 1, so anything numbered 2 would be left over from the
    // first save.
    RomList_Remove(RomList_IdAt(1));
    Quit();
    EXPECT_THAT(StoredText(), testing::Not(testing::ContainsRegex("ROM2|Active2")));
}

TEST_F(ConfigTest, SkipsBadRomEntriesTogetherWithTheirFlags) {
    Put("c.stc", Cartridge());
    Put("a.img", Tos());
    // ROM0 has no path and ROM1 names a file that does not exist, yet both have a flag set.
    // Neither flag may slip to a.img, which must come back inactive, while c.stc keeps its own.
    // The order follows the numbers, not the lines, and the huge count must do no harm.
    StoreSettings({"ROMS\\Count = 2147483647", R"(ROMS\ROM3 = "H:\c.stc")", "ROMS\\Active3 = 1",
                   R"(ROMS\ROM2 = "H:\a.img")", R"(ROMS\ROM1 = "H:\gone.img")", "ROMS\\Active1 = 1",
                   "ROMS\\Active0 = 1"});
    Config_Load();
    EXPECT_THAT(Roms(), ElementsAre("H:\\a.img", "H:\\c.stc*"));
}

}  // namespace
