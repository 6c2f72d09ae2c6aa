/*
 * Checks the disk page: the directory tree, the list of images, the facts shown about the selected
 * one, and drive A. Files are put on drive H:, then clicks change the directory or the drive, and
 * the tests read back both the controls and the settings behind them. The directory and the
 * inserted image outlive the page, so several tests leave the page or restart the program and
 * check what comes back.
 */
#include "app/app_fixture.h"
#include "app/config.h"
#include "floppy/disk_image.h"
#include "platform/files.h"
#include "platform/gui/controls/list_view.h"
#include "platform/gui/controls/tree_view.h"
#include "resources/disk_dialog.h"
#include "resources/toolbar_dialog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Bytes Sized(Bytes start, size_t size) {
    start.resize(size);
    return start;
}

// 1440 sectors, 9 on a track.
Bytes StWithBootSector(uint8_t sides) {
    Bytes image(737280);
    // Stored low byte first: $05A0 is 1440 sectors, and 1440 * 512 is the file's 737280 bytes.
    image[0x13] = 0xA0;
    image[0x14] = 0x05;
    image[0x18] = 9;
    image[0x1A] = sides;
    return image;
}

class DiskPageTest : public AppTest {
protected:
    void StartIn(const std::string& directory) {
        g_Directory = directory;
        Start();
    }

    void Insert(std::string_view name) {
        user_.ClickRow(g_hPage, IDC_DISK_LIST, name);
        user_.Click(g_hPage, IDC_DRIVE_A_INSERT);
    }

    // An empty name stands for no disk.
    static void ExpectDriveAToShow(const std::string& name) {
        // The name, the two pictures, the protect box and the drive itself have to agree.
        EXPECT_EQ(Text(IDC_DRIVE_A_NAME), name);
        EXPECT_EQ(IsShown(IDC_DRIVE_A_FULL), !name.empty());
        EXPECT_EQ(IsShown(IDC_DRIVE_A_EMPTY), name.empty());
        EXPECT_EQ(GetDlgItem(g_hPage, IDC_DRIVE_A_PROTECT)->IsEnabled(), !name.empty());
        EXPECT_EQ(Disk_IsInserted(), !name.empty());
    }

    static std::vector<std::string> Images() { return GuiDriver::Rows(g_hPage, IDC_DISK_LIST); }

    static std::vector<std::string> Information() {
        std::vector<std::string> fields;
        for (const int id :
             {IDC_IMAGE_SIZE, IDC_IMAGE_FORMAT, IDC_IMAGE_TRACKS, IDC_IMAGE_SECTORS, IDC_IMAGE_SIDES,
              IDC_IMAGE_CAPACITY, IDC_IMAGE_COMPRESSION, IDC_IMAGE_BOOT_SECTOR}) {
            fields.push_back(Text(id));
        }
        return fields;
    }
};

