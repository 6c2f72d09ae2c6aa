/*
 * Checks that registry values survive the text file they are saved in, that damaged lines and
 * failed saves do little harm, and that a named mutex is exclusive. Tests write the file with Put
 * or flush to it, then read it back through the registry calls or byte for byte with Get.
 */
#include "platform/registry.h"

#include "platform/mutex.h"
#include "platform/platform_fixture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

using Registry = PlatformFixture;
using Mutex = PlatformFixture;

RegistryValues Stored() {
    return *RegCreateKey(HKEY_LOCAL_MACHINE, "Key").values;
}

TEST_F(Registry, KeepsEveryValueThroughTheFile) {
    // Holds what could upset a line-based file: outer blanks, quotes, a percent code, an equals
    // sign and line ends. Written raw, its second line would read as a value of its own, Injected.
    const std::string awkward = " H:\\100%0A \"é\" = x\nKey\\Injected = 1\r";
    const HKEY root = RegCreateKey(HKEY_LOCAL_MACHINE, "Key");
    RegSetValue(root, "Number", INT32_MIN);
    RegSetValue(RegCreateKey(root, "Sub"), "Text", awkward);
    // A key that has been created but not flushed cannot be opened yet.
    EXPECT_FALSE(RegOpenKey(HKEY_LOCAL_MACHINE, "Key"));
    ASSERT_TRUE(RegFlushKey(root));

    const HKEY reopened = RegOpenKey(HKEY_LOCAL_MACHINE, "Key").value();
    int32_t number = 0;
    std::string text;
    EXPECT_TRUE(RegQueryValue(reopened, "Number", number));
    EXPECT_TRUE(RegQueryValue(RegOpenKey(reopened, "Sub").value(), "Text", text));
    EXPECT_FALSE(RegQueryValue(reopened, "Injected", number));
    EXPECT_FALSE(RegQueryValue(reopened, "Number", text));
    EXPECT_EQ(number, INT32_MIN);
    EXPECT_EQ(text, awkward);
}

TEST_F(Registry, LosesOnlyTheValueOfADamagedLine) {
    // In turn: no equals sign, an open quote, a trailing letter, 2^32, no value and a lone quote.
    // G is indented, lacks a final line feed and has a percent sign that starts no code, yet it is
    // kept.
    Put(Registry_FilePath(),
        "Key\\A=1\r\nrubbish\nKey\\B = \"open\nKey\\C = 2x\nKey\\D = 4294967296\nKey\\E =\nKey\\F = \"\n"
        "  Key\\G = \"50% off\"");
    EXPECT_THAT(Stored(),
                ElementsAre(Pair("Key\\A", RegistryValue(1)), Pair("Key\\G", RegistryValue("50% off"))));
}

TEST_F(Registry, DeletesAKeyButNotItsNamesakes) {
    Put(Registry_FilePath(), "Key\\ROMS\\A = 1\nKey\\ROMS2\\A = 2\n");
    const HKEY root = RegCreateKey(HKEY_LOCAL_MACHINE, "Key");
    RegDeleteKey(root, "ROMS");
    EXPECT_FALSE(RegOpenKey(root, "ROMS"));
    EXPECT_TRUE(RegOpenKey(root, "ROMS2"));
}

TEST_F(Registry, KeepsThePreviousFileWhenSavingFails) {
    Put(Registry_FilePath(), "Key\\A = 1\n");
    const HKEY key = RegCreateKey(HKEY_LOCAL_MACHINE, "Key");
    RegSetValue(key, "A", 2);
    for (const HostCall call :
         {HostCall::FileCreate, HostCall::FileWrite, HostCall::FileClose, HostCall::FileReplace}) {
        // Each step of saving fails once in turn, and the old file must stay whole each time.
        MemoryHost_Fail(call, 1);
        EXPECT_FALSE(RegFlushKey(key));
        EXPECT_EQ(Get(Registry_FilePath()), "Key\\A = 1\n");
    }

    // Longer than the new contents, so its tail would show in the result if the draft were not
    // emptied first.
    Put(Registry_FilePath() + ".new", "the longer draft of a run that was killed");
    EXPECT_TRUE(RegFlushKey(key));
    EXPECT_EQ(Get(Registry_FilePath()), "Key\\A = 2\n");
}

TEST_F(Mutex, IsHeldByOneAtATime) {
    {
        const NamedMutex first = CreateMutex("Name");
        EXPECT_FALSE(first.alreadyExists);
        EXPECT_TRUE(CreateMutex("Name").alreadyExists);
        EXPECT_FALSE(CreateMutex("Other").alreadyExists);
    }
    EXPECT_FALSE(CreateMutex("Name").alreadyExists);
}

}  // namespace
