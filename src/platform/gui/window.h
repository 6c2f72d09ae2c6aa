// Windows: the main window, dialogs and controls form a tree, and all of them share the one screen.
// A destroyed window stays in memory until its procedure has returned, so it may destroy itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gdi.h"
#include "platform/gui/message.h"

class Canvas;

enum ShowCommand { SW_HIDE, SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_MINIMIZE };

class Window {
public:
    Window(HWND parent, const RECT& bounds, std::string_view text);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    HWND Parent() const { return parent_; }
    // From the lowest to the one that lies on top.
    const std::vector<std::unique_ptr<Window>>& Children() const { return children_; }
    HWND TopLevel();
    bool Contains(const Window* other) const;  // Itself or a descendant.

    const RECT& Bounds() const { return bounds_; }  // On the screen.
    const std::string& Text() const { return text_; }
    bool IsVisible() const { return visible_ && (!parent_ || parent_->IsVisible()); }
    bool IsEnabled() const { return enabled_; }

    virtual void SetText(std::string_view text);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

    template <typename Child, typename... Arguments>
    Child& AddChild(Arguments&&... arguments) {
        auto child = std::make_unique<Child>(this, std::forward<Arguments>(arguments)...);
        Child& added = *child;
        children_.push_back(std::move(child));
        return added;
    }
    std::unique_ptr<Window> TakeChild(HWND child);

    // Asks for a repaint, which comes when the message queue has run empty.
    void Invalidate();
    void Repaint(bool evenIfValid);

    virtual void Receive(const MSG& message) = 0;
    // What DefWindowProc does.
    virtual void ReceiveByDefault(const MSG&) {}
    // A window that does not take the mouse leaves it to what lies under it.
    virtual bool TakesMouse() const { return true; }
    virtual void OnMouseLeave() {}
    virtual bool IsModal() const { return false; }
    virtual void Show(ShowCommand command) { SetVisible(command != SW_HIDE); }

protected:
    virtual void Paint(const Canvas& canvas) = 0;
    virtual void PaintOverChildren() {}
    // An opaque window covers all its bounds, so that it can be repainted without its parent.
    virtual bool IsOpaque() const { return true; }

private:
    RECT VisibleBounds() const;

    HWND parent_;
    std::vector<std::unique_ptr<Window>> children_;
    RECT bounds_;
    std::string text_;
    bool visible_ = false;
    bool enabled_ = true;
    bool invalid_ = true;
};

struct WNDCLASS {
    WNDPROC procedure;
    Bitmap icon;
    Brush background;
};

// The main window: a popup that covers the screen. Showing it activates it.
HWND CreateWindow(const WNDCLASS& windowClass, std::string_view title);
// Destroys the children too. A null or destroyed window is passed over.
void DestroyWindow(HWND window);
bool IsWindow(HWND window);

// Gives a dialog its keyboard interface for the keys that are sent to it, and closes a modal one on WM_CLOSE.
void DefWindowProc(HWND window, const MSG& message);

void ShowWindow(HWND window, ShowCommand command);
void EnableWindow(HWND window, bool enable);
// Paints now what is waiting to be painted.
void UpdateWindow(HWND window);
// The main window for a modal dialog, and null for any other window and for null.
HWND GetWindowOwner(HWND window);

// A null window stands for the screen.
POINT ClientToScreen(HWND window, POINT point);
POINT ScreenToClient(HWND window, POINT point);

// A key that the focused control of a modeless dialog has no use for goes on to the main window, and
// a click beside the controls gives the focus back to it.
void SetFocus(HWND window);
HWND GetFocus();
// The topmost modal dialog, or else the main window.
HWND GetActiveWindow();
