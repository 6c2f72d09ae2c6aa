/*
 * Turns shapes into anti-aliased pixels by way of signed distances. The shape functions return
 * closures that own their data, and the combining ones wrap the closures of their parts, so a
 * shape outlives whatever it was made from. Fill and Glow differ in how a distance becomes an
 * opacity; both hand that rule to Cover, which measures at pixel centres and blends the ink over
 * what is already there.
 */
#include "resources/drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr float FAR_AWAY = std::numeric_limits<float>::max();
// Inside out, so that enclosing it with a first box gives exactly that box.
constexpr Box NOWHERE = {FAR_AWAY, FAR_AWAY, -FAR_AWAY, -FAR_AWAY};
constexpr int ALPHA_SHIFT = 24;
constexpr float OPAQUE_ALPHA = 255;
constexpr float GLOW_OPACITY = 0.7F;

Spot operator-(Spot a, Spot b) {
    return {a.x - b.x, a.y - b.y};
}

float Dot(Spot a, Spot b) {
    return a.x * b.x + a.y * b.y;
}

float Length(Spot spot) {
    return std::sqrt(Dot(spot, spot));
}

// Where on the way from the origin to `end` the spot's nearest point lies, from 0 to 1.
float Along(Spot spot, Spot end) {
    const float squaredLength = Dot(end, end);
    // Two equal spots make a line of no length. Answering 0 avoids a division by zero and measures
    // to the spot itself.
    return squaredLength > 0 ? std::clamp(Dot(spot, end) / squaredLength, 0.0F, 1.0F) : 0;
}

float DistanceToLine(Spot spot, Spot from, Spot to) {
    const Spot line = to - from;
    const float along = Along(spot - from, line);
    return Length(spot - from - Spot{line.x * along, line.y * along});
}

Box Enclosing(Box a, Box b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Box Grown(Box box, float by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

float DistanceToBox(Spot spot, Box box) {
    // Outside, the positive parts count: from the box 0 to 10, the spot (13, 14) gives 3 and 4,
    // hence 5. Inside, both are negative and the one nearer to zero wins: (5, 8) gives -5 and -2,
    // hence -2.
    const float dx = std::max(box.left - spot.x, spot.x - box.right);
    const float dy = std::max(box.top - spot.y, spot.y - box.bottom);
    return Length({std::max(dx, 0.0F), std::max(dy, 0.0F)}) + std::min(std::max(dx, dy), 0.0F);
}

uint32_t Blend(uint32_t from, uint32_t to, float share) {
    uint32_t colour = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](uint32_t rgb) { return static_cast<float>(rgb >> shift & 0xFF); };
        colour |= static_cast<uint32_t>(std::lround(std::lerp(channel(from), channel(to), share))) << shift;
    }
    return colour;
}

// The opacity must be above 0, or a transparent pixel would lead to 0 / 0. At opacity 0.5 a
// transparent pixel takes the colour unmixed with alpha 0.5, while an opaque one stays opaque and
// takes half of it.
uint32_t Over(uint32_t pixel, uint32_t colour, float opacity) {
    const float alpha = opacity + (1 - opacity) * static_cast<float>(pixel >> ALPHA_SHIFT) / OPAQUE_ALPHA;
    return static_cast<uint32_t>(std::lround(alpha * OPAQUE_ALPHA)) << ALPHA_SHIFT |
           Blend(pixel, colour, opacity / alpha);
}

}  // namespace

Shape Shape_Box(Box box, float cornerRadius) {
    // Shrinking the box by the radius and then moving the edge out again by as much rounds the
    // corners. The radius must not exceed half the shorter side, or the shrunken box turns inside
    // out.
    return {box, [=](Spot spot) { return DistanceToBox(spot, Grown(box, -cornerRadius)) - cornerRadius; }};
}

