// The host's keyboard, mouse and window events. Positions are those of the 800 x 600 screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/handles.h"
#include "platform/virtual_keys.h"

enum class HostEventType {
    KeyDown,
    KeyUp,
    Text,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    FocusGained,
    FocusLost,
    Exposed,
    Close
};

struct HostEvent {
    HostEventType type = HostEventType::Exposed;
    uint8_t key = 0;         // The virtual key, VK_LSHIFT rather than VK_SHIFT; for a button VK_LBUTTON etc.
    char32_t character = 0;  // Text: a printable character. It follows its KeyDown.
    POINT position;          // MouseMove, the buttons and Wheel.
    POINT motion;            // MouseMove: in the mouse's own units.
    int clicks = 0;          // ButtonDown: 2 for the second press of a double click, else 1.
    int wheel = 0;           // Wheel: notches, positive away from the user.
};

// Very cheap when there is nothing.
std::optional<HostEvent> Host_PollEvent();
// Returns when there is an event to poll, or after the timeout.
void Host_WaitForEvent(std::chrono::milliseconds timeout);

void Host_ShowPointer(bool shown);
// This is no movement of the mouse.
void Host_WarpPointer(POINT position);
// The host lets go of the mouse while the window lacks the focus.
void Host_CaptureMouse(bool captured);
