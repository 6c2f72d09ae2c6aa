// A play cursor that glides. The device takes its samples in blocks, and a cursor that jumped with them would
// let the frames through in bursts; this one runs by the clock and is steered to stay a little behind them.
#pragma once

#include <chrono>
#include <cstdint>

class PlayCursor {
public:
    // Positions count samples and never wrap.
    void Restart(std::chrono::nanoseconds now, uint64_t position);

    // Never goes back, and never passes what the device has taken.
    uint64_t Follow(std::chrono::nanoseconds now, uint64_t taken);

private:
    std::chrono::nanoseconds time_{};
    double position_ = 0;
};