Shape Shape_Stroke(std::vector<Spot> spots, float width) {
    Box bounds = NOWHERE;
    for (const Spot spot : spots) bounds = Enclosing(bounds, {spot.x, spot.y, spot.x, spot.y});

    return {Grown(bounds, width / 2), [path = std::move(spots), width](Spot spot) {
                // The path needs at least one spot; a single one makes a round dot.
                float nearest = Length(spot - path.front());
                for (size_t i = 1; i < path.size(); i++) {
                    nearest = std::min(nearest, DistanceToLine(spot, path[i - 1], path[i]));
                }
                return nearest - width / 2;
            }};
}

Shape Shape_Union(std::vector<Shape> shapes) {
    Box bounds = NOWHERE;
    for (const Shape& shape : shapes) bounds = Enclosing(bounds, shape.bounds);

    return {bounds, [parts = std::move(shapes)](Spot spot) {
                float nearest = FAR_AWAY;
                for (const Shape& part : parts) {
                    // A part lies within its bounds and cannot be nearer than they are, so this
                    // skips costly distance calls without changing the result.
                    if (DistanceToBox(spot, part.bounds) < nearest) {
                        nearest = std::min(nearest, part.distance(spot));
                    }
                }
                return nearest;
            }};
}

Shape Shape_Without(Shape shape, Shape hole) {
    return {shape.bounds, [whole = std::move(shape.distance), cut = std::move(hole.distance)](Spot spot) {
                // Inside means inside the whole and outside the hole. Cutting adds nothing, so the
                // whole's bounds still hold.
                return std::max(whole(spot), -cut(spot));
            }};
}

Shape Shape_Rim(Shape shape, float width) {
    return {shape.bounds, [whole = std::move(shape.distance), width](Spot spot) {
                // With width 2, distances 0 and -2 both become 0, the band's two edges; -1 becomes
                // -1, its middle, and -5 becomes 3, outside.
                return std::abs(whole(spot) + width / 2) - width / 2;
            }};
}

Ink::Ink(Spot from, COLORREF fromColour, Spot to, COLORREF toColour)
    : from_(from), direction_(to - from), fromColour_(fromColour), toColour_(toColour) {}

COLORREF Ink::At(Spot spot) const {
    return Blend(fromColour_, toColour_, Along(spot - from_, direction_));
}

Drawing::Drawing(int width, int height) : bitmap_{width, height, std::vector<uint32_t>(width * height)} {}

void Drawing::Fill(const Shape& shape, const Ink& ink) {
    // The edge is softened over one pixel: a centre right on it gets 0.5, and one half a pixel
    // outside gets nothing, so a margin of 1 is enough.
    Cover(shape, ink, 1, [](float distance) { return std::clamp(0.5F - distance, 0.0F, 1.0F); });
}

void Drawing::Glow(const Shape& shape, const Ink& ink, float reach) {
    Cover(shape, ink, reach, [reach](float distance) {
        // The shape's inside gets the full 0.7; halfway out, the light is down to 0.7 * 0.25 =
        // 0.175.
        const float nearness = std::clamp(1 - distance / reach, 0.0F, 1.0F);
        return GLOW_OPACITY * nearness * nearness;
    });
}

void Drawing::Cover(const Shape& shape, const Ink& ink, float margin,
                    const std::function<float(float)>& opacity) {
    const Box area = Grown(shape.bounds, margin);
    // Clips to the bitmap. For a shape wholly beside it a border row or column is still visited,
    // but the distance there leaves it unpainted.
    const auto inside = [](float edge, int size) { return std::clamp(static_cast<int>(edge), 0, size - 1); };

    for (int y = inside(area.top, bitmap_.height); y <= inside(area.bottom, bitmap_.height); y++) {
        for (int x = inside(area.left, bitmap_.width); x <= inside(area.right, bitmap_.width); x++) {
            const Spot centre = {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const float share = opacity(shape.distance(centre));
            uint32_t& pixel = bitmap_.pixels[y * bitmap_.width + x];
            if (share > 0) pixel = Over(pixel, ink.At(centre), share);
        }
    }
}
