// The icons of a tree view or a list view, whose items name them by index.
#pragma once

#include <vector>

#include "platform/gui/gdi.h"

using ImageList = std::vector<Bitmap>;

constexpr int IMAGE_LIST_ICON_SIZE = 16;

class Canvas;

// Draws the icon, if the list has it, at the left of the row. Returns what is left of the row.
RECT ImageList_DrawInRow(const Canvas& canvas, const ImageList& images, int image, RECT row);
