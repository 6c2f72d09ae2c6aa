/*
 * Keeps the top-level windows as a stack of layers and directs focus, mouse and painting by it.
 * The last layer is the active one, and each remembers its own focus, so taking off a dialog
 * brings back the focus below. A destroyed window leaves the tree at once but is freed only by
 * Desktop_FreeDestroyed, because its own code may still be running. Modal dialogs are drawn over a
 * saved copy of the screen, which is put back before the next painting.
 */
#include "platform/gui/desktop.h"

#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/caret.h"
#include "platform/screen.h"

namespace {

struct Layer {
    std::unique_ptr<Window> window;
    HWND focus;  // Kept while a modal dialog lies over it.
};

std::vector<Layer> g_Layers;
std::vector<std::unique_ptr<Window>> g_Destroyed;
HWND g_UnderMouse = nullptr;
HWND g_MouseHolder = nullptr;
bool g_PaintRequested = false;
// The screen without the modal dialogs, while any of them is drawn.
std::vector<uint16_t> g_Backdrop;

Layer* LayerOf(HWND window) {
    const auto layer =
        std::ranges::find_if(g_Layers, [&](const Layer& l) { return l.window->Contains(window); });
    return layer == g_Layers.end() ? nullptr : &*layer;
}

// Looks only at live windows, so the one sought may have been freed.
bool TreeHolds(const Window& tree, HWND sought) {
    return &tree == sought || std::ranges::any_of(tree.Children(), [sought](const auto& child) {
        return TreeHolds(*child, sought);
    });
}

HWND WindowAt(Window& window, POINT point) {
    // A hidden or disabled window shuts out its children as well.
    if (!window.IsVisible() || !window.IsEnabled() || !PtInRect(window.Bounds(), point)) return nullptr;
    // Children go before their parent and later ones before earlier ones, so the last in the list
    // wins where they overlap.
    for (auto child = window.Children().rbegin(); child != window.Children().rend(); ++child) {
        if (HWND found = WindowAt(**child, point)) return found;
    }
    return window.TakesMouse() ? &window : nullptr;
}

void SetUnderMouse(HWND window) {
    HWND previous = std::exchange(g_UnderMouse, window);
    if (previous && previous != window) previous->OnMouseLeave();
}

void AnnounceFocus(HWND previous) {
    if (previous == GetFocus()) return;
    SendMessage(previous, {.message = WM_KILLFOCUS});
    SendMessage(GetFocus(), {.message = WM_SETFOCUS});
}

void LiftModalDialogs() {
    Caret_Erase();
    // With no dialog drawn the backdrop is empty and nothing is copied.
    std::ranges::copy(g_Backdrop, Screen_Pixels().begin());
    g_Backdrop.clear();
    Screen_Invalidate();
}

std::unique_ptr<Window> RemoveTopLevel(HWND window) {
    // At once, since the caller may go on to draw on what lay under the dialog.
    LiftModalDialogs();
    Desktop_RequestPaint();
    // The move leaves a null pointer in the layer, and the next line finds the layer by it.
    std::unique_ptr<Window> removed = std::move(LayerOf(window)->window);
    std::erase_if(g_Layers, [](const Layer& layer) { return !layer.window; });
    // GetFocus now answers from the layer that is last after the removal.
    SendMessage(GetFocus(), {.message = WM_SETFOCUS});
    return removed;
}

}  // namespace

HWND Desktop_Add(std::unique_ptr<Window> window) {
    HWND added = window.get();
    // Asked before the push, after which GetFocus gives the new window.
    HWND previousFocus = GetFocus();
    Desktop_HoldMouse(nullptr);
    SetUnderMouse(nullptr);
    g_Layers.push_back({std::move(window), added});
    SendMessage(previousFocus, {.message = WM_KILLFOCUS});
    return added;
}

HWND Desktop_MainWindow() {
    // A dialog can be opened before there is a main window, and then lies in the first layer.
    return g_Layers.empty() || g_Layers.front().window->IsModal() ? nullptr : g_Layers.front().window.get();
}

void Desktop_FreeDestroyed() {
    g_Destroyed.clear();
}

void Desktop_Withdraw(HWND window) {
    if (window->Contains(g_MouseHolder)) g_MouseHolder = nullptr;
    if (window->Contains(g_UnderMouse)) SetUnderMouse(nullptr);
    const Layer* layer = LayerOf(window);
    // If the window is itself the top level, the focus ends on it and not on one of its children.
    if (layer && window->Contains(layer->focus)) SetFocus(window->TopLevel());
}

HWND Desktop_PointAt(POINT point) {
    if (g_Layers.empty()) return nullptr;
    // A holder gets the mouse wherever it points. Otherwise only the last layer is searched, so
    // windows under a modal dialog get nothing.
    SetUnderMouse(g_MouseHolder ? g_MouseHolder : WindowAt(*GetActiveWindow(), point));
    return g_UnderMouse;
}

void Desktop_HoldMouse(HWND window) {
    g_MouseHolder = window;
}

HWND Desktop_MouseHolder() {
    return g_MouseHolder;
}

void Desktop_RequestPaint() {
    g_PaintRequested = true;
}

void Desktop_Paint() {
    // Cleared before painting, so a request made meanwhile counts for the next call.
    if (!std::exchange(g_PaintRequested, false)) return;
    LiftModalDialogs();
    for (const Layer& layer : g_Layers) {
        const bool modal = layer.window->IsModal();
        // Taken once, before the first dialog is drawn, so putting it back removes all dialogs
        // together.
        if (modal && g_Backdrop.empty()) g_Backdrop.assign(Screen_Pixels().begin(), Screen_Pixels().end());
        layer.window->Repaint(modal);
    }
}

void DestroyWindow(HWND window) {
    // Compares addresses only, so null and windows already destroyed are ignored.
    if (!IsWindow(window)) return;
    // Has to come while the window is still in the tree, where LayerOf and SetFocus look for it.
    Desktop_Withdraw(window);
    DestroyCaret(window);
    g_Destroyed.push_back(window->Parent() ? window->Parent()->TakeChild(window) : RemoveTopLevel(window));
}

bool IsWindow(HWND window) {
    return std::ranges::any_of(g_Layers,
                               [window](const Layer& layer) { return TreeHolds(*layer.window, window); });
}

void SetFocus(HWND window) {
    if (!IsWindow(window)) return;
    HWND previous = GetFocus();
    // In a lower layer this only stores the focus for later: GetFocus stays the same, and
    // AnnounceFocus sends nothing.
    LayerOf(window)->focus = window;
    AnnounceFocus(previous);
}

HWND GetFocus() {
    return g_Layers.empty() ? nullptr : g_Layers.back().focus;
}

HWND GetActiveWindow() {
    return g_Layers.empty() ? nullptr : g_Layers.back().window.get();
}
