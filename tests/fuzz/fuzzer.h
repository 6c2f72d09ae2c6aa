// What every fuzz target defines and uses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Takes values from the front of an input, and zeros once that is used up.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : rest_(data, size) {}

    uint8_t Byte() {
        if (rest_.empty()) return 0;
        const uint8_t byte = rest_.front();
        rest_ = rest_.subspan(1);
        return byte;
    }

    uint16_t Word() {
        const uint8_t high = Byte();
        return high << 8 | Byte();
    }

    std::span<const uint8_t> Rest() const { return rest_; }

private:
    std::span<const uint8_t> rest_;
};

inline void Fuzz_Check(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", rule);
    std::abort();
}
