/*
 * Keeps the state common to windows and turns changes of it into repaints. A setter that finds a
 * real change marks a window invalid and asks the desktop to paint; Repaint then walks down the
 * tree, parents before children. A parent owns its children, but bounds are screen coordinates at
 * every level, so converting a point takes one shift and no climb.
 */
#include "platform/gui/window.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/desktop.h"

Window::Window(HWND parent, const RECT& bounds, std::string_view text)
    : parent_(parent), bounds_(bounds), text_(text) {}

HWND Window::TopLevel() {
    return parent_ ? parent_->TopLevel() : this;
}

bool Window::Contains(const Window* other) const {
    return other && (other == this || Contains(other->parent_));
}

void Window::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void Window::SetVisible(bool visible) {
    // The new state is stored before the desktop is told. The parent is repainted because it shows
    // where the window was.
    if (std::exchange(visible_, visible) == visible) return;
    if (!visible) Desktop_Withdraw(this);
    (parent_ ? parent_ : this)->Invalidate();
}

void Window::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (!enabled) Desktop_Withdraw(this);
    Invalidate();
}

std::unique_ptr<Window> Window::TakeChild(HWND child) {
    // The child must be in the list, since the place found is used as it is. The caller becomes
    // the owner.
    const auto place = std::ranges::find(children_, child, &std::unique_ptr<Window>::get);
    std::unique_ptr<Window> taken = std::move(*place);
    children_.erase(place);
    Invalidate();
    return taken;
}

// There are no invalid rectangles. A dialog is painted whole or not at all, so that nothing it has drawn
// over its controls is ever wiped without its being asked to draw it again.
void Window::Invalidate() {
    (IsOpaque() ? this : parent_)->invalid_ = true;
    Desktop_RequestPaint();
}

void Window::Repaint(bool evenIfValid) {
    // A hidden window loses its mark here too. Showing it marks its parent, whose repaint then
    // reaches it through evenIfValid.
    const bool needed = std::exchange(invalid_, false) || evenIfValid;
    if (!visible_) return;
    if (needed) Paint(Canvas(VisibleBounds()));
    for (const auto& child : children_) child->Repaint(needed);
    if (needed) PaintOverChildren();
}

RECT Window::VisibleBounds() const {
    return parent_ ? IntersectRect(bounds_, parent_->VisibleBounds()) : bounds_;
}

void DefWindowProc(HWND window, const MSG& message) {
    // The window may be null or already destroyed, so it is looked up before it is used.
    if (IsWindow(window)) window->ReceiveByDefault(message);
}

void ShowWindow(HWND window, ShowCommand command) {
    window->Show(command);
}

void EnableWindow(HWND window, bool enable) {
    window->SetEnabled(enable);
}

void UpdateWindow(HWND) {
    Desktop_Paint();
}

HWND GetWindowOwner(HWND window) {
    return window && window->IsModal() ? Desktop_MainWindow() : nullptr;
}

POINT ClientToScreen(HWND window, POINT point) {
    return window ? POINT{point.x + window->Bounds().left, point.y + window->Bounds().top} : point;
}

POINT ScreenToClient(HWND window, POINT point) {
    const POINT origin = ClientToScreen(window, {});
    return {point.x - origin.x, point.y - origin.y};
}
