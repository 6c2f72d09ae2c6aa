// The program's bitmaps and icons.
#pragma once

#include <string_view>

#include "platform/gui/gdi.h"

enum class Lighting { Normal, Lit };

// The strip behind the toolbar. It is black where the buttons lie.
Bitmap Artwork_Logo();
Bitmap Artwork_Button(std::string_view word, int width, int height, Lighting lighting);

Bitmap Artwork_Floppy();
Bitmap Artwork_NoFloppy();

Bitmap Artwork_ProgramIcon();
Bitmap Artwork_FolderIcon();
Bitmap Artwork_OpenFolderIcon();
Bitmap Artwork_FloppyIcon();
