/*
 * Builds text as one shape out of pen strokes. LetterFor looks up a letter's strokes in a table on
 * the design grid; Shape_Text measures the whole line first, then scales each stroke, flips it to
 * y downwards and places it. The pen's width is not scaled with the letters, so it is added to the
 * spacing separately.
 */
#include "resources/lettering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace {

// Letters are designed on a grid with y upwards from the base line: capitals reach 14, small letters 10.
constexpr float CAPITAL_HEIGHT = 14;
constexpr int ARC_STEPS = 20;

using Stroke = std::vector<Spot>;

struct Letter {
    float width;
    std::vector<Stroke> strokes;
};

// Part of an ellipse. Angles are in degrees, anticlockwise from three o'clock.
Stroke Arc(Spot centre, Spot radius, float from = 0, float to = 360) {
    Stroke stroke;
    // Both ends are included, so a full circle is 21 spots, 18 degrees apart. When `from` is the
    // larger angle the arc runs clockwise: 90 to -90 is a right half, drawn from the top down.
    for (int step = 0; step <= ARC_STEPS; step++) {
        const float degrees = std::lerp(from, to, static_cast<float>(step) / ARC_STEPS);
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        stroke.push_back({centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)});
    }
    return stroke;
}

// The pen goes on from one stroke to the next without lifting.
Stroke operator+(Stroke first, const Stroke& second) {
    // The gap between the two becomes a straight line. In the D, the upright ends at (0, 14) and
    // the arc starts at (4, 14), which yields the top bar.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Stroke Upright(float x, float from, float to) {
    return {{x, from}, {x, to}};
}

Stroke Level(float y, float from, float to) {
    return {{from, y}, {to, y}};
}

const Letter& LetterFor(char character) {
    // Both tables are built once, at the first call, and the returned reference stays valid from
    // then on.
    static const Stroke BOWL = Arc({4.25, 5}, {4.25, 5});
    static const std::map<char, Letter> ALPHABET = {
        {' ', {2, {}}},
        {'A', {11, {{{0, 0}, {5.5, 14}, {11, 0}}, Level(4, 1.8, 9.2)}}},
        {'D', {10.5, {Upright(0, 0, 14) + Arc({4, 7}, {6.5, 7}, 90, -90) + Level(0, 4, 0)}}},
        {'E', {8.5, {{{8.5, 14}, {0, 14}, {0, 0}, {8.5, 0}}, Level(7, 0, 7)}}},
        {'I', {0, {Upright(0, 0, 14)}}},
        {'K', {9, {Upright(0, 0, 14), {{8.5, 14}, {0, 5}}, {{3, 8}, {9, 0}}}}},
        {'L', {8, {{{0, 14}, {0, 0}, {8, 0}}}}},
        {'M', {13, {{{0, 0}, {0, 14}, {6.5, 3.5}, {13, 14}, {13, 0}}}}},
        {'N', {10, {{{0, 0}, {0, 14}, {10, 0}, {10, 14}}}}},
        {'O', {13, {Arc({6.5, 7}, {6.5, 7})}}},
        {'Q', {13, {Arc({6.5, 7}, {6.5, 7}), {{8, 3.5}, {13, -1.5}}}}},
        {'R',
         {9, {Upright(0, 0, 14) + Arc({4.5, 10}, {4, 4}, 90, -90) + Level(6, 4, 0), {{4.5, 6}, {9, 0}}}}},
        {'S', {9, {Arc({4.5, 10.5}, {4.2, 3.5}, 30, 255) + Arc({4.5, 3.6}, {4.5, 3.6}, 75, -155)}}},
        {'T', {10, {Level(14, 0, 10), Upright(5, 0, 14)}}},
        {'U', {10, {Upright(0, 14, 5) + Arc({5, 5}, {5, 5}, 180, 360) + Upright(10, 5, 14)}}},
        {'V', {11, {{{0, 14}, {5.5, 0}, {11, 14}}}}},
        {'X', {10.5, {{{0, 14}, {10.5, 0}}, {{0, 0}, {10.5, 14}}}}},
        {'b', {8.5, {Upright(0, 0, 14.5), BOWL}}},
        {'c', {7.5, {Arc({4.4, 5}, {4.4, 5}, 45, 315)}}},
        {'d', {8.5, {BOWL, Upright(8.5, 0, 14.5)}}},
        {'e', {8.5, {Level(5.2, 0, 8.5) + Arc({4.25, 5}, {4.25, 5}, 3, 315)}}},
        {'g', {8.5, {BOWL, Upright(8.5, 10, 0) + Arc({4.3, -0.5}, {4.2, 4}, 0, -145)}}},
        {'i', {0, {Upright(0, 0, 10), Upright(0, 14.2, 14.5)}}},
        {'k', {7, {Upright(0, 0, 14.5), {{6.5, 10}, {0, 3.8}}, {{2.5, 6}, {7, 0}}}}},
        {'n', {8, {Upright(0, 0, 10), Arc({4, 6}, {4, 4}, 180, 0) + Upright(8, 6, 0)}}},
        {'o', {9, {Arc({4.5, 5}, {4.5, 5})}}},
        {'p', {8.5, {Upright(0, -4.5, 10), BOWL}}},
        {'r', {4.5, {Upright(0, 0, 10), Arc({4.5, 5.5}, {4.5, 4.5}, 180, 85)}}},
        {'s', {6.5, {Arc({3.25, 7.5}, {3, 2.5}, 30, 255) + Arc({3.25, 2.55}, {3.25, 2.55}, 75, -155)}}},
        {'t', {5, {Upright(1.7, 13, 3) + Arc({4.7, 3}, {3, 3}, 180, 275), Level(10, -0.5, 5)}}},
        {'u', {8, {Upright(0, 10, 4) + Arc({4, 4}, {4, 4}, 180, 360), Upright(8, 0, 10)}}},
    };
    // This throws std::out_of_range for a character that the table lacks, so new wording may need
    // new letters first.
    return ALPHABET.at(character);
}

}  // namespace

Shape Shape_Text(std::string_view text, Spot anchor, const LetterStyle& style) {
    const float scale = style.height / CAPITAL_HEIGHT;
    const float spacing = style.pen + style.gap;
    // Starting one spacing short leaves gaps between letters only. VEXIL has widths of 38 in all;
    // at height 22, pen 4 and gap 5 that makes 38 * 22 / 14 + 4 * 9, about 95.7 pixels.
    float width = -spacing;
    for (const char character : text) width += LetterFor(character).width * scale + spacing;

    std::vector<Shape> strokes;
    float left = anchor.x - width / 2;
    for (const char character : text) {
        const Letter& letter = LetterFor(character);
        for (Stroke stroke : letter.strokes) {
            // The stroke is a copy, since the table's letters are shared by later calls.
            // Subtracting y turns the upward grid into the picture's downward rows.
            for (Spot& spot : stroke) spot = {left + spot.x * scale, anchor.y - spot.y * scale};
            strokes.push_back(Shape_Stroke(std::move(stroke), style.pen));
        }
        left += letter.width * scale + spacing;
    }
    // As one shape, crossing strokes are painted once; painted singly, their soft edges and glows
    // would add up where they meet.
    return Shape_Union(std::move(strokes));
}
