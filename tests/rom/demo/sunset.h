// The demo disk's picture: a sunset behind mountains, and Vexil's name.
#pragma once

#include <cstdint>
#include <vector>

// A low-resolution .PI1 file: the resolution word, 16 palette words and the screen's 32000 bytes.
// Colour 0 is left to the rasters, and colours 13-15 are not used.
std::vector<uint8_t> Sunset_MakeFile();
