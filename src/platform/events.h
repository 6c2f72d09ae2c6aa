// The queue of the host's events. Taking them is what moves the key states and the mouse.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/input.h"

// The next event. An empty result ends a pump: the caller runs the program before it asks again.
// A key or button changes only once in a pump, so that the quickest tap is seen; its next change, and all
// behind it, waits for the next pump. Cheap enough to be called for every emulated instruction.
std::optional<HostEvent> Events_Take();

// One pump for a program without windows: takes the events and drops them.
void Events_Pump();

// Sleeps until an event is there, but for no more than so many milliseconds.
void Events_Wait(uint32_t timeout);

// As of the events taken. The program starts with the focus; no event announces that.
bool Events_HasFocus();

// No event waiting, no key down, the mouse free, the focus here.
void Events_Reset();
