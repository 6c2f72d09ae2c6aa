// The means by which the program's pictures are made: shapes, inks, and an anti-aliased drawing.
// A shape is its distance function: how many pixels a point lies outside the edge, negative inside.
#pragma once

#include <functional>
#include <vector>

#include "platform/gui/gdi.h"

struct Spot {
    float x;
    float y;
};

struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

struct Shape {
    Box bounds;
    std::function<float(Spot)> distance;
};

Shape Shape_Box(Box box, float cornerRadius = 0);
// A pen of the given width drawn through the spots, with round ends and joints.
Shape Shape_Stroke(std::vector<Spot> spots, float width);
Shape Shape_Union(std::vector<Shape> shapes);
Shape Shape_Without(Shape shape, Shape hole);
// The band of the given width just inside the shape's edge.
Shape Shape_Rim(Shape shape, float width);

// A colour, or a blend between two of them along a line.
class Ink {
public:
    Ink(COLORREF colour) : Ink({0, 0}, colour, {1, 0}, colour) {}
    Ink(Spot from, COLORREF fromColour, Spot to, COLORREF toColour);

    COLORREF At(Spot spot) const;

private:
    Spot from_;
    Spot direction_;
    COLORREF fromColour_;
    COLORREF toColour_;
};

class Drawing {
public:
    // It starts out transparent.
    Drawing(int width, int height);

    void Fill(const Shape& shape, const Ink& ink);
    // Light that fades out over `reach` pixels around the shape.
    void Glow(const Shape& shape, const Ink& ink, float reach);

    const Bitmap& Picture() const { return bitmap_; }

private:
    void Cover(const Shape& shape, const Ink& ink, float margin, const std::function<float(float)>& opacity);

    Bitmap bitmap_;
};
