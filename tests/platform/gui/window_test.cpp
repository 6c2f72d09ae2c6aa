/*
 * Exercises windows, dialogs, controls, message boxes and the caret against the in-memory host.
 * Input is either queued on the host or played by the driver, and the tests compare what the
 * page's procedure received, what the fixture recorded and what the screen shows. A modal call
 * does not return until its box closes, so its input or answer has to be arranged beforehand.
 * Settle then lets the queued events run before the results are read.
 */
#include <algorithm>

#include "platform/gui/caret.h"
#include "platform/gui/controls/list_box.h"
#include "platform/gui/gui_fixture.h"
#include "platform/gui/message_box.h"
#include "platform/screen.h"

namespace {

using enum ControlKind;
using testing::ElementsAre;
using Windows = GuiFixture;

constexpr ControlTemplate BUTTON{PushButton, 10, {10, 10, 50, 14}, "&Go"};
constexpr ControlTemplate VIEW{Picture, 11, {100, 100, 300, 150}, "", SS_NOTIFY};
constexpr ControlTemplate LIST{ControlKind::ListBox, 12, {10, 40, 50, 50}};
constexpr POINT SCREEN_CENTRE{400, 228};  // On the page.

// A copy, so that a snapshot is not changed by later painting.
std::vector<uint16_t> Screen() {
    return {Screen_Pixels().begin(), Screen_Pixels().end()};
}

void Write(HWND page, std::string_view text) {
    DeviceContext dc = GetDC(page);
    SelectObject(dc, ANSI_FIXED_FONT);
    TextOut(dc, SCREEN_CENTRE.x, SCREEN_CENTRE.y, text);
}

TEST_F(Windows, MessageBoxAnswersByKey) {
    const struct {
        uint32_t style;
        std::vector<uint8_t> keys;
        int answer;
    } cases[] = {
        {MB_OK, {VK_RETURN}, IDOK},
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_YESNO, {VK_RETURN}, IDYES},
        {MB_YESNO, {VK_ESCAPE}, IDNO},
        {MB_YESNO, {'N'}, IDNO},
        {MB_YESNO, {VK_RIGHT, VK_RETURN}, IDNO},
        {MB_YESNO, {VK_TAB, VK_TAB, VK_SPACE}, IDYES},
    };
    for (const auto& test : cases) {
        // The keys are tapped before the box exists and wait in the host's queue for the box's own
        // loop. With Yes and No, two Tabs go once round and land on Yes again.
        for (const uint8_t key : test.keys) MemoryHost_TapKey(key);
        EXPECT_EQ(MessageBox(main_, "Sure?", "Title", test.style), test.answer);
        user_.Settle();
    }
}

TEST_F(Windows, MessageBoxNeedsNoMainWindowAndClosesWithTheHostWindow) {
    DestroyWindow(main_);
    // With the main window gone, the box's own loop has to take the close. It is queued first
    // because MessageBox would not return to let it be sent.
    MemoryHost_Post({.type = HostEventType::Close});
    EXPECT_EQ(MessageBox(nullptr, "Already there", "Title", MB_ICONWARNING), IDOK);
}

TEST_F(Windows, ModalBoxBlocksThePageAndRestoresWhatLayUnderIt) {
    OpenPage({BUTTON, VIEW});
    // Drawn outside WM_PAINT, so no repaint by the page can bring it back: it has to be restored
    // from what was saved under the box.
    Write(page_, "drawn once");
    const auto before = Screen();
    user_.WhenModal([&](HWND box) {
        EXPECT_NE(user_.FixedTextAt(page_, SCREEN_CENTRE, 5), "drawn");
        // The page is blocked while the box is up, so this click must not turn into a command,
        // which the empty commands_ shows at the end.
        user_.Click(page_, BUTTON.id);
        user_.Click(box, IDOK);
    });
    MessageBox(page_, "Text", "Title");
    EXPECT_TRUE(Screen() == before);
    EXPECT_THAT(commands_, ElementsAre());
}

