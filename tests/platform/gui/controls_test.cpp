/*
 * Drives the dialog controls as a user would, with mouse and keys, and checks their content, focus
 * and the messages the page receives. OpenPage builds a page from a list of control templates.
 * Clicks that count are collected as ids in commands_, while a handler passed to OpenPage sees
 * notifications such as selection changes and requests for data. Tests that use the host's mouse
 * calls directly must let the events settle, or make a later call that does.
 */
#include "platform/gui/controls/drop_down_list.h"
#include "platform/gui/controls/list_view.h"
#include "platform/gui/controls/tree_view.h"
#include "platform/gui/gui_fixture.h"
#include "platform/gui/rect.h"

namespace {

using testing::ElementsAre;
using Controls = GuiFixture;

constexpr int ID = 100;
constexpr DialogUnits PLACE{10, 10, 200, 100};

TEST_F(Controls, ButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    OpenPage({{ControlKind::PushButton, 1, {10, 10, 30, 9}},
              {ControlKind::PushButton, 2, {50, 10, 30, 9}, "", WS_DISABLED}});
    user_.Click(page_, 2);
    user_.MoveTo(Item(1), {5, 5});
    MemoryHost_Button(VK_LBUTTON, true);
    // The release happens below the button, so the press is abandoned. The click on the disabled
    // button before it gives no command either.
    user_.MoveTo(Item(1), {5, 50});
    MemoryHost_Button(VK_LBUTTON, false);
    user_.Settle();
    EXPECT_THAT(commands_, ElementsAre());
    // Both clicks of a double click count as separate commands.
    user_.ClickAt(Item(1), {5, 5}, 2);
    EXPECT_THAT(commands_, ElementsAre(1, 1));
}

TEST_F(Controls, PageWorksWithTheKeyboardAlone) {
    // WS_GROUP starts a group, so buttons 1 and 2 belong together and 3 stands alone.
    OpenPage({{ControlKind::RadioButton, 1, {10, 10, 40, 10}, "", WS_GROUP},
              {ControlKind::RadioButton, 2, {10, 20, 40, 10}},
              {ControlKind::RadioButton, 3, {10, 30, 40, 10}, "", WS_GROUP},
              {ControlKind::CheckBox, 4, {10, 40, 40, 10}, "", WS_DISABLED},
              {ControlKind::CheckBox, 5, {10, 50, 40, 10}},
              {ControlKind::PushButton, 6, {10, 60, 40, 10}, "&Add"}});
    CheckDlgButton(page_, 2, true);
    CheckDlgButton(page_, 3, true);
    // Alt with the marked letter clicks Add and leaves the focus there. Tab then wraps round to
    // the first group and stops at its checked button, 2, not at button 1.
    user_.Press(VK_LMENU, 'A');
    user_.Press(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(2));
    // Down wraps within the group from 2 to 1 and checks it. Two tabs lead past 3 to 5, skipping
    // the disabled box; Space toggles 5, and Return presses 6.
    for (const uint8_t key : {VK_DOWN, VK_TAB, VK_TAB, VK_SPACE, VK_TAB, VK_RETURN}) user_.Press(key);
    user_.Press(VK_LSHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(5));
    EXPECT_THAT(commands_, ElementsAre(6, 1, 5, 6));
    for (const int id : {1, 2, 3, 5}) EXPECT_EQ(IsDlgButtonChecked(page_, id), id != 2) << id;
}

TEST_F(Controls, EditBoxEditsByCharacterUnlessReadOnly) {
    OpenPage({{ControlKind::Edit, 1, {10, 10, 90, 14}},
              {ControlKind::Edit, 2, {10, 30, 90, 14}, "", ES_READONLY}});
    SetDlgItemText(page_, 1, "replaced");
    SetDlgItemText(page_, 2, "kept");
    // Moving in by Tab selects the old text, so the first typed character replaces it.
    user_.Press(VK_TAB);
    user_.Type("añb€cd");
    // Backspace removes the whole euro sign, although it takes several bytes, and Delete removes
    // the a. That leaves "ñbcd", whose first letter is then selected and replaced by ü.
    for (const uint8_t key : {VK_LEFT, VK_LEFT, VK_BACK, VK_HOME, VK_DELETE}) user_.Press(key);
    user_.Press(VK_LSHIFT, VK_RIGHT);
    user_.Type("ü");
    user_.Press(VK_TAB);
    user_.Press(VK_BACK);
    user_.Type("x");
    EXPECT_EQ(GetDlgItemText(page_, 1), "übcd");
    EXPECT_EQ(GetDlgItemText(page_, 2), "kept");
    EXPECT_THAT(commands_, ElementsAre());
}

TEST_F(Controls, UpDownStepsAndRepeatsWhileHeld) {
    std::vector<int> deltas;
    OpenPage({{ControlKind::UpDown, ID, {10, 10, 11, 15}}}, [&](HWND, const MSG& message) {
        if (message.message == WM_NOTIFY) deltas.push_back(message.notification->delta);
    });
    // The lower half counts up by 1 and the upper half, like the Up key, down by 1. The held
    // button steps once when pressed and once more after half a second.
    user_.ClickAt(Item(ID), {5, 20});
    user_.Press(VK_UP);
    user_.MoveTo(Item(ID), {5, 3});
    MemoryHost_Button(VK_LBUTTON, true);
    user_.Settle();
    MemoryHost_Advance(std::chrono::milliseconds(500));
    user_.Settle();
    EXPECT_THAT(deltas, ElementsAre(1, -1, -1, -1));
}

TEST_F(Controls, SortedListViewKeepsItsSelectionAndAsksForOtherColumns) {
    std::vector<int> changed;
    OpenPage({{ControlKind::ListView, ID, PLACE, "", LVS_SINGLESEL | LVS_SORTASCENDING}},
             [&](HWND, const MSG& message) {
                 if (message.message != WM_NOTIFY) return;
                 Notification& notification = *message.notification;
                 if (notification.code == LVN_ITEMCHANGED) changed.push_back(notification.itemData);
                 // The list stores the first column itself and asks its owner for the text of the
                 // others, here the number given at insertion.
                 if (notification.code == LVN_GETDISPINFO) {
                     notification.text = std::to_string(notification.itemData);
                 }
             });
    auto& list = GetDlgItem<ListView>(page_, ID);
    list.InsertItem("Delta", 4);
    list.InsertItem("beta", 2);
    user_.ClickRow(page_, ID, "Delta");
    // "alpha" sorts to the front and shifts the rows, but the selection stays with Delta, as the 4
    // shows, and no change is reported.
    list.InsertItem("alpha", 1);
    EXPECT_THAT(user_.Rows(page_, ID), ElementsAre("alpha", "beta", "Delta"));
    EXPECT_EQ(list.GetItemText(list.GetSelectionMark().value(), 1), "4");

    user_.Type("B");
    // With single selection, Shift does not extend: the selection moves from beta to alpha alone.
    user_.Press(VK_LSHIFT, VK_UP);
    EXPECT_THAT(changed, ElementsAre(4, 2, 1));
    EXPECT_THAT(list.GetSelectedItems(), ElementsAre(0));
    list.DeleteItem(0);
    EXPECT_EQ(list.GetSelectionMark(), std::nullopt);
}

TEST_F(Controls, ListScrollsByWheelArrowTrackAndThumb) {
    OpenPage({{ControlKind::ListBox, ID, PLACE}});
    auto& list = GetDlgItem<ListBox>(page_, ID);
    for (int row = 0; row < 100; ++row) list.AddString(std::to_string(row));
    // The row under a click near the top edge becomes the current one, which reveals how far the
    // list has scrolled. The click therefore changes the selection as well.
    const auto topRow = [&] {
        user_.ClickAt(&list, {5, 5});
        return list.CurrentRow();
    };
    const RECT client = RectAt({}, list.Bounds().Width(), list.Bounds().Height());
    const int bar = client.right - 5;
    const int page = client.Height() / RowView::ROW_HEIGHT;

    EXPECT_EQ(topRow(), 0);
    // Two notches down scroll six rows, three for each notch.
    MemoryHost_Wheel(-2);
    EXPECT_EQ(topRow(), 6);
    user_.ClickAt(&list, {bar, 5});
    EXPECT_EQ(topRow(), 5);
    // Near the bottom the click hits the track below the thumb and moves one page on from row 5.
    user_.ClickAt(&list, {bar, client.bottom - 20});
    EXPECT_EQ(topRow(), 5 + page);

    user_.Press(VK_HOME);
    user_.MoveTo(&list, {bar, 20});
    MemoryHost_Button(VK_LBUTTON, true);
    // A drag continues outside the bar and stops at the last full page, so the top row is 100 less
    // the rows that fit.
    user_.MoveTo(&list, {bar + 50, client.bottom + 50});
    MemoryHost_Button(VK_LBUTTON, false);
    EXPECT_EQ(topRow(), 100 - page);
}

TEST_F(Controls, TreeFillsLazilyAndCollapsingMovesTheSelectionUp) {
    std::vector<std::string> selected;
    OpenPage({{ControlKind::TreeView, ID, PLACE}}, [&](HWND page, const MSG& message) {
        if (message.message != WM_NOTIFY) return;
        TreeItem& item = *message.notification->treeItem;
        if (message.notification->code == TVN_SELCHANGED) return selected.push_back(item.text);
        // Children are added when a top-level item is first about to open. The check on the parent
        // keeps "one" and "Two" as leaves, and the check on existing children prevents duplicates
        // when it opens again.
        if (item.parent || !item.children.empty()) return;
        for (const char* name : {"Two", "one"}) GetDlgItem<TreeView>(page, ID).InsertItem(&item, name);
    });
    auto& tree = GetDlgItem<TreeView>(page_, ID);
    tree.InsertItem(nullptr, "H:");
    tree.InsertItem(nullptr, "C:");
    user_.ClickRow(page_, ID, "C:", 2);
    EXPECT_THAT(user_.Rows(page_, ID), ElementsAre("C:", "one", "Two", "H:"));

    // The first Right moves from the open C: to its first child, the second does nothing on a
    // leaf, and Down goes to "Two".
    for (const uint8_t key : {VK_RIGHT, VK_RIGHT, VK_DOWN}) user_.Press(key);
    EXPECT_FALSE(tree.Expand(*tree.GetSelection()));
    // The click hits the expander of C:. Closing it would hide the selected "Two", so the
    // selection moves to C: and is reported.
    user_.ClickAt(&tree, {10, 8});
    EXPECT_THAT(user_.Rows(page_, ID), ElementsAre("C:", "H:"));
    EXPECT_THAT(selected, ElementsAre("C:", "one", "Two", "C:"));
}

TEST_F(Controls, DropDownListChoosesByMouseOrKeysAndClosesOnAClickBeside) {
    OpenPage({{ControlKind::DropDownList, ID, PLACE}});
    // The point is relative to the control and lies below its closed face, so it hits a row only
    // while the list is open.
    constexpr POINT SECOND_ROW{10, 45};
    user_.Click(page_, ID);
    // An empty list offers nothing to choose, so Return gives no command.
    user_.Press(VK_RETURN);
    GetDlgItem<DropDownList>(page_, ID).SetStrings({"a", "b", "c"});
    user_.Click(page_, ID);
    user_.ClickAt(page_, {500, 300});
    // The click beside has closed the list, so this one chooses nothing. The same click after
    // reopening picks "b".
    user_.ClickAt(Item(ID), SECOND_ROW);
    EXPECT_THAT(commands_, ElementsAre());

    user_.Click(page_, ID);
    user_.ClickAt(Item(ID), SECOND_ROW);
    EXPECT_EQ(GetDlgItemText(page_, ID), "b");
    for (const uint8_t key : {VK_SPACE, VK_DOWN, VK_RETURN}) user_.Press(key);
    EXPECT_EQ(GetDlgItemText(page_, ID), "c");
    EXPECT_THAT(commands_, ElementsAre(ID, ID));
}

}  // namespace
