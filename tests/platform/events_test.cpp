/*
 * Checks how host input becomes key state, mouse deltas and waits, and how the calendar follows
 * the simulated clock. Host calls queue events, Events_Pump applies them, and the state is read
 * afterwards. A quick press and release is spread over several pumps, so a program that polls once
 * per pump still sees it.
 */
#include "platform/events.h"

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/direct_input.h"
#include "platform/keyboard.h"
#include "platform/platform_fixture.h"

namespace {

using Events = PlatformFixture;
using Clock = PlatformFixture;

// Whether the key is down after each of so many pumps.
std::string Trace(uint8_t key, int pumps) {
    std::string trace;
    for (int pump = 0; pump < pumps; ++pump) {
        Events_Pump();
        trace += GetAsyncKeyState(key) ? '#' : '.';
    }
    return trace;
}

TEST_F(Events, QuickTapsAndTheGapsBetweenThemLastOnePumpEach) {
    MemoryHost_TapKey('A');
    MemoryHost_TapKey('A');
    EXPECT_EQ(Trace('A', 5), "#.#..");
    MemoryHost_Click({1, 1}, 2);
    EXPECT_EQ(Trace(VK_LBUTTON, 5), "#.#..");
}

// The first pump applies both shift presses, the second releases the right one and presses F11
// with the left one still down, and the third releases both.
TEST_F(Events, AModifierStaysDownWithItsKey) {
    MemoryHost_Key(VK_LSHIFT, true);
    MemoryHost_TapKey(VK_RSHIFT);
    MemoryHost_TapKey(VK_F11);
    MemoryHost_Key(VK_LSHIFT, false);
    EXPECT_EQ(Trace(VK_SHIFT, 2), "##");
    EXPECT_TRUE(GetAsyncKeyState(VK_F11));
    EXPECT_EQ(Trace(VK_SHIFT, 1), ".");
}

TEST_F(Events, ATapWaitsForTheRunningMachineToReadItButNotForEver) {
    // Setting the capture puts input in the state of a running machine. A tapped key then stays
    // down until GetKeyboardState has reported it, or until a second has passed.
    SetCapture(nullptr);
    MemoryHost_TapKey(VK_F12);
    EXPECT_EQ(Trace(VK_F12, 3), "###");
    KeyboardState keys;
    GetKeyboardState(keys);
    EXPECT_EQ(keys[VK_F12], KEY_DOWN_BIT);
    EXPECT_EQ(Trace(VK_F12, 1), ".");

    MemoryHost_TapKey('A');
    EXPECT_EQ(Trace('A', 2), "##");
    Sleep(1000);
    EXPECT_EQ(Trace('A', 1), ".");
}

TEST_F(Events, LosingTheFocusReleasesEveryKey) {
    MemoryHost_Key(VK_LMENU, true);
    EXPECT_EQ(Trace(VK_MENU, 1), "#");
    MemoryHost_Focus(false);
    EXPECT_EQ(Trace(VK_MENU, 1), ".");
    // The release that arrives after the focus returns belongs to a key already let go and changes
    // nothing.
    MemoryHost_Focus(true);
    MemoryHost_Key(VK_LMENU, false);
    EXPECT_EQ(Trace(VK_MENU, 1), ".");
}

TEST_F(Events, TheMouseDeviceReportsWhatMovedWhileItWasAcquiredAndCaptured) {
    const auto mouse = DirectInputCreate()->CreateDevice();
    DIMOUSESTATE state;
    EXPECT_EQ(mouse->GetDeviceState(state), DIResult::NotAcquired);
    ASSERT_TRUE(mouse->Acquire());
    MemoryHost_MoveMouseTo({500, 20});
    Events_Pump();

    SetCapture(nullptr);
    // Relative moves add up between reads, 900 + 100 and -3 - 4, and are not bounded by the
    // screen. Reading resets the sum, so the next read gives 0.
    MemoryHost_MoveMouseBy(900, -3);
    MemoryHost_MoveMouseBy(100, -4);
    MemoryHost_Button(VK_RBUTTON, true);
    Events_Pump();
    ASSERT_EQ(mouse->GetDeviceState(state), DIResult::Ok);
    EXPECT_THAT(state, testing::FieldsAre(1000, -7, testing::ElementsAre(0, KEY_DOWN_BIT)));
    mouse->GetDeviceState(state);
    EXPECT_EQ(state.x, 0);

    MemoryHost_Focus(false);
    Events_Pump();
    EXPECT_EQ(mouse->GetDeviceState(state), DIResult::InputLost);
    EXPECT_FALSE(mouse->Acquire());
}

TEST_F(Events, AWaitSleepsOnlyWhileThereIsNothingToTake) {
    // The first wait finds nothing and sleeps 10 ms, during which the tap arrives. The second
    // returns at once, since the release is still queued, so the clock stays at 10.
    MemoryHost_WhenIdle([] { MemoryHost_TapKey('A'); });
    for (const char* expected : {"#", "."}) {
        Events_Wait(10);
        EXPECT_EQ(Trace('A', 1), expected);
        EXPECT_EQ(timeGetTime(), 10u);
    }
}

TEST_F(Clock, TheCalendarFollowsTheClock) {
    MemoryHost_SetCalendarTime(std::chrono::sys_seconds(std::chrono::seconds(1'000'000'000)));
    // The start is 01:46:40 on 9 September 2001 UTC, and 61.5 seconds later the half second is
    // dropped.
    Sleep(61'500);
    EXPECT_THAT(GetSystemTime(), testing::FieldsAre(2001, 9, 9, 1, 47, 41));
}

}  // namespace
