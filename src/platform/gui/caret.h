// The blinking text cursor. Each window may have one, which ends with it; the newest is the one shown.
#pragma once

#include "platform/handles.h"

// The new caret is hidden. Showing and hiding do not nest.
void CreateCaret(HWND window, int width, int height);
void DestroyCaret(HWND window);
void ShowCaret(HWND window);
void HideCaret(HWND window);
void SetCaretPos(HWND window, int x, int y);
POINT GetCaretPos(HWND window);
void SetCaretBlinkTime(int milliseconds);

// For the painter: the caret inverts the pixels under it, so it is taken off before any of them change.
void Caret_Erase();
void Caret_Blink();
