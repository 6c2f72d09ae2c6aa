// Screenshots: the last frame is captured when the emulation stops, and can then be saved as GIF or TGA.
#pragma once

#include <string>

#include "capture/shot_picture.h"
#include "platform/direct_draw.h"

// Takes every second pixel of every second row. A surface that cannot be locked leaves the last capture.
void Shot_Capture(IDirectDrawSurface& surface);

// In the display's pixel format.
const ShotImage& Shot_GetCapture();

// Black is always counted.
int Shot_GetColorCount();

// Saves the capture under the first free name, which it gives in either case. A picture of more than 256
// colours becomes a TGA whatever is asked for. False when the file could not be written whole: then there is
// none.
bool Shot_Save(std::string& nameOut, bool gif);
