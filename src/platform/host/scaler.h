// Scales the 800 x 600 picture to any size. Each new pixel is the mean of the area that it covers, which
// keeps edges sharp and strokes equally heavy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/handles.h"
#include "platform/host/display.h"

// A picture may have every second row black. Unless all rows come out equally high, those rows beat against
// the monitor's whatever the filter; then they are better closed, by giving each lit row the height of two.
enum class DarkRows { Keep, Close };

class Scaler {
public:
    explicit Scaler(POINT size);

    POINT Size() const { return size_; }

    // From RGB565 to XRGB8888. The pitch is in pixels.
    void Scale(std::span<const uint16_t, SCREEN_PIXELS> picture, DarkRows darkRows, uint32_t* to,
               size_t pitch) const;

private:
    // A new pixel or row lies on an old one and, for a share of its size, on the next.
    struct Tap {
        uint16_t first;
        uint16_t nextShare;  // In 256ths.
    };

    static std::vector<Tap> Taps(int from, int to);
    void ScaleRow(const uint16_t* from, std::span<uint32_t> to) const;

    POINT size_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<Tap> litRows_;
};
