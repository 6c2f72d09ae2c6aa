// The Disk Menu page: browses for disk images, says what they are, and puts one into drive A.
#pragma once

#include "platform/gui/message.h"

void DiskPage_Proc(HWND page, const MSG& message);
