/*
 * Draws an item's icon at the left of its row and narrows the row for the label that follows.
 */
#include "platform/gui/controls/image_list.h"

#include "platform/gui/canvas.h"

namespace {

constexpr int ICON_GAP = 4;

}  // namespace

RECT ImageList_DrawInRow(const Canvas& canvas, const ImageList& images, int image, RECT row) {
    // An index past the end, as with an empty list, leaves no gap.
    if (image >= std::ssize(images)) return row;
    const RECT icon = SquareInRow(row, IMAGE_LIST_ICON_SIZE);
    canvas.Picture({icon.left, icon.top}, images[image]);
    row.left = icon.right + ICON_GAP;
    return row;
}
