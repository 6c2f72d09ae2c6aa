/*
 * Draws two arrows and turns keys, presses, repeats and wheel notches into steps, sent as -1 for
 * up and 1 for down. The arrow under the mouse is kept in pointed_, which PointAt sets and which
 * mouse moves leave alone while the button is held.
 */
#include "platform/gui/controls/up_down.h"

#include <utility>

#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

void UpDown::Paint(const Canvas& canvas) {
    for (const Direction arrow : {Direction::Up, Direction::Down}) {
        const bool hot = IsHot() && arrow == pointed_;
        const COLORREF face = !IsEnabled() ? THEME_FIELD
                              : !hot       ? THEME_FACE
                              : IsHeld()   ? THEME_PANEL
                                           : THEME_FACE_HOT;
        // The box of the whole control is drawn for each half and clipped to it, so only the outer
        // corners are round while the faces can differ.
        canvas.Clipped(Half(arrow)).RoundBox(Bounds(), THEME_CORNER_RADIUS, face, BorderColour());
        canvas.Chevron(Half(arrow), arrow, IsEnabled() ? THEME_TEXT : THEME_TEXT_DISABLED);
    }
}

bool UpDown::OnKeyDown(const MSG& message) {
    if (message.key != VK_UP && message.key != VK_DOWN) return false;
    Step(message.key == VK_UP ? Direction::Up : Direction::Down);
    return true;
}

void UpDown::OnMouseDown(POINT point, const MSG&) {
    // Sets the arrow from the press itself, so the step does not depend on an earlier move.
    PointAt(point);
    Step(pointed_);
}

void UpDown::OnMouseMove(POINT point) {
    if (!IsHeld()) PointAt(point);
}

void UpDown::OnMouseRepeat(POINT point) {
    // Outside the pressed half the steps pause; they go on when the mouse comes back.
    if (PtInRect(Half(pointed_), point)) Step(pointed_);
}

RECT UpDown::Half(Direction arrow) const {
    RECT half = Bounds();
    (arrow == Direction::Up ? half.bottom : half.top) = RectCentre(half).y;
    return half;
}

void UpDown::PointAt(POINT point) {
    // What is not in the upper half counts as the lower one, even a point outside the control.
    const Direction arrow = PtInRect(Half(Direction::Up), point) ? Direction::Up : Direction::Down;
    if (std::exchange(pointed_, arrow) != arrow) Invalidate();
}

void UpDown::Step(Direction arrow) {
    Notification notification{.code = UDN_DELTAPOS, .delta = arrow == Direction::Up ? -1 : 1};
    SendNotification(notification);
}
