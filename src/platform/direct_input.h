// DirectInput: the system mouse as a foreground device that reports relative movement.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/handles.h"

enum class DIResult { Ok, NotAcquired, InputLost };

struct DIMOUSESTATE {
    int32_t x = 0;  // Movement since the last read, positive to the right and downwards.
    int32_t y = 0;
    std::array<uint8_t, 2> buttons{};  // Left and right; bit 7 is set while the button is down.
};

class IDirectInputDevice {
public:
    // Non-exclusive and foreground.
    bool SetCooperativeLevel(HWND window);
    // The format is DIMOUSESTATE.
    bool SetDataFormat();

    // Fails without the focus. Movement counts from here.
    bool Acquire();
    void Unacquire();

    // A failure leaves the state as it was, and the device has to be acquired again.
    DIResult GetDeviceState(DIMOUSESTATE& state);

private:
    bool acquired_ = false;
};

class IDirectInput {
public:
    // The system mouse; null on failure.
    std::unique_ptr<IDirectInputDevice> CreateDevice();
};

// Null on failure.
std::unique_ptr<IDirectInput> DirectInputCreate();
