// The Debug page: it shows the debugger's views, and turns keys and clicks into the debugger's actions.
#pragma once

#include "platform/gui/message.h"

void DbgPage_Proc(HWND page, const MSG& message);
