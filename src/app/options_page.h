// The Options page: the settings, each in effect at once, and the list of TOS and cartridge images.
#pragma once

#include "platform/gui/message.h"

void OptionsPage_Proc(HWND page, const MSG& message);