TEST_F(DiskPageTest, DescribesTheSelectedImage) {
    // The fields are big-endian words: the mark, 9 sectors, sides less one, first track 0, last
    // track 79. That makes 80 * 9 * 2 * 512 = 737280 bytes unpacked, so a file of 360000 bytes
    // shows 1 - 360000 / 737280 = 51.17%, and one longer than the unpacked size shows 0.00%
    // instead of a negative value.
    const Bytes msaHeader = {0x0E, 0x0F, 0, 9, 0, 1, 0, 0, 0, 79};
    // An ST image whose boot sector gives no sides has its layout worked out from the size and
    // shows no track range: 409600 / 512 = 800 sectors become 80 tracks of 10 on one side. That
    // boot sector counts as executable because its words add up to $1234. In the MSA file of two
    // bytes the rest of the header counts as zeros.
    const struct {
        std::string name;
        Bytes file;
        std::vector<std::string> information;
    } cases[] = {
        {"stated.st",
         StWithBootSector(2),
         {"720KB", "PaCifiST", "80 (0 to 79)", "9", "2", "720KB", "N/A", "Normal"}},
        {"no sides.st", StWithBootSector(0), {"720KB", "PaCifiST", "80", "9", "2", "720KB", "N/A", "Normal"}},
        {"guessed.st",
         Sized({0x12, 0x34}, 409600),
         {"400KB", "PaCifiST", "80", "10", "1", "400KB", "N/A", "Executable"}},
        {"empty.st", {}, {"0KB", "PaCifiST", "0", "9", "1", "0KB", "N/A", "Normal"}},
        {"packed.msa",
         Sized(msaHeader, 360000),
         {"351KB", "M.S.A.", "80 (0 to 79)", "9", "2", "720KB", "51.17%", ""}},
        {"grown.msa",
         Sized(msaHeader, 740000),
         {"722KB", "M.S.A.", "80 (0 to 79)", "9", "2", "720KB", "0.00%", ""}},
        {"zeros.msa", {0x0E, 0x0F}, {"0KB", "M.S.A.", "1 (0 to 0)", "0", "1", "0KB", "0.00%", ""}},
        {"other.msa", Bytes(2048), {"2KB", "Not M.S.A.", "", "", "", "", "", ""}},
    };
    for (const auto& image : cases) Put(image.name, image.file);
    Put("gone.st");
    StartIn("H:\\");
    EXPECT_TRUE(IsShown(IDC_IMAGE_NONE));

    for (const auto& image : cases) {
        user_.ClickRow(g_hPage, IDC_DISK_LIST, image.name);
        EXPECT_EQ(Text(IDC_IMAGE_NAME), image.name);
        EXPECT_EQ(Information(), image.information) << image.name;
    }
    EXPECT_TRUE(IsShown(IDC_IMAGE_READABLE));
    EXPECT_FALSE(IsShown(IDC_IMAGE_NONE));

    // The list was filled while the file existed, so its row can still be clicked.
    DeleteFile("H:\\gone.st");
    user_.ClickRow(g_hPage, IDC_DISK_LIST, "gone.st");
    EXPECT_THAT(Information(), ElementsAre("", "Can't open file!", "", "", "", "", "", ""));
}

TEST_F(DiskPageTest, BrowsesDirectoriesAndComesBackToTheLastOne) {
    // Covers mixed case in names and extensions, an extension that merely begins with .st, a
    // directory named like an image, and a hidden directory.
    for (const char* name :
         {"Spiele/zoë.ST", "Spiele/b.msa", "Spiele/A.st", "Spiele/c.stx", "Spiele/d.st/x", ".hidden/e.st"}) {
        Put(name);
    }
    Start();
    EXPECT_THAT(GuiDriver::Rows(g_hPage, IDC_DISK_TREE), ElementsAre("C:", "H:"));

    user_.ClickRow(g_hPage, IDC_DISK_TREE, "H:", 2);
    EXPECT_THAT(GuiDriver::Rows(g_hPage, IDC_DISK_TREE), ElementsAre("C:", "H:", "shot", "sound", "Spiele"));
    user_.ClickRow(g_hPage, IDC_DISK_TREE, "shot", 2);
    EXPECT_FALSE(GetDlgItem<TreeView>(g_hPage, IDC_DISK_TREE).GetSelection()->hasChildren);
    user_.ClickRow(g_hPage, IDC_DISK_TREE, "Spiele");
    EXPECT_EQ(g_Directory, "H:\\Spiele\\");

    // Leaving the page and returning builds it anew from g_Directory.
    ClickToolbar(IDC_TOOLBAR_OPTIONS);
    ClickToolbar(IDC_TOOLBAR_DISK_MENU);
    EXPECT_THAT(Images(), ElementsAre("A.st", "b.msa", "zoë.ST"));
    ListView& list = GetDlgItem<ListView>(g_hPage, IDC_DISK_LIST);
    EXPECT_EQ(list.GetItemText(0, 1), "PaCifiST");
    EXPECT_EQ(list.GetItemText(1, 1), "M.S.A.");
}

