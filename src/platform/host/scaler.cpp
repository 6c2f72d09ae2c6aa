#include "platform/host/scaler.h"

#include <algorithm>
#include <array>

namespace {

constexpr int SHARE_BITS = 8;
constexpr int WHOLE = 1 << SHARE_BITS;

// A channel's top bits are repeated below it, so that white stays white.
constexpr uint32_t ToRgb888(uint32_t pixel) {
    const uint32_t redAndBlue = (pixel & 0xF800) << 8 | (pixel & 0x001F) << 3;
    const uint32_t green = (pixel & 0x07E0) << 5;
    return redAndBlue | (redAndBlue >> 5 & 0x070007) | green | (green >> 6 & 0x000300);
}

// Red and blue lie far enough apart to be multiplied together.
constexpr uint32_t Mix(uint32_t first, uint32_t next, uint32_t nextShare) {
    const auto mix = [&](uint32_t mask) {
        return ((first & mask) * (WHOLE - nextShare) + (next & mask) * nextShare) >> SHARE_BITS & mask;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

bool AreOddRowsBlack(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    static constexpr std::array<uint16_t, SCREEN_WIDTH> BLACK_ROW{};
    for (int row = 1; row < SCREEN_HEIGHT; row += 2) {
        if (!std::equal(BLACK_ROW.begin(), BLACK_ROW.end(), &picture[row * SCREEN_WIDTH])) return false;
    }
    return true;
}

}  // namespace

Scaler::Scaler(POINT size)
    : size_(size),
      columns_(Taps(SCREEN_WIDTH, size.x)),
      rows_(Taps(SCREEN_HEIGHT, size.y)),
      litRows_(Taps(SCREEN_HEIGHT / 2, size.y)) {}

void Scaler::Scale(std::span<const uint16_t, SCREEN_PIXELS> picture, DarkRows darkRows, uint32_t* to,
                   size_t pitch) const {
    const bool closes = darkRows == DarkRows::Close && AreOddRowsBlack(picture);
    const int rowStep = closes ? 2 * SCREEN_WIDTH : SCREEN_WIDTH;

    // Each old row is scaled once. The two latest are kept, the even one and the odd one.
    std::array scaled{std::vector<uint32_t>(size_.x), std::vector<uint32_t>(size_.x)};
    int rowsScaled = 0;
    const auto scaledRow = [&](int row) -> const std::vector<uint32_t>& {
        if (row >= rowsScaled) ScaleRow(&picture[row * rowStep], scaled[row % 2]);
        rowsScaled = std::max(rowsScaled, row + 1);
        return scaled[row % 2];
    };

    for (const Tap tap : closes ? litRows_ : rows_) {
        const std::vector<uint32_t>& first = scaledRow(tap.first);
        if (tap.nextShare == 0) {
            std::ranges::copy(first, to);
        } else {
            std::ranges::transform(first, scaledRow(tap.first + 1), to,
                                   [tap](uint32_t a, uint32_t b) { return Mix(a, b, tap.nextShare); });
        }
        to += pitch;
    }
}

// Lengths are counted so that an old pixel measures `to` and a new one `from`. When the picture shrinks a
// new pixel can reach a third old one, whose share then goes to the second.
std::vector<Scaler::Tap> Scaler::Taps(int from, int to) {
    std::vector<Tap> taps;
    for (int start = 0; start < from * to; start += from) {
        const int overhang = std::max(start % to + from - to, 0);
        taps.push_back({static_cast<uint16_t>(start / to), static_cast<uint16_t>(overhang * WHOLE / from)});
    }
    return taps;
}

void Scaler::ScaleRow(const uint16_t* from, std::span<uint32_t> to) const {
    if (size_.x == SCREEN_WIDTH) {
        std::transform(from, from + SCREEN_WIDTH, to.begin(), ToRgb888);
        return;
    }
    std::array<uint32_t, SCREEN_WIDTH> row;
    std::transform(from, from + SCREEN_WIDTH, row.begin(), ToRgb888);
    std::ranges::transform(columns_, to.begin(), [&row](Tap tap) {
        return tap.nextShare == 0 ? row[tap.first] : Mix(row[tap.first], row[tap.first + 1], tap.nextShare);
    });
}
