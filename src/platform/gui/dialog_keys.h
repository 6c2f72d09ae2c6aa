// A dialog's keyboard interface: Tab, the arrow keys among buttons, mnemonics, Enter and Escape.
#pragma once

#include "platform/gui/message.h"

// False when the key means nothing to the dialog.
bool DialogKeys_Handle(HWND dialog, const MSG& message);

// Focuses the tab stop after the focused control, or with a step of -1 the one before it.
void DialogKeys_Tab(HWND dialog, int step);
