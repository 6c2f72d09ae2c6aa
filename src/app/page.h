// What the four pages share. A page is built anew each time it opens and keeps nothing in its dialog.
#pragma once

#include "platform/gui/dialog.h"

// Every page's procedure ends with this. It gives the page its look, light text on black, and then does what
// DefWindowProc does.
void Page_DefaultProc(HWND page, const MSG& message);
