#include "platform/events.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "platform/host/host.h"
#include "platform/input_state.h"
#include "platform/screen.h"

namespace {

using std::chrono::milliseconds;

// How long a change of a key is kept for a running machine that does not read the keys.
constexpr milliseconds UNREAD_KEY_PATIENCE{100};
// A wait is cut this short while a picture or an event is being held back.
constexpr milliseconds HELD_BACK_WAIT{2};

struct SidedKey {
    uint8_t either;
    uint8_t left;
    uint8_t right;
};

constexpr std::array SIDED_KEYS{SidedKey{VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
                                SidedKey{VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
                                SidedKey{VK_MENU, VK_LMENU, VK_RMENU}};

struct Pump {
    std::optional<HostEvent> next;
    std::bitset<VIRTUAL_KEY_COUNT> changedKeys;  // These may not change again yet.
    std::chrono::nanoseconds lastChange{};
    bool ended = false;  // Since the last change.
};

Pump g_Pump;

bool IsPress(const HostEvent& event) {
    return event.type == HostEventType::KeyDown || event.type == HostEventType::ButtonDown;
}

bool IsRelease(const HostEvent& event) {
    return event.type == HostEventType::KeyUp || event.type == HostEventType::ButtonUp;
}

bool ChangesKey(const HostEvent& event) {
    return GetAsyncKeyState(event.key) ? IsRelease(event) : IsPress(event);
}

// The debugger pumps after every instruction but polls the keys far less often. So while the machine runs,
// which is while it holds the mouse, a change also has to have been read.
bool ChangesWereSeen() {
    const bool awaitsPoll = g_InputState.captured && g_InputState.keysUnread &&
                            Host_Now() - g_Pump.lastChange < UNREAD_KEY_PATIENCE;
    return g_Pump.ended && !awaitsPoll;
}

bool MustHoldBack(const HostEvent& event) {
    return ChangesKey(event) && g_Pump.changedKeys[event.key] && !ChangesWereSeen();
}

void ChangeKey(uint8_t key) {
    if (ChangesWereSeen()) g_Pump.changedKeys.reset();
    g_Pump.changedKeys.set(key);
    g_Pump.lastChange = Host_Now();
    g_Pump.ended = false;

    KeyboardState& keys = g_InputState.keys;
    keys[key] ^= KEY_DOWN_BIT;
    for (const SidedKey& sided : SIDED_KEYS) keys[sided.either] = keys[sided.left] | keys[sided.right];
    g_InputState.keysUnread = true;
}

void MoveMouse(const HostEvent& event) {
    g_InputState.motion.x += event.motion.x;
    g_InputState.motion.y += event.motion.y;
}

void Apply(const HostEvent& event) {
    if (ChangesKey(event)) ChangeKey(event.key);
    switch (event.type) {
        case HostEventType::MouseMove: MoveMouse(event); break;
        case HostEventType::Exposed: Screen_Invalidate(); break;
        case HostEventType::FocusGained:
            g_InputState.focused = true;
            Screen_Invalidate();
            break;
        case HostEventType::FocusLost:
            // The releases will go to another program.
            g_InputState.focused = false;
            g_InputState.keys.fill(0);
            break;
        default: break;
    }
}

}  // namespace

std::optional<HostEvent> Events_Take() {
    for (;;) {
        if (!g_Pump.next) g_Pump.next = Host_PollEvent();
        if (!g_Pump.next || MustHoldBack(*g_Pump.next)) break;

        const HostEvent event = *std::exchange(g_Pump.next, std::nullopt);
        Apply(event);
        if (event.type != HostEventType::MouseMove || !g_InputState.captured) return event;
    }
    g_Pump.ended = true;
    Screen_Update();
    return std::nullopt;
}

void Events_Pump() {
    while (Events_Take()) continue;
}

void Events_Wait(uint32_t timeout) {
    Screen_Update();
    const milliseconds shortWait = std::min(milliseconds(timeout), HELD_BACK_WAIT);
    if (!g_Pump.next) {
        Host_WaitForEvent(Screen_IsStale() ? shortWait : milliseconds(timeout));
    } else if (MustHoldBack(*g_Pump.next)) {
        Host_Sleep(shortWait);
    }
}

bool Events_HasFocus() {
    return g_InputState.focused;
}

void Events_Reset() {
    g_Pump = {};
    g_InputState = {};
}
