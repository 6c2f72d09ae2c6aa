// The toolbar: four buttons that open the pages, then Run and Quit.
#pragma once

#include "platform/gui/message.h"

// A page's button has the page's number.
constexpr int TOOLBAR_NONE = -1;
constexpr int TOOLBAR_RUN = 4;
constexpr int TOOLBAR_QUIT = 5;

// The button that was under the mouse when it last moved over the toolbar.
inline int g_ToolbarHot = TOOLBAR_NONE;

void Toolbar_Proc(HWND toolbar, const MSG& message);
