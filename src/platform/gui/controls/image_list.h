// The icons of a tree view or a list view, whose items name them by index.
#pragma once

#include <vector>

#include "platform/gui/gdi.h"

using ImageList = std::vector<Bitmap>;

constexpr int IMAGE_LIST_ICON_SIZE = 16;
