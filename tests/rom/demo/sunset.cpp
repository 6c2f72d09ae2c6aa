/*
 * Computes a 320 by 200 picture in 16 colours and packs it into a file in memory. Sunset_MakeFile
 * asks Pixel for the colour of each point, and Pixel asks the layers from front to back: a layer
 * gives a colour, or nothing where those behind it show through. No state is kept between calls,
 * so the bytes are the same each time.
 */
#include "rom/demo/sunset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/bytes.h"

namespace {

constexpr uint16_t LOW_RESOLUTION = 0;
constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;
constexpr int CENTRE = WIDTH / 2;
constexpr int HORIZON = 140;
constexpr int PLANES = 4;
constexpr int GROUP_PIXELS = 16;

// These index PALETTE. The sun has colours 5 to 7 and the letters 8 to 11, and the differences
// between the names give Shade its counts.
enum Colour { SKY, SHADOW, NEAR_HILLS, FAR_HILLS, GRID, SUN, LETTERS = SUN + 3, STAR = LETTERS + 4 };

constexpr std::array<uint16_t, 16> PALETTE = {0x000, 0x001, 0x102, 0x213, 0x526, 0x773, 0x752,
                                              0x733, 0x677, 0x467, 0x347, 0x657, 0x556};

struct Stroke {
    double x0, y0, x1, y1;
};

// V, E, X, I and L, between the rows LETTER_TOP and LETTER_BOTTOM.
constexpr int LETTER_TOP = 18;
constexpr int LETTER_BOTTOM = 62;
constexpr double STROKE_RADIUS = 4.6;
constexpr std::array<Stroke, 11> STROKES = {{
    {54, 22, 72, 58},
    {72, 58, 90, 22},
    {108, 22, 108, 58},
    {108, 22, 136, 22},
    {108, 40, 130, 40},
    {108, 58, 136, 58},
    {154, 22, 186, 58},
    {186, 22, 154, 58},
    {206, 22, 206, 58},
    {228, 22, 228, 58},
    {228, 58, 258, 58},
}};

double Distance(const Stroke& stroke, double x, double y) {
    const double dx = stroke.x1 - stroke.x0;
    const double dy = stroke.y1 - stroke.y0;
    const double along = ((x - stroke.x0) * dx + (y - stroke.y0) * dy) / (dx * dx + dy * dy);
    // Beyond an end, that end is the nearest point, which rounds the tips. For the stroke from
    // (108, 40) to (130, 40), the point (141, 40) gives 33 / 22 = 1.5, held to 1, and so a
    // distance of 11.
    const double nearest = std::clamp(along, 0.0, 1.0);
    return std::hypot(x - stroke.x0 - nearest * dx, y - stroke.y0 - nearest * dy);
}

bool InLetters(int x, int y) {
    const double upright = x + (y - LETTER_BOTTOM) / 5.0;  // the letters lean to the right
    return std::any_of(STROKES.begin(), STROKES.end(),
                       [&](const Stroke& stroke) { return Distance(stroke, upright, y) <= STROKE_RADIUS; });
}

// One of `shades` colours for a row between top and bottom, with a chequered seam between them.
int Shade(int x, int y, int top, int bottom, int shades) {
    // Pixels are judged a row too high or too low by turns. On row 28 of the letters that gives 9
    // * 4 / 44 = 0 or 11 * 4 / 44 = 1. Row 62 can reach 4, which the clamp brings back to 3.
    const int dithered = y + (x + y) % 2 * 2 - 1;
    return std::clamp((dithered - top) * shades / (bottom - top), 0, shades - 1);
}

std::optional<int> Letters(int x, int y) {
    if (InLetters(x, y)) return LETTERS + Shade(x, y, LETTER_TOP, LETTER_BOTTOM, STAR - LETTERS);
    if (InLetters(x - 2, y - 2)) return SHADOW;
    return {};
}

std::optional<int> Ground(int x, int y) {
    if (y < HORIZON) return {};
    // Lines that meet a little above the horizon, and cross lines that spread as they come nearer.
    const double depth = y - HORIZON + 10;
    const double spacing = depth * 0.75;
    // A slanting line moves this many pixels sideways per row, and must be as wide to have no
    // gaps.
    const double slope = std::max(1.0, std::abs(x - CENTRE) / depth);
    const bool lengthwise = std::abs(std::remainder(x - CENTRE, spacing)) < slope / 2;
    // True where a power of e^(1/4) lies between this depth and the next, as 12.18 does between 12
    // and 13, on row 142.
    const bool crosswise = std::floor(std::log(depth) * 4) != std::floor(std::log(depth + 1) * 4);
    const bool nearEnough = std::abs(x - CENTRE) < 4.6 * spacing;
    // SKY, not nothing, between the lines: it hides the sun's lower part and the hills, whose test
    // also holds below the horizon.
    return (lengthwise && nearEnough) || crosswise ? GRID : SKY;
}

// A jagged ridge that sinks to nothing in the middle, where the sun sets, and at the picture's edges.
bool InRidge(int x, int y, double height, double period) {
    const auto zigzag = [&](double length) { return std::abs(std::remainder(x, length)) / length; };
    const double swell = std::abs(std::sin(x * 2 * std::numbers::pi / WIDTH));
    return HORIZON - y <= height * swell * (0.45 + zigzag(period) + 0.3 * zigzag(period / 3.3));
}

std::optional<int> Hills(int x, int y) {
    if (InRidge(x, y, 20, 47)) return NEAR_HILLS;
    if (InRidge(x, y, 42, 61)) return FAR_HILLS;
    return {};
}

std::optional<int> Sun(int x, int y) {
    constexpr int RADIUS = 44;
    constexpr int MIDDLE = HORIZON - 22;
    if (std::hypot(x - CENTRE + 0.5, y - MIDDLE + 0.5) > RADIUS) return {};
    // The gaps widen downwards: row 112, then 119 and 120, and at last 133 to 135.
    const bool inGap = y % 7 < (y - MIDDLE + 24) / 12;
    return inGap ? SKY : SUN + Shade(x, y, MIDDLE - RADIUS, HORIZON, LETTERS - SUN);
}

std::optional<int> Stars(int x, int y) {
    uint32_t hash = (y * WIDTH + x) * 2654435761U;
    hash = (hash ^ hash >> 15) * 2246822519U;
    // One pixel in about 150 on the top row, thinning to one in 840 on row 69.
    if (y < HORIZON / 2 && (hash >> 8) % (150 + 10 * y) == 0) return STAR;
    return {};
}

int Pixel(int x, int y) {
    for (const auto layer : {Letters, Ground, Hills, Sun, Stars}) {
        // This tests for the presence of a colour, not its value, so SKY, which is 0, also ends
        // the search.
        if (const std::optional<int> colour = layer(x, y)) return *colour;
    }
    return SKY;
}

}  // namespace

std::vector<uint8_t> Sunset_MakeFile() {
    std::vector<uint8_t> file;
    Bytes_AppendBig16(file, LOW_RESOLUTION);
    for (const uint16_t colour : PALETTE) Bytes_AppendBig16(file, colour);
    for (int first = 0; first < WIDTH * HEIGHT; first += GROUP_PIXELS) {
        std::array<uint16_t, PLANES> planes{};
        for (int at = first; at < first + GROUP_PIXELS; ++at) {
            const int colour = Pixel(at % WIDTH, at / WIDTH);
            for (int plane = 0; plane < PLANES; ++plane) {
                // After 16 shifts the leftmost pixel is in the top bit. Colour 5 sets its bit in
                // planes 0 and 2.
                planes[plane] = planes[plane] << 1 | (colour >> plane & 1);
            }
        }
        for (const uint16_t word : planes) Bytes_AppendBig16(file, word);
    }
    return file;
}
