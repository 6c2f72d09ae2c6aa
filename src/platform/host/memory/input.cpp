/*
 * Plays the part of keyboard and mouse from two queues, one of events and one of script steps.
 * Posted events wait until Host_PollEvent takes them, one a call. When the program waits with no
 * event queued, the clock moves on by the timeout and one step runs, which may post more. The
 * pointer's position lives in the display's window record, not here.
 */
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/host/memory/parts.h"

namespace {

constexpr std::chrono::hours LONGEST_IDLE_TIME{1};

struct MemoryInput {
    std::deque<HostEvent> events;
    std::deque<std::function<void()>> idleSteps;
    std::chrono::milliseconds idleTime{};
};

MemoryInput g_Input;

template <typename Item>
Item TakeFirst(std::deque<Item>& queue) {
    // The item leaves the queue before the caller uses it, so a step that is run may itself queue
    // further steps.
    Item item = std::move(queue.front());
    queue.pop_front();
    return item;
}

POINT& Pointer() {
    return MemoryDisplay_Window().pointer;
}

}  // namespace

std::optional<HostEvent> Host_PollEvent() {
    if (g_Input.events.empty()) return std::nullopt;
    g_Input.idleTime = {};
    return TakeFirst(g_Input.events);
}

void Host_WaitForEvent(std::chrono::milliseconds timeout) {
    if (!g_Input.events.empty()) return;
    MemoryHost_Advance(timeout);
    g_Input.idleTime += timeout;

    if (!g_Input.idleSteps.empty()) {
        TakeFirst(g_Input.idleSteps)();
    } else if (g_Input.idleTime > LONGEST_IDLE_TIME) {
        std::fputs("The program waits for input, and the script has none left.\n", stderr);
        std::abort();
    }
}

void Host_ShowPointer(bool shown) {
    MemoryDisplay_Window().pointerShown = shown;
}

void Host_WarpPointer(POINT position) {
    Pointer() = position;
}

void Host_CaptureMouse(bool captured) {
    MemoryDisplay_Window().mouseCaptured = captured;
}

void MemoryHost_Post(const HostEvent& event) {
    g_Input.events.push_back(event);
}

void MemoryHost_Key(uint8_t key, bool down) {
    MemoryHost_Post({.type = down ? HostEventType::KeyDown : HostEventType::KeyUp, .key = key});
}

void MemoryHost_TapKey(uint8_t key) {
    MemoryHost_Key(key, true);
    MemoryHost_Key(key, false);
}

void MemoryHost_Type(std::u32string_view text) {
    for (const char32_t character : text) {
        MemoryHost_Post({.type = HostEventType::Text, .character = character});
    }
}

void MemoryHost_MoveMouseTo(POINT position) {
    // Turned into a relative move so that the event carries the motion as well. From (10, 20) to
    // (15, 18) it is (5, -2).
    MemoryHost_MoveMouseBy(position.x - Pointer().x, position.y - Pointer().y);
}

void MemoryHost_MoveMouseBy(int dx, int dy) {
    // The pointer moves at once, before the event is polled, and the event copies the new
    // position. Buttons and wheel turns posted next therefore carry the place the mouse has moved
    // to.
    Pointer() = {Pointer().x + dx, Pointer().y + dy};
    MemoryHost_Post({.type = HostEventType::MouseMove, .position = Pointer(), .motion = {dx, dy}});
}

void MemoryHost_Button(uint8_t button, bool down, int clicks) {
    MemoryHost_Post({.type = down ? HostEventType::ButtonDown : HostEventType::ButtonUp,
                     .key = button,
                     .position = Pointer(),
                     .clicks = clicks});
}

void MemoryHost_Click(POINT position, int clicks) {
    MemoryHost_MoveMouseTo(position);
    // Each press and its release carry their number in the series: a double click posts down 1, up
    // 1, down 2, up 2.
    for (int click = 1; click <= clicks; ++click) {
        MemoryHost_Button(VK_LBUTTON, true, click);
        MemoryHost_Button(VK_LBUTTON, false, click);
    }
}

void MemoryHost_Wheel(int notches) {
    MemoryHost_Post({.type = HostEventType::Wheel, .position = Pointer(), .wheel = notches});
}

void MemoryHost_Focus(bool focused) {
    MemoryHost_Post({.type = focused ? HostEventType::FocusGained : HostEventType::FocusLost});
}

void MemoryHost_WhenIdle(std::function<void()> step) {
    g_Input.idleSteps.push_back(std::move(step));
}

void MemoryInput_Reset() {
    g_Input = {};
}