TEST_F(Windows, PageThatOpensUnderARestingMouseHearsOfItBeforeAPress) {
    MemoryHost_MoveMouseTo(SCREEN_CENTRE);
    user_.Settle();
    std::vector<uint32_t> messages;
    OpenPage({}, [&](HWND, const MSG& message) { messages.push_back(message.message); });
    // Drops what opening the page sent. The mouse has not been moved since before the page
    // existed, yet a WM_MOUSEMOVE must come before the press.
    messages.clear();
    MemoryHost_Button(VK_LBUTTON, true);
    user_.Settle();
    EXPECT_THAT(messages, ElementsAre(WM_MOUSEMOVE, WM_LBUTTONDOWN));
}

TEST_F(Windows, ActivationTellsAnOwnedDialogFromAnotherProgram) {
    user_.WhenModal([&](HWND box) {
        EXPECT_EQ(GetWindowOwner(activations_.back().other), main_);
        user_.Click(box, IDOK);
    });
    // No owner is passed, yet the callback finds that the box belongs to the main window. When the
    // whole program loses focus, the other window has no such owner.
    MessageBox(nullptr, "Text", "Title");
    MemoryHost_Focus(false);
    user_.Settle();
    EXPECT_EQ(GetWindowOwner(activations_.back().other), nullptr);
    MemoryHost_Focus(true);
    user_.Settle();

    const auto is = [](Activation activation) { return testing::Field(&MSG::activation, activation); };
    // The first entry comes from SetUp showing the main window, the next two from the box opening
    // and closing, and the last two from the host's focus.
    EXPECT_THAT(activations_,
                ElementsAre(is(WA_ACTIVE), is(WA_INACTIVE), is(WA_ACTIVE), is(WA_INACTIVE), is(WA_ACTIVE)));
}

TEST_F(Windows, QuitEndsNestedModalLoopsAndReachesThePump) {
    user_.WhenModal([](HWND outer) {
        // Queued while the outer box is up, so the inner loop is the one that meets it. Both boxes
        // then answer No, as they do for Escape.
        MemoryHost_Post({.type = HostEventType::Close});
        EXPECT_EQ(MessageBox(outer, "Inner", "Title", MB_YESNO), IDNO);
    });
    EXPECT_EQ(MessageBox(main_, "Outer", "Title", MB_YESNO), IDNO);
    // The quit that ended both loops must still get through to Pump, or the program would carry on
    // running.
    user_.Settle();
    EXPECT_TRUE(quit_);
}

TEST_F(Windows, DialogOutlivesItsDestructionUntilItsProcedureReturns) {
    std::string caption;
    OpenPage({BUTTON}, [&](HWND page, const MSG& message) {
        if (message.message != WM_COMMAND) return;
        DestroyWindow(page);
        // The box runs a message loop while the destroyed page's procedure is still on the stack.
        // The page and its button must last through that, as the caption is read afterwards.
        MessageBox(main_, "This pumps", "Title");
        caption = GetDlgItemText(page, BUTTON.id);
        DefWindowProc(page, message);
    });
    user_.AnswerBox();
    user_.Click(page_, BUTTON.id);
    EXPECT_EQ(caption, BUTTON.text);
    EXPECT_FALSE(IsWindow(page_));
    EXPECT_EQ(GetFocus(), main_);
}

TEST_F(Windows, WhatThePageDrawsSurvivesItsControlsRepaints) {
    int paints = 0;
    OpenPage({BUTTON, VIEW, LIST, {OwnerDrawButton, 13, {10, 300, 20, 10}}},
             [&](HWND page, const MSG& message) {
                 // The item writes six characters and the page's paint then covers the first two,
                 // "--", with its count. "10item" thus shows that the item was drawn first and
                 // that one paint has run.
                 if (message.message == WM_DRAWITEM) Write(page, "--item");
                 if (message.message == WM_PAINT) Write(page, std::to_string(10 + paints++));
             });
    user_.MoveTo(Item(LIST.id), {5, 5});
    EXPECT_EQ(user_.FixedTextAt(page_, SCREEN_CENTRE, 6), "10item");
    // Moving onto the button makes it repaint, which must bring one more WM_PAINT to the page,
    // hence 11.
    user_.MoveTo(Item(BUTTON.id), {5, 5});
    EXPECT_EQ(user_.FixedTextAt(page_, SCREEN_CENTRE, 6), "11item");
}

