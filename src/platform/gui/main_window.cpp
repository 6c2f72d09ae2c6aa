/*
 * Creates the main window, passes its messages to the procedure given in the window class, and
 * turns show commands into calls to the host.
 */
#include <utility>

#include "platform/gui/canvas.h"
#include "platform/gui/desktop.h"

namespace {

class MainWindow : public Window {
public:
    MainWindow(const WNDCLASS& windowClass, std::string_view title)
        : Window(nullptr, SCREEN_RECT, title),
          procedure_(windowClass.procedure),
          background_(windowClass.background) {}

    void Receive(const MSG& message) override { procedure_(this, message); }

    void Show(ShowCommand command) override {
        const bool minimise = command == SW_MINIMIZE;
        // The host is called only when the state really changes. Every command other than
        // SW_MINIMIZE counts as a wish to restore.
        if (std::exchange(minimised_, minimise) != minimise) minimise ? Host_Minimise() : Host_Restore();
        if (IsVisible()) return;
        SetVisible(true);
        // Reached only if the window was not visible yet, so a later Show does not activate it
        // again.
        SendMessage(this, {.message = WM_ACTIVATE, .activation = WA_ACTIVE});
    }

private:
    // While no dialog is open the pixels belong to DirectDraw.
    void Paint(const Canvas& canvas) override {
        if (!Children().empty()) canvas.Fill(Bounds(), background_.colour);
    }

    WNDPROC procedure_;
    Brush background_;
    bool minimised_ = false;
};

}  // namespace

HWND CreateWindow(const WNDCLASS& windowClass, std::string_view title) {
    const Bitmap& icon = windowClass.icon;
    Host_SetTitle(std::string(title));
    if (!icon.pixels.empty()) Host_SetIcon(icon.pixels, icon.width, icon.height);
    return Desktop_Add(std::make_unique<MainWindow>(windowClass, title));
}
