/*
 * Tests the translation between drive-letter paths and host paths, and the file functions built on
 * it. H: stands for the fixture's home directory and C: for the host's root. Files are made
 * directly on the host with Put, then reached through program-style paths, so name matching,
 * listing, reading and writing are checked together. Failures are injected through the memory
 * host.
 */
#include "platform/files.h"

#include <sys/stat.h>

#include "platform/paths.h"
#include "platform/platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Optional;

using Paths = PlatformFixture;
using Files = PlatformFixture;

const std::vector<uint8_t> ABC{'a', 'b', 'c'};

std::string Listing(std::string_view pattern) {
    std::string text;
    for (const FoundFile& file : FindFiles(pattern)) text += file.name + (file.isDirectory ? "/ " : " ");
    return text;
}

TEST_F(Paths, MapToTheHostAndPreferTheExactName) {
    for (const char* path : {"sound/Démo.st", "games/a", "GAMES/a"}) Put(path);
    // Names match without regard to case, but an exact match wins, so games and GAMES stay apart.
    // A part with no match is kept as typed, and a path that cannot be mapped gives an empty one.
    const std::pair<std::string, fs::path> cases[] = {
        {"C:", "/"},
        {"c:\\", "/"},
        {"H:\\Sound\\DéMO.ST", Home() / "sound/Démo.st"},
        {"H:\\Sound\\New.wav", Home() / "sound/New.wav"},
        {"H:\\games\\\\a", Home() / "games/a"},
        {"H:\\GAMES\\", Home() / "GAMES"},
        {Home() / "SOUND", Home() / "sound"},
        {"C:" + Home().native() + "\\sound", Home() / "sound"},
        {"no such\\file", "./no such/file"},
        {"D:\\sound", ""},
        {std::string("H:\\sound\0x", 10), ""},
        {"", ""},
    };
    for (const auto& [path, host] : cases) EXPECT_EQ(Path_ToHost(path), host) << path;
    EXPECT_EQ(GetLogicalDrives(), 0b1000'0100u);
}

TEST_F(Paths, ComeBackInTheProgramsForm) {
    EXPECT_EQ(Path_FromHost("/"), "C:\\");
    EXPECT_EQ(Path_FromHost("/usr/lib/../share/"), "C:\\usr\\share");
    EXPECT_EQ(Path_FromHost(Home()), "H:\\");
    EXPECT_EQ(Path_FromHost(Home() / "a/b.st"), "H:\\a\\b.st");
    // A sibling directory whose name merely begins like the home directory must not be taken for
    // H:.
    EXPECT_THAT(Path_FromHost(Home().native() + "2"), testing::StartsWith("C:\\"));
    EXPECT_EQ(Path_ToHost(GetCurrentDirectory()), fs::current_path());
}

TEST_F(Files, AreListedByPattern) {
    for (const char* path : {"b.ST", "a.st.st", "c.stx", "st", "d.st/inner", "back\\slash.st"}) Put(path);
    fs::create_symlink("nowhere", Home() / "dangling.st");

    EXPECT_EQ(Listing("H:\\*.st"), "a.st.st b.ST d.st/ ");
    // The pattern *.* also takes a name without a dot. The name containing a backslash and the
    // dangling link are left out of both listings.
    EXPECT_EQ(Listing("H:\\*.*"), "a.st.st b.ST c.stx d.st/ st ");
    EXPECT_EQ(Listing("H:\\missing\\*.*"), "");
}

TEST_F(Files, AreReadWholeOrNotAtAll) {
    Put("file", "abc");
    EXPECT_THAT(File_Read("H:\\file", 3), Optional(ABC));
    EXPECT_FALSE(File_Read("H:\\file", 2));
    EXPECT_THAT(File_ReadStart("H:\\file", 2), Optional(ElementsAre('a', 'b')));
    EXPECT_THAT(File_ReadStart("H:\\file", 64), Optional(ABC));
    EXPECT_THAT(File_Size("H:\\file"), Optional(3));

    const auto shrunk = HostFile::Open(Home() / "file", HostFile::Mode::Read);
    // The file shrinks after it was opened, and a read that can no longer fill the buffer fails as
    // a whole.
    Put("file", "a");
    std::array<uint8_t, 3> bytes{};
    EXPECT_FALSE(shrunk->Read(0, bytes));
}

TEST_F(Files, ThatAreNotRegularDoNotOpen) {
    // A pipe without a writer would block a plain open for reading, so this test would hang
    // instead of failing.
    ASSERT_EQ(mkfifo((Home() / "pipe").c_str(), S_IRWXU), 0);
    for (const char* path : {"H:\\pipe", "H:\\", "/dev/zero", "H:\\missing", ""}) {
        EXPECT_FALSE(File_ReadStart(path, 1)) << path;
    }
}

TEST_F(Files, AreNeverOverwritten) {
    Put("taken", "old");
    fs::create_symlink("target", Home() / "dangling");
    for (const char* path : {"H:\\taken", "H:\\TAKEN", "H:\\dangling"}) {
        EXPECT_TRUE(File_Exists(path)) << path;
        EXPECT_FALSE(File_WriteNew(path, ABC)) << path;
    }
    EXPECT_EQ(Get("taken"), "old");
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(File_Exists("H:\\target"));
}

TEST_F(Files, CanBeMendedOnAFullDisk) {
    MemoryHost_LimitFileSize(5);
    auto file = OutputFile::Create("H:\\song");
    ASSERT_TRUE(file && file->Write(ABC));
    // Two of the three bytes still fit under the limit of 5. Rewriting from offset 1 gives
    // "aabcb", which is then cut to four bytes.
    EXPECT_FALSE(file->Write(ABC));
    EXPECT_EQ(Get("song"), "abcab");

    file->Seek(1);
    EXPECT_TRUE(file->Write(ABC) && file->Truncate(4) && file->Close());
    EXPECT_EQ(Get("song"), "aabc");
}

TEST_F(Files, ThatFailLeaveNothingBehind) {
    // A file left behind would also make the next round fail, since existing files are refused.
    for (const HostCall call : {HostCall::FileCreate, HostCall::FileWrite, HostCall::FileClose}) {
        MemoryHost_Fail(call, 1);
        EXPECT_FALSE(File_WriteNew("H:\\shot", ABC));
        EXPECT_FALSE(File_Exists("H:\\shot"));
    }
}

}  // namespace
