// The STE's DMA sound and its microwire volume control, at 0xFF8900. Only playback from the start address is
// modelled: the end address, the counter and the loop bit are stored and have no effect.
#pragma once

#include <cstdint>
#include <span>

#include "machine/bus/io_page.h"

extern const IoPage g_SteSndPage;

// Adds one frame's worth of the samples at the start address, stretched over mix.
void SteDac_Mix(std::span<int32_t> mix);
