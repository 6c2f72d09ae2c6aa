/*
 * Hands out the mouse movement and buttons held in g_InputState, but only to a device that is
 * acquired. Losing the focus ends the acquisition at the next read, and the caller has to go back
 * to Acquire.
 */
#include "platform/direct_input.h"

#include <utility>

#include "platform/host/host.h"
#include "platform/input_state.h"

bool IDirectInputDevice::SetCooperativeLevel(HWND) {
    return Host_Allows(HostCall::InputCooperativeLevel);
}

bool IDirectInputDevice::SetDataFormat() {
    return Host_Allows(HostCall::InputDataFormat);
}

bool IDirectInputDevice::Acquire() {
    // Drops movement from before the acquisition. Acquiring again while acquired keeps what is
    // still unread.
    if (!acquired_) g_InputState.motion = {};
    acquired_ = g_InputState.focused;
    return acquired_;
}

void IDirectInputDevice::Unacquire() {
    acquired_ = false;
}

DIResult IDirectInputDevice::GetDeviceState(DIMOUSESTATE& state) {
    if (!acquired_) return DIResult::NotAcquired;
    if (!g_InputState.focused || !Host_Allows(HostCall::InputRead)) {
        // Further reads give NotAcquired until Acquire succeeds.
        acquired_ = false;
        return DIResult::InputLost;
    }

    // Reading empties the movement, so none is reported twice.
    const POINT motion = std::exchange(g_InputState.motion, {});
    state = {motion.x, motion.y, {g_InputState.keys[VK_LBUTTON], g_InputState.keys[VK_RBUTTON]}};
    return DIResult::Ok;
}

std::unique_ptr<IDirectInputDevice> IDirectInput::CreateDevice() {
    return Host_Allows(HostCall::InputDevice) ? std::make_unique<IDirectInputDevice>() : nullptr;
}

std::unique_ptr<IDirectInput> DirectInputCreate() {
    return Host_Allows(HostCall::InputCreate) ? std::make_unique<IDirectInput>() : nullptr;
}
