/*
 * Draws into the RGB565 pixels of the screen, one pixel at a time within a clip rectangle. Plain
 * fills store the pixel value directly, while smooth shapes, pictures and glyphs give a coverage
 * from 0 to 255 by which Blend mixes the colour in. Shapes derive it from the distance between a
 * pixel's centre and their edge. The clip is cut to the screen when a canvas is made and each
 * drawn area is cut to the clip, which keeps ForEachPixel inside the pixels.
 */
#include "platform/gui/canvas.h"

#include <cmath>

#include "platform/gui/text.h"
#include "platform/screen.h"

namespace {

constexpr int FULL = 255;
constexpr int ALPHA_SHIFT = 24;
constexpr uint16_t HALVED_CHANNELS_MASK = 0x7BEF;  // Drops the bits that a shift carries into a neighbour.
constexpr int MAX_SQUEEZE_PERCENT = 110;
constexpr char32_t ELLIPSIS = U'…';
constexpr float CHEVRON_STROKE = 1.4f;

struct Channels {
    int red, green, blue;
};

// The casts drop the bits above each channel, so a picture's pixel may come with its alpha still
// in the top byte.
Channels Split(COLORREF colour) {
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour)};
}

void Blend(uint16_t& pixel, COLORREF colour, int coverage) {
    if (coverage == 0) return;
    if (coverage < FULL) {
        const auto mix = [coverage](int under, int over) {
            // Moves the channel coverage/255 of the way: from 0 towards 200 at coverage 51 gives
            // 40.
            return static_cast<uint8_t>(under + (over - under) * coverage / FULL);
        };
        const Channels under = Split(Colour_FromPixel(pixel));
        const Channels over = Split(colour);
        colour = RGB(mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue));
    }
    pixel = Colour_ToPixel(colour);
}

template <typename Visit>
void ForEachPixel(const RECT& area, Visit visit) {
    const auto pixels = Screen_Pixels();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) visit(pixels[y * SCREEN_WIDTH + x], x, y);
    }
}

// For a pixel whose centre lies so far inside a shape's edge.
int CoverageAtDepth(float depth) {
    // The edge is softened over one pixel: depth 0 gives 127, and half a pixel further in or out
    // gives 255 or 0.
    return static_cast<int>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * FULL);
}

float DistanceToSegment(Canvas::Offset point, Canvas::Offset from, Canvas::Offset to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float projection = (point.x - from.x) * dx + (point.y - from.y) * dy;
    // The nearest point of the segment, as a fraction of its length. The clamp makes the ends
    // round, and a segment without length counts as a point instead of dividing by zero.
    const float along = lengthSquared > 0 ? std::clamp(projection / lengthSquared, 0.0f, 1.0f) : 0;
    return std::hypot(point.x - from.x - along * dx, point.y - from.y - along * dy);
}

// Drops trailing spaces, then leaves text up to a tenth too wide for Label to set closer. Anything
// wider loses characters from its end until the rest fits together with the ellipsis. For a width
// of 100, text of 110 stays and text of 111 is cut.
void Shorten(std::u32string& text, int width, FontFace face) {
    while (text.ends_with(' ')) text.pop_back();
    int needed = Text_Width(text, face);
    if (needed * 100 <= width * MAX_SQUEEZE_PERCENT) return;

    needed += Host_Glyph(face, ELLIPSIS).advance;
    for (; !text.empty() && needed > width; text.pop_back()) needed -= Host_Glyph(face, text.back()).advance;
    text += ELLIPSIS;
}

}  // namespace

uint16_t Colour_ToPixel(COLORREF colour) {
    const Channels channels = Split(colour);
    // Keeps the top 5, 6 and 5 bits: pure red, 255, becomes 31 << 11, or 0xF800.
    return static_cast<uint16_t>(channels.red >> 3 << 11 | channels.green >> 2 << 5 | channels.blue >> 3);
}