TEST_F(DiskPageTest, WalksByWholeNamesToTheDeepestDirectoryThatExists) {
    for (const char* name : {"GAMES/old/x", "demos/x", "Demos/x"}) Put(name);
    Start();
    // Part of a name is no match, so GAME stops at the root. A match that differs in case takes
    // the spelling on the disk, but an exact match wins, which keeps demos and Demos apart. The
    // walk ends at the first missing name, even if a later one exists at that level. A path on an
    // unknown drive stays as it is.
    const std::pair<std::string, std::string> walks[] = {
        {"H:\\GAME\\", "H:\\"},
        {"h:\\games\\OLD\\", "H:\\GAMES\\old\\"},
        {"H:\\GAMES\\gone\\old\\", "H:\\GAMES\\"},
        {"H:\\GAMES\\old\\deeper\\", "H:\\GAMES\\old\\"},
        {"H:\\GAMES\\old", "H:\\GAMES\\old\\"},
        {"H:\\demos\\", "H:\\demos\\"},
        {"H:\\Demos\\", "H:\\Demos\\"},
        {"Q:\\GAMES\\", "Q:\\GAMES\\"},
    };
    for (const auto& [stored, reached] : walks) {
        Gui_ShowPage(PAGE_OPTIONS);
        g_Directory = stored;
        Gui_ShowPage(PAGE_DISK_MENU);
        EXPECT_EQ(g_Directory, reached) << stored;
    }
}

TEST_F(DiskPageTest, InsertsAndEjects) {
    Put("zoë.st", StWithBootSector(2));
    StartIn("H:\\");
    user_.Click(g_hPage, IDC_DRIVE_A_INSERT);
    ExpectDriveAToShow("");

    Insert("zoë.st");
    // The inserted image is a setting, so a restart has to put it back.
    Quit();
    Start();
    ExpectDriveAToShow("zoë.st");

    user_.Click(g_hPage, IDC_DRIVE_A_PROTECT);
    user_.Click(g_hPage, IDC_DRIVE_A_EJECT);
    ExpectDriveAToShow("");
    EXPECT_EQ(g_DriveA, "");
    EXPECT_FALSE(IsDlgButtonChecked(g_hPage, IDC_DRIVE_A_PROTECT));

    // The page was opened anew, so nothing is chosen.
    user_.Click(g_hPage, IDC_DRIVE_A_INSERT);
    ExpectDriveAToShow("");
}

TEST_F(DiskPageTest, AnImageThatDoesNotLoadLeavesTheDriveAsItWas) {
    Put("good.st", StWithBootSector(2));
    // The header promises 80 tracks, but no data follows it.
    Put("cut.msa", {0x0E, 0x0F, 0, 9, 0, 1, 0, 0, 0, 79});
    StartIn("H:\\");
    Insert("good.st");
    Insert("cut.msa");
    ExpectDriveAToShow("good.st");
    EXPECT_EQ(g_DriveA, "H:\\good.st");
    EXPECT_EQ(Text(IDC_IMAGE_FORMAT), File_DescribeResult(LoadResult::TooShort));
}

TEST_F(DiskPageTest, AStoredImageThatIsGoneShowsAsNoDiskAndKeepsItsSetting) {
    StoreSettings({R"(Disks\DriveA = "H:\gone.st")"});
    Start();
    ExpectDriveAToShow("");
    EXPECT_EQ(g_DriveA, "H:\\gone.st");
}

TEST_F(DiskPageTest, RefusesPathsThatDoNotFitTheSettings) {
    const std::string part(250, 'x');
    Put(part + "/" + part + "/too long.st", StWithBootSector(2));
    Put(part + "/" + part + "/too deep/a.st");
    // This directory is 3 + 250 + 1 + 250 + 1 = 505 characters long and is accepted. The file
    // makes it 516 and the subdirectory 514, and both are refused.
    const std::string directory = "H:\\" + part + "\\" + part + "\\";
    StartIn(directory);
    Insert("too long.st");
    ExpectDriveAToShow("");
    EXPECT_EQ(Text(IDC_IMAGE_FORMAT), "Path too long!");

    TreeView& tree = GetDlgItem<TreeView>(g_hPage, IDC_DISK_TREE);
    // The subdirectory has no row to click until its parent is expanded.
    tree.Expand(*tree.GetSelection());
    user_.ClickRow(g_hPage, IDC_DISK_TREE, "too deep");
    EXPECT_EQ(g_Directory, directory);
    EXPECT_EQ(Text(IDC_IMAGE_NAME), "");
    EXPECT_THAT(Images(), IsEmpty());
}

}  // namespace
