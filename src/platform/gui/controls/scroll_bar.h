// The vertical scroll bar inside a list: arrows, a track that pages and a thumb that is dragged.
#pragma once

#include "platform/handles.h"

class Canvas;

class ScrollBar {
public:
    static constexpr int WIDTH = 14;

    // Counts and positions are in rows.
    void Arrange(const RECT& bounds, int total, int page);
    bool IsNeeded() const { return total_ > page_; }
    int Position() const { return position_; }
    void ScrollTo(int position);

    // False when the point is not on the bar.
    bool Press(POINT point);
    void Repeat(POINT point);
    // True when the bar has changed.
    bool MoveMouse(POINT point);
    void Release() { pressed_ = Part::None; }

    void Paint(const Canvas& canvas) const;

private:
    enum class Part { None, UpArrow, PageUp, Thumb, PageDown, DownArrow };

    Part PartAt(POINT point) const;
    RECT Track() const;
    RECT Thumb() const;
    void PaintArrow(const Canvas& canvas, Part arrow, const RECT& box) const;

    RECT bounds_{};
    int total_ = 0;
    int page_ = 0;
    int position_ = 0;
    Part hot_ = Part::None;
    Part pressed_ = Part::None;
    int grip_ = 0;  // Pixels from the thumb's top to where it is held.
};
