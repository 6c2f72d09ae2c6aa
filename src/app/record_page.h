// The Record page: the preview of the last frame, screenshots, and the music recorder's button.
#pragma once

#include "platform/gui/message.h"

// The page's choices. They are no settings: each run of the program starts with these.
inline bool g_ShotFormatGif = true;   // Otherwise TGA.
inline bool g_SoundRecordWav = true;  // Otherwise YM.
inline bool g_WaitYmWrite = true;     // Only its check box shows it: a YM recording always waits.

void RecordPage_Proc(HWND page, const MSG& message);
