// Arithmetic on rectangles.
#pragma once

#include <algorithm>

#include "platform/handles.h"

constexpr bool PtInRect(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT OffsetRect(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT InflateRect(const RECT& rect, int dx, int dy) {
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// Without an overlap its width or height is not positive.
constexpr RECT IntersectRect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

constexpr RECT RectAt(POINT corner, int width, int height) {
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

constexpr POINT RectCentre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A square at the left end of a row, centred vertically.
constexpr RECT SquareInRow(const RECT& row, int size) {
    return RectAt({row.left, row.top + (row.Height() - size) / 2}, size, size);
}
