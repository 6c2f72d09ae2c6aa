/*
 * Turns SDL's events into HostEvents and queues them in g_Events until Host_PollEvent hands them
 * out one at a time. Gather drains SDL's queue through Translate, whose handlers append to
 * g_Events and keep the pointer's last place and the focus state. SDL is asked only when g_Events
 * is empty, so one gathering can serve many polls. Losing the focus starts an Absence, during
 * which warps are held back and a click or an uncovered window asks for the focus again.
 */
#include "platform/host/input.h"

#include <cstring>
#include <deque>

#include "platform/host/host.h"
#include "platform/host/sdl/key_map.h"
#include "platform/host/sdl/parts.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Asking SDL takes system calls, and the debugger polls after every instruction.
constexpr milliseconds POLL_INTERVAL{2};
// A window manager has minimised the window by then.
constexpr milliseconds MINIMISE_TIME{500};

// The time without the focus.
struct Absence {
    nanoseconds since;
    bool uncovered = false;
};

std::deque<HostEvent> g_Events;
nanoseconds g_NextPoll{};
// Empty means focused, as at the start, so a first gain with no loss before it yields no event.
std::optional<Absence> g_Absence;
// In screen coordinates, and kept because wheel events are given this position.
POINT g_Pointer;
bool g_Captured = false;

void OnKey(const SDL_KeyboardEvent& event) {
    const uint8_t key = KeyMap_VirtualKey(event.keysym);
    if (key == 0) return;
    g_Events.push_back(
        {.type = event.state == SDL_PRESSED ? HostEventType::KeyDown : HostEventType::KeyUp, .key = key});
}

void OnText(const SDL_TextInputEvent& event) {
    // The terminator is converted too, so the view built below finds the zero at which it must
    // stop.
    const Owned<char, SDL_free> text(
        SDL_iconv_string("UCS-4LE", "UTF-8", event.text, std::strlen(event.text) + 1));
    if (!text) return;
    for (const char32_t character : std::u32string_view(reinterpret_cast<const char32_t*>(text.get()))) {
        g_Events.push_back({.type = HostEventType::Text, .character = character});
    }
}

void OnMotion(const SDL_MouseMotionEvent& event) {
    g_Pointer = SdlDisplay_ToScreen({event.x, event.y});
    g_Events.push_back(
        {.type = HostEventType::MouseMove, .position = g_Pointer, .motion = {event.xrel, event.yrel}});
}

void OnButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const bool pressed = event.state == SDL_PRESSED;
    // This only asks. The absence ends when SDL reports the gain.
    if (pressed && g_Absence) SDL_SetWindowInputFocus(SdlDisplay_Window());

    g_Pointer = SdlDisplay_ToScreen({event.x, event.y});
    // SDL keeps counting quick clicks, so the even ones become doubles: counts 1, 2, 3, 4 give 1,
    // 2, 1, 2.
    g_Events.push_back({.type = pressed ? HostEventType::ButtonDown : HostEventType::ButtonUp,
                        .key = event.button == SDL_BUTTON_LEFT ? VK_LBUTTON : VK_RBUTTON,
                        .position = g_Pointer,
                        .clicks = event.clicks % 2 == 0 ? 2 : 1});
}

void OnWheel(const SDL_MouseWheelEvent& event) {
    if (event.y == 0) return;
    g_Events.push_back({.type = HostEventType::Wheel, .position = g_Pointer, .wheel = event.y});
}

void OnFocus(bool focused) {
    // A report that repeats the present state is dropped, so gains and losses alternate.
    if (focused != g_Absence.has_value()) return;
    g_Absence = focused ? std::nullopt : std::optional(Absence{Host_Now()});
    // Nobody fills the ring while the program is in the background, and it would buzz.
    SdlAudio_Mute(!focused);
    g_Events.push_back({focused ? HostEventType::FocusGained : HostEventType::FocusLost});
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (g_Absence) g_Absence->uncovered = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_SIZE_CHANGED: g_Events.push_back({HostEventType::Exposed}); break;
        default: break;
    }
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: OnText(event.text); break;
        case SDL_MOUSEMOTION: OnMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_QUIT: g_Events.push_back({HostEventType::Close}); break;
        default: break;
    }
}

// Without a window manager nobody hands the focus back when the window that took it goes away.
void ReclaimFocus() {
    // An early exposure is remembered: if the window is uncovered 100 ms after the loss, later
    // gatherings look again until 500 ms have passed.
    if (!g_Absence || !g_Absence->uncovered || Host_Now() - g_Absence->since < MINIMISE_TIME) return;
    // One exposure earns one attempt, even if the window turns out not to be in view.
    g_Absence->uncovered = false;
    const uint32_t flags = SDL_GetWindowFlags(SdlDisplay_Window());
    const bool inView = !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    if (inView && (flags & SDL_WINDOW_MOUSE_FOCUS)) SDL_SetWindowInputFocus(SdlDisplay_Window());
}

// Waits for the first event only.
void Gather(milliseconds timeout) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) {
        // The wait has already taken one event off SDL's queue, so it is translated before the
        // next is fetched.
        do Translate(event);
        while (SDL_PollEvent(&event));
    }
    ReclaimFocus();
    // Counted from the end of the gathering. Polls in the next 2 ms that find g_Events empty
    // return without asking SDL.
    g_NextPoll = Host_Now() + POLL_INTERVAL;
}

}  // namespace

std::optional<HostEvent> Host_PollEvent() {
    if (g_Events.empty() && Host_Now() >= g_NextPoll) Gather({});
    if (g_Events.empty()) return std::nullopt;
    const HostEvent event = g_Events.front();
    g_Events.pop_front();
    return event;
}

void Host_WaitForEvent(milliseconds timeout) {
    // Ignores g_NextPoll, and leaves what arrives in the queue for Host_PollEvent.
    if (g_Events.empty()) Gather(timeout);
}

void Host_ShowPointer(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Host_WarpPointer(POINT position) {
    // Recorded even when the warp is held back, so wheel events carry the new place.
    g_Pointer = position;
    if (g_Captured || g_Absence) return;
    const POINT inWindow = SdlDisplay_ToWindow(position);
    SDL_WarpMouseInWindow(SdlDisplay_Window(), inWindow.x, inWindow.y);
    // SDL reports this as motion, and also its own jump back to where the pointer was when it was captured.
    SDL_PumpEvents();
    // Real motion still waiting in SDL's queue goes too, but motion already in g_Events stays.
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

void Host_CaptureMouse(bool captured) {
    // While this is set, Host_WarpPointer only records its position, so a warp that is to move the
    // pointer must follow the release.
    g_Captured = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    // An input method must not keep keys from the running machine.
    captured ? SDL_StopTextInput() : SDL_StartTextInput();
}
