// The frame renderer: follows the beam through a finished frame, turning bit planes into host pixels and
// applying each video event at the cycle at which it was recorded.
#pragma once

#include <array>
#include <cstdint>

#include "video/video_events.h"

// The palette and the resolution as the replay has left them. They carry over into the next frame.
inline std::array<uint16_t, PALETTE_ENTRIES> g_PaletteCopy{};
inline uint8_t g_RenderResolution = RESOLUTION_LOW;

// Draws frame line 13 + k on pixels 16-783 of row 2k, for k up to 299, and touches no other pixel. The pitch
// is in bytes. A frame that starts in high resolution is replayed but not drawn.
void Video_RenderFrame(uint16_t* surface, int pitch);

// Replays the frame's events without drawing.
void Video_SkipFrame();
