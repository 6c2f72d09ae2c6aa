// The mouse pointer: its shape, its place on the screen, and its capture by the running machine.
#pragma once

#include "platform/handles.h"

enum class Cursor { None, Arrow };

void SetCursor(Cursor cursor);
void SetCursorPos(int x, int y);

// Takes the mouse away from the desktop, whenever the program has the focus: it moves without bounds and
// only DirectInput sees it move. This is not for a control that follows a drag.
void SetCapture(HWND window);
void ReleaseCapture();
