/*
 * Keeps the windows' text carets and blinks the newest by inverting the pixels under it. Inverting
 * the same rectangle again removes it. Creating, showing, hiding, moving and destroying therefore
 * erase first, and leave the drawing to the next Caret_Blink.
 */
#include "platform/gui/caret.h"

#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/gui/canvas.h"
#include "platform/gui/window.h"

namespace {

constexpr int DEFAULT_BLINK_MS = 530;

struct Caret {
    HWND window;
    RECT shape;  // In the window's client coordinates.
    bool shown = false;
};

std::vector<Caret> g_Carets;
// The screen rectangle inverted at present. It is kept apart from the caret, which may have moved
// or gone by the time this is undone.
std::optional<RECT> g_Inverted;
int g_BlinkMs = DEFAULT_BLINK_MS;
uint32_t g_BlinkStart = 0;

// A caret that has just been touched is lit, so that it can be followed as it moves.
Caret* TouchCaret(HWND window) {
    Caret_Erase();
    g_BlinkStart = timeGetTime();
    const auto caret = std::ranges::find(g_Carets, window, &Caret::window);
    return caret == g_Carets.end() ? nullptr : &*caret;
}

// Lit in the even periods since the last touch: at 530 ms, on from 0 to 529 and off from 530 to
// 1059.
bool IsLit(const Caret& caret) {
    return caret.shown && caret.window->IsVisible() && caret.window->TopLevel() == GetActiveWindow() &&
           (timeGetTime() - g_BlinkStart) / g_BlinkMs % 2 == 0;
}

}  // namespace

void CreateCaret(HWND window, int width, int height) {
    DestroyCaret(window);
    g_Carets.push_back({window, RectAt({}, width, height)});
}

void DestroyCaret(HWND window) {
    Caret_Erase();
    // Carets of windows inside this one go too.
    std::erase_if(g_Carets, [window](const Caret& caret) { return window->Contains(caret.window); });
}

void ShowCaret(HWND window) {
    if (Caret* caret = TouchCaret(window)) caret->shown = true;
}

void HideCaret(HWND window) {
    if (Caret* caret = TouchCaret(window)) caret->shown = false;
}

void SetCaretPos(HWND window, int x, int y) {
    if (Caret* caret = TouchCaret(window)) {
        caret->shape = RectAt({x, y}, caret->shape.Width(), caret->shape.Height());
    }
}

POINT GetCaretPos(HWND window) {
    const auto caret = std::ranges::find(g_Carets, window, &Caret::window);
    return caret == g_Carets.end() ? POINT{} : POINT{caret->shape.left, caret->shape.top};
}

void SetCaretBlinkTime(int milliseconds) {
    // Must not be zero, as IsLit divides by it.
    g_BlinkMs = milliseconds;
}

void Caret_Erase() {
    if (g_Inverted) Canvas().Invert(*g_Inverted);
    g_Inverted.reset();
}

void Caret_Blink() {
    if (g_Carets.empty()) return;
    // Once the newest is destroyed, the one made before it takes over.
    const Caret& caret = g_Carets.back();
    if (!IsLit(caret)) {
        Caret_Erase();
    } else if (!g_Inverted) {
        const RECT& bounds = caret.window->Bounds();
        g_Inverted = IntersectRect(OffsetRect(caret.shape, bounds.left, bounds.top), bounds);
        Canvas().Invert(*g_Inverted);
    }
}
