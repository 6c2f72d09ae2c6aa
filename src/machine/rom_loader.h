// Loading TOS and cartridge images into the memory block. No loader resets the machine.
#pragma once

#include <string>

#include "machine/bus/image_file.h"

// For a new memory block, which holds no image yet.
void Rom_Init();

// Loads the image, maps it at the base address that its header names, and copies its reset vectors.
LoadResult Rom_LoadTos(const std::string& path);

// What the file does not cover of the cartridge area reads 0xFF.
LoadResult Rom_LoadCartridge(const std::string& path);

// At start-up: loads the list's active TOS image and active cartridge, where there is one.
void Rom_LoadActiveImages();

// Whether there is a TOS to run.
bool Rom_IsTosLoaded();