COLORREF Colour_FromPixel(uint16_t pixel) {
    const auto widen = [pixel](int shift, int bits) {
        const int top = (1 << bits) - 1;
        // Spreads the channel over 0 to 255 with rounding: a red of 16 gives (16 * 255 + 15) / 31
        // = 132. Colour_ToPixel turns that back into 16, so going there and back does not drift.
        return static_cast<uint8_t>(((pixel >> shift & top) * FULL + top / 2) / top);
    };
    return RGB(widen(11, 5), widen(5, 6), widen(0, 5));
}

Canvas::Canvas(const RECT& clip) : clip_(IntersectRect(clip, SCREEN_RECT)) {
    // Done for each canvas made, clipped ones included, so the drawing methods do not call it
    // themselves.
    Screen_Invalidate();
}

template <typename Coverage>
void Canvas::Cover(const RECT& area, COLORREF colour, Coverage coverage) const {
    ForEachPixel(IntersectRect(area, clip_),
                 [&](uint16_t& pixel, int x, int y) { Blend(pixel, colour, coverage(x, y)); });
}

void Canvas::Fill(const RECT& rect, COLORREF colour) const {
    ForEachPixel(IntersectRect(rect, clip_),
                 [value = Colour_ToPixel(colour)](uint16_t& pixel, int, int) { pixel = value; });
}

