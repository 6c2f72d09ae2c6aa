/*
 * Drives the open dialog through the keyboard and mouse and checks the H: paths it returns.
 * GetOpenFileName blocks until the dialog closes, so each test first hands the driver an answer or
 * a callback to run while the dialog is up. The files are real ones in the host's home directory,
 * made afresh by SetUp.
 */
#include "platform/gui/open_file_dialog.h"

#include <filesystem>
#include <fstream>

#include "platform/gui/gui_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int FILE_LIST = 102;

class OpenFileDialog : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        std::filesystem::create_directories(Roms() / "more");
        // The capital C has to sort between b and d, and .hidden has to stay out of the list.
        for (const char* name : {"a.img", "b.img", "C.img", "dé.img", ".hidden", "more/e.img"}) {
            std::ofstream{Roms() / name};
        }
    }

    void Enter(std::string_view text) {
        user_.Type(text);
        user_.Press(VK_RETURN);
    }

    static std::filesystem::path Roms() { return Host_HomeDirectory() / "roms"; }
};

TEST_F(OpenFileDialog, TakesATypedPathInAnyForm) {
    for (const std::string& path : {(Roms() / "dé.img").string(), std::string("H:\\roms\\more\\..\\dé.img"),
                                    std::string("~/roms/dé.img")}) {
        user_.AnswerWithText(path);
        EXPECT_THAT(GetOpenFileName(main_), ElementsAre("H:\\roms\\dé.img"));
    }
    // Quoted names may be relative. Both resolve against H:\roms, the folder of the file chosen
    // just before.
    user_.AnswerWithText("\"a.img\" \"more/e.img\"");
    EXPECT_THAT(GetOpenFileName(main_), ElementsAre("H:\\roms\\a.img", "H:\\roms\\more\\e.img"));
}

TEST_F(OpenFileDialog, BrowsesAndSelectsSeveralFiles) {
    user_.WhenModal([&](HWND dialog) {
        Enter("H:\\roms\\more");
        EXPECT_THAT(user_.Rows(dialog, FILE_LIST), ElementsAre("e.img"));
        user_.Press(VK_LMENU, 'U');
        EXPECT_THAT(user_.Rows(dialog, FILE_LIST), ElementsAre("more", "a.img", "b.img", "C.img", "dé.img"));
        user_.ClickRow(dialog, FILE_LIST, "more");
        // Shift extends the selection from "more" down to "dé.img", five rows, and Ctrl then takes
        // "b.img" out again. The folder "more" stays selected but is not among the returned files.
        user_.Holding(VK_LSHIFT, [&] { user_.ClickRow(dialog, FILE_LIST, "dé.img"); });
        user_.Holding(VK_LCONTROL, [&] { user_.ClickRow(dialog, FILE_LIST, "b.img"); });
        user_.Click(dialog, IDOK);
    });
    EXPECT_THAT(GetOpenFileName(main_),
                ElementsAre("H:\\roms\\a.img", "H:\\roms\\C.img", "H:\\roms\\dé.img"));

    user_.WhenModal([&](HWND dialog) {
        // Two clicks on a folder enter it, and two on a file accept it and close the dialog.
        user_.ClickRow(dialog, FILE_LIST, "more", 2);
        user_.ClickRow(dialog, FILE_LIST, "e.img", 2);
    });
    EXPECT_THAT(GetOpenFileName(main_), ElementsAre("H:\\roms\\more\\e.img"));
}

TEST_F(OpenFileDialog, StaysOpenOnAMissingOrUnreadableFileAndCancels) {
    // The link points to itself, so it is there as a directory entry but cannot be opened. That
    // separates "cannot be read" from "not found".
    std::filesystem::create_symlink("loop", Roms() / "loop");
    user_.WhenModal([&](HWND) {
        for (const char* path : {"H:\\roms\\none.img", "H:\\roms\\loop"}) {
            // The answer must be in place before Enter, because the box comes up while the Return
            // key is being handled.
            user_.AnswerBox();
            Enter(path);
        }
        user_.Press(VK_ESCAPE);
    });
    EXPECT_THAT(GetOpenFileName(main_), ElementsAre());
    const auto says = [](const char* text) {
        return testing::Field(&ShownBox::text, testing::HasSubstr(text));
    };
    EXPECT_THAT(user_.Boxes(),
                ElementsAre(says("none.img\nFile not found"), says("loop\nThis file cannot be read")));
}

}  // namespace