TEST_F(Windows, PageGetsTheKeysThatItsFocusedListDoesNotUse) {
    std::vector<int> keys;
    OpenPage({VIEW, LIST}, [&](HWND, const MSG& message) {
        if (message.message == WM_KEYDOWN && message.key != VK_LCONTROL) keys.push_back(message.key);
    });
    // The unqualified name would mean the ControlKind enumerator, not the class.
    GetDlgItem<::ListBox>(page_, LIST.id).AddString("G");
    user_.Press(VK_TAB);
    user_.Click(page_, LIST.id);
    // The list uses this key itself, so it is missing from the expected keys. 'G' does reach the
    // page, although the list has a row of that name.
    user_.Press(VK_UP);
    user_.Press(VK_F6);
    user_.Press('G');
    user_.Press(VK_LCONTROL, VK_TAB);
    user_.Click(page_, VIEW.id);
    user_.Press(VK_DOWN);
    EXPECT_THAT(keys, ElementsAre(VK_TAB, VK_F6, 'G', VK_TAB, VK_DOWN));
}

TEST_F(Windows, KeyThatOpensADialogDoesNotTypeIntoIt) {
    static constexpr ControlTemplate FIELD{Edit, 20, {5, 5, 90, 14}, "", ES_UPPERCASE};
    std::string typed;
    const auto ask = [&](HWND dialog, const MSG& message) {
        if (message.message != WM_COMMAND) return;
        // The text must still be readable once the focus has left the field.
        SetFocus(main_);
        typed = GetDlgItemText(dialog, FIELD.id);
        EndDialog(dialog, message.controlId);
    };
    OpenPage({}, [&](HWND, const MSG& message) {
        const ControlTemplate controls[] = {FIELD,
                                            {PushButton, IDOK, {5, 25, 50, 14}, "OK", BS_DEFPUSHBUTTON}};
        if (message.message == WM_KEYDOWN) DialogBox({{0, 0, 100, 50}, controls}, main_, ask);
    });
    MemoryHost_Key('G', true);
    // The character belongs to the key that opens the dialog. If it got through to the field, the
    // result would be "GFC00".
    MemoryHost_Type(U"g");
    MemoryHost_Key('G', false);
    user_.AnswerWithText("fc00");
    user_.Settle();
    EXPECT_EQ(typed, "FC00");
}

TEST_F(Windows, CaretBlinksAndAnIdlePageIsNotPresentedAgain) {
    constexpr std::chrono::milliseconds BLINK{600};
    OpenPage({BUTTON});
    const auto plain = Screen();
    const auto presentsAfterABlink = [&] {
        MemoryHost_Advance(BLINK);
        user_.Settle();
        return MemoryHost_Window().presents;
    };
    // The first call takes in what opening the page still had to present, so the second must add
    // nothing.
    const int presents = presentsAfterABlink();
    EXPECT_EQ(presentsAfterABlink(), presents);

    CreateCaret(page_, 2, 14);
    SetCaretBlinkTime(BLINK.count());
    ShowCaret(page_);
    user_.Settle();
    // The caret adds its 2 by 14 white pixels, 28 in all. One blink time later it is hidden and
    // the page looks as before.
    EXPECT_EQ(std::ranges::count(Screen(), UINT16_MAX), std::ranges::count(plain, UINT16_MAX) + 2 * 14);
    presentsAfterABlink();
    EXPECT_TRUE(Screen() == plain);
}

}  // namespace
