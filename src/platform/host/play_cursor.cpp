#include "platform/host/play_cursor.h"

#include <algorithm>

#include "platform/host/audio.h"

namespace {

// In samples. The usual lag leaves room for a block that comes late.
constexpr double USUAL_LAG = 768;
constexpr double LONGEST_LAG = 2048;
// Long against a block, so that the blocks hardly show in the cursor's speed.
constexpr double STEERING_SECONDS = 0.5;

}  // namespace

void PlayCursor::Restart(std::chrono::nanoseconds now, uint64_t position) {
    time_ = now;
    position_ = static_cast<double>(position);
}

uint64_t PlayCursor::Follow(std::chrono::nanoseconds now, uint64_t taken) {
    const double seconds = std::chrono::duration<double>(now - time_).count();
    const double limit = static_cast<double>(taken);

    double next = position_ + seconds * HOST_SAMPLE_RATE;
    next += (limit - USUAL_LAG - next) * std::min(1.0, seconds / STEERING_SECONDS);
    position_ = std::min(std::max({next, position_, limit - LONGEST_LAG}), limit);
    time_ = now;
    return static_cast<uint64_t>(position_);
}
