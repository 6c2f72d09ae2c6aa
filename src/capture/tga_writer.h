// Screenshots as TGA files. Each writer returns the whole file.
#pragma once

#include <cstdint>
#include <vector>

#include "capture/shot_picture.h"

// Run-length packets of indices into the first count entries of g_ShotPalette.
std::vector<uint8_t> Tga_WriteColorMapped(const ShotImage& pixels, int count);

// Uncompressed, five bits to a channel.
std::vector<uint8_t> Tga_WriteTrueColor16(const ShotImage& pixels);