void Canvas::Frame(const RECT& rect, COLORREF colour) const {
    Fill({rect.left, rect.top, rect.right, rect.top + 1}, colour);
    Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

// Doing this twice restores the pixels, which is how the caret takes itself off.
void Canvas::Invert(const RECT& rect) const {
    ForEachPixel(IntersectRect(rect, clip_), [](uint16_t& pixel, int, int) { pixel ^= UINT16_MAX; });
}

void Canvas::Darken() const {
    // White, 0xFFFF, shifts to 0x7FFF and is masked to 0x7BEF, which is half of each channel.
    ForEachPixel(clip_, [](uint16_t& pixel, int, int) { pixel = pixel >> 1 & HALVED_CHANNELS_MASK; });
}

void Canvas::Oval(const RECT& rect, COLORREF colour) const {
    const Offset radius{rect.Width() / 2.0f, rect.Height() / 2.0f};
    Cover(rect, colour, [&](int x, int y) {
        // The distance from the centre measured in radii, 1 being the edge. The smaller radius
        // turns it back into pixels, which is exact for a circle and an approximation for other
        // ovals.
        const float reach =
            std::hypot((x + 0.5f - rect.left) / radius.x - 1, (y + 0.5f - rect.top) / radius.y - 1);
        return CoverageAtDepth((1 - reach) * std::min(radius.x, radius.y));
    });
}

void Canvas::RoundFill(const RECT& rect, int radius, COLORREF colour) const {
    // A pixel's depth is the radius less its distance from this core. The rectangle must be at
    // least two radii wide and high, or the core turns inside out. At exactly two, as with a 12
    // pixel box and radius 6, the core is a point and the shape a circle.
    const RECT core = InflateRect(rect, -radius, -radius);
    const auto coverage = [&](int x, int y) {
        const float dx = std::max({core.left - x - 0.5f, x + 0.5f - core.right, 0.0f});
        const float dy = std::max({core.top - y - 0.5f, y + 0.5f - core.bottom, 0.0f});
        return CoverageAtDepth(radius - std::sqrt(dx * dx + dy * dy));
    };
    Cover({rect.left, rect.top, rect.right, core.top}, colour, coverage);
    // Beside the core the edges are straight and need no smoothing.
    Fill({rect.left, core.top, rect.right, core.bottom}, colour);
    Cover({rect.left, core.bottom, rect.right, rect.bottom}, colour, coverage);
}

void Canvas::RoundBox(const RECT& rect, int radius, COLORREF fill, COLORREF border) const {
    RoundFill(rect, radius, border);
    // One pixel in and with one less radius, so both curves share their centres and the border
    // keeps an even width.
    RoundFill(InflateRect(rect, -1, -1), radius - 1, fill);
}

void Canvas::Stroke(POINT origin, std::initializer_list<Offset> points, float width, COLORREF colour) const {
    float reach = 0;
    for (const Offset& point : points) reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    // The square must hold the furthest point and the soft edge of the line. A chevron reaches 3
    // with a stroke of 1.4, which gives 5 pixels each way.
    const int margin = static_cast<int>(reach + width) + 1;

    Cover(InflateRect(RectAt(origin, 0, 0), margin, margin), colour, [&](int x, int y) {
        const Offset centre{x - origin.x + 0.5f, y - origin.y + 0.5f};
        float distance = width + 1;
        // At least one point is required. The first round measures from that point to itself, so a
        // single point draws a dot. Taking the least distance over all segments, instead of
        // blending them in turn, keeps the joints from being covered twice.
        Offset from = *points.begin();
        for (const Offset& to : points) {
            distance = std::min(distance, DistanceToSegment(centre, from, to));
            from = to;
        }
        return CoverageAtDepth(width / 2 - distance);
    });
}

void Canvas::Chevron(const RECT& box, Direction direction, COLORREF colour) const {
    // y grows downwards, so a negative tip lies above the two ends.
    const float tip = direction == Direction::Up ? -1.5f : 1.5f;
    Stroke(RectCentre(box), {{-3, -tip}, {0, tip}, {3, -tip}}, CHEVRON_STROKE, colour);
}

void Canvas::Picture(POINT corner, const Bitmap& bitmap) const {
    const RECT area = IntersectRect(RectAt(corner, bitmap.width, bitmap.height), clip_);
    ForEachPixel(area, [&](uint16_t& pixel, int x, int y) {
        // Counted from the corner and not from the clipped area, so that clipping cuts the picture
        // off instead of shifting it.
        const uint32_t source = bitmap.pixels[(y - corner.y) * bitmap.width + x - corner.x];
        Blend(pixel, source, static_cast<int>(source >> ALPHA_SHIFT));
    });
}

void Canvas::Text(POINT corner, std::u32string_view text, FontFace face, COLORREF colour) const {
    for (const char32_t character : text) {
        const Glyph& glyph = Host_Glyph(face, character);
        const RECT area = RectAt({corner.x + glyph.left, corner.y + glyph.top}, glyph.width, glyph.height);
        Cover(area, colour,
              [&](int x, int y) { return glyph.coverage[(y - area.top) * glyph.width + x - area.left]; });
        // The glyph's own offsets place its bitmap, but only its advance moves the pen.
        corner.x += glyph.advance;
    }
}

void Canvas::Label(const RECT& box, std::u32string text, const LabelStyle& style) const {
    if (box.Width() <= 0) return;
    if (Text_Width(text, style.face) > box.Width()) Shorten(text, box.Width(), style.face);
    // At least 1, since the pen is divided by it below.
    const int natural = std::max(Text_Width(text, style.face), 1);
    const int width = std::min(natural, box.Width());
    const int spare = box.Width() - width;
    const int left = box.left + (style.align == Align::Left    ? 0
                                 : style.align == Align::Right ? spare
                                                               : spare / 2);
    const int height = style.face == FontFace::Fixed ? FIXED_CELL_HEIGHT : SANS_LINE_HEIGHT;
    const int top = box.top + (box.Height() - height) / 2;

    int pen = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        // Squeezes the gaps and not the glyphs: with a natural width of 110 in a box of 100, a pen
        // at 55 lands at 50. Scaling the running pen, not each advance, keeps rounding errors from
        // adding up.
        const int x = left + pen * width / natural;
        const int advance = Host_Glyph(style.face, text[index]).advance;
        Text({x, top}, {&text[index], 1}, style.face, style.colour);
        if (index == style.underlined) Fill(RectAt({x, top + SANS_BASELINE + 1}, advance, 1), style.colour);
        pen += advance;
    }
}
