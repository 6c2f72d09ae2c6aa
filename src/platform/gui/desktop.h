// The top-level windows, of which the last is the active one, with their focus, mouse and painting.
// For the window system itself.
#pragma once

#include <memory>

#include "platform/gui/window.h"

HWND Desktop_Add(std::unique_ptr<Window> window);
// Null while there is none.
HWND Desktop_MainWindow();
// Frees the destroyed windows. No procedure may be running.
void Desktop_FreeDestroyed();

// Takes the focus and the mouse from a window that can no longer have them, and from its children.
void Desktop_Withdraw(HWND window);

// The window that gets the mouse messages at this point, if any. The one that got them before is told.
HWND Desktop_PointAt(POINT point);
// Until it is called with null, this window gets all mouse messages.
void Desktop_HoldMouse(HWND window);
HWND Desktop_MouseHolder();

void Desktop_RequestPaint();
void Desktop_Paint();
