/*
 * Draws the bitmaps and icons from geometry when they are asked for. Each picture starts as a
 * Drawing, filled black or left transparent, and is painted in layers: later fills cover earlier
 * ones, so the order of calls decides what shows. The two large disks share their case, label,
 * shutter and arrow shapes, which keeps the outlines alike when one picture takes the other's
 * place. Coordinates are pixels with y downwards.
 */
#include "resources/artwork.h"

#include "resources/drawing.h"
#include "resources/lettering.h"

namespace {

// From dark to light.
constexpr COLORREF BLACK = 0x000000;
constexpr COLORREF NIGHT = 0x101028;
constexpr COLORREF DUSK = 0x20204C;
constexpr COLORREF INDIGO = 0x383488;
constexpr COLORREF SLATE = 0x6060A0;
constexpr COLORREF BLUE = 0x5068FF;
constexpr COLORREF VIOLET = 0x8058F8;
constexpr COLORREF ORCHID = 0xD068F8;
constexpr COLORREF PERIWINKLE = 0x9898FF;
constexpr COLORREF LAVENDER = 0xC8C8FF;
constexpr COLORREF WHITE = 0xFFFFFF;

constexpr COLORREF STEEL = 0x9090B8;
constexpr COLORREF SILVER = 0xE8E8F8;

constexpr int SMALL_ICON_SIZE = 16;

// Both ends lie at x = 0, so a pixel's colour depends on its row alone. Above top and below bottom
// the end colours go on.
Ink Downwards(const Box& box, COLORREF top, COLORREF bottom) {
    return {{0, box.top}, top, {0, box.bottom}, bottom};
}

Ink Rightwards(const Box& box, COLORREF left, COLORREF right) {
    return {{box.left, 0}, left, {box.right, 0}, right};
}

void Shade(Drawing& drawing, const Shape& shape, COLORREF top, COLORREF bottom) {
    drawing.Fill(shape, Downwards(shape.bounds, top, bottom));
}

// A new Drawing is transparent. This box ends on pixel edges, so it covers the border pixels fully
// too and leaves no see-through rim.
Drawing BlackDrawing(int width, int height) {
    Drawing drawing(width, height);
    drawing.Fill(Shape_Box({0, 0, static_cast<float>(width), static_cast<float>(height)}), BLACK);
    return drawing;
}

// A V on a tile, cut by scan lines. It is designed on a grid of 32.
void DrawEmblem(Drawing& drawing, Spot corner, float size) {
    const float unit = size / 32;
    const auto at = [&](float x, float y) { return Spot{corner.x + x * unit, corner.y + y * unit}; };
    const Spot end = at(32, 32);
    const Shape tile = Shape_Box({corner.x, corner.y, end.x, end.y}, 7 * unit);

    drawing.Fill(tile, Ink(corner, BLUE, end, ORCHID));
    // The lines are one unit thick, at 13 to 14, 17 to 18 and 21 to 22. They are cut out of the
    // letter alone, so the tile's blend shows in the gaps.
    std::vector<Shape> scanLines;
    for (const float y : {13.5F, 17.5F, 21.5F}) {
        scanLines.push_back(Shape_Stroke({at(0, y), at(32, y)}, unit));
    }
    const Shape letter = Shape_Stroke({at(7.5, 8.5), at(16, 24.5), at(24.5, 8.5)}, 4.6F * unit);
    drawing.Fill(Shape_Without(letter, Shape_Union(scanLines)), WHITE);
}

// A 3.5-inch disk, label up. The check box of the Disk Menu lies on its right-hand hole.
constexpr int FLOPPY_WIDTH = 200;
constexpr int FLOPPY_HEIGHT = 210;
constexpr Box FLOPPY_LABEL = {26, 10, 174, 122};
constexpr Box FLOPPY_SLIDE = {40, 140, 170, 208};
constexpr Box FLOPPY_SHUTTER = {42, 142, 142, 208};
constexpr Box FLOPPY_WINDOW = {58, 151, 82, 199};
constexpr float FLOPPY_MIDDLE = FLOPPY_WIDTH / 2.0F;

Shape FloppyCase() {
    // A diagonal stroke, 16 wide, bites off the bottom left corner. Its upper edge is about y = x
    // + 190.7, which meets the case's left side near 192 and its bottom, 208, near x = 17.
    const Shape corner = Shape_Stroke({{-20, 182}, {28, 230}}, 16);
    const Shape holes = Shape_Union({Shape_Box({5, 10, 17, 22}, 1), Shape_Box({183, 10, 195, 22}, 1)});
    return Shape_Without(Shape_Box({1, 2, 199, 208}, 7), Shape_Union({corner, holes}));
}

Shape FloppyShutter() {
    return Shape_Without(Shape_Box(FLOPPY_SHUTTER, 4), Shape_Box(FLOPPY_WINDOW, 2));
}

Shape FloppyArrow() {
    return Shape_Union(
        {Shape_Stroke({{185, 176}, {185, 194}}, 2), Shape_Stroke({{180, 189}, {185, 195}, {190, 189}}, 2)});
}

void DrawFloppyLabel(Drawing& drawing) {
    Shade(drawing, Shape_Box(FLOPPY_LABEL, 5), WHITE, LAVENDER);
    const Box stripe = {FLOPPY_LABEL.left, 56, FLOPPY_LABEL.right, 61};
    drawing.Fill(Shape_Box(stripe), Rightwards(stripe, BLUE, ORCHID));
    DrawEmblem(drawing, {42, 18}, 32);
    drawing.Fill(Shape_Text("VEXIL", {121, 42}, {.height = 16, .pen = 3, .gap = 3.5}), INDIGO);
    // A box one pixel high on whole coordinates fills a single row fully and leaves the rows
    // beside it alone.
    for (const float y : {78.0F, 94.0F, 110.0F}) drawing.Fill(Shape_Box({38, y, 162, y + 1}), PERIWINKLE);
}

Drawing FolderBack() {
    Drawing drawing(SMALL_ICON_SIZE, SMALL_ICON_SIZE);
    drawing.Fill(Shape_Union({Shape_Box({1, 2, 7, 8}, 1), Shape_Box({1, 4, 15, 14}, 1)}), VIOLET);
    return drawing;
}

}  // namespace

Bitmap Artwork_Logo() {
    Drawing drawing = BlackDrawing(800, 64);
    DrawEmblem(drawing, {8, 8}, 42);

    const Shape name = Shape_Text("VEXIL", {113, 33}, {.height = 22, .pen = 4, .gap = 5});
    // The glow comes first because it also covers the letters themselves and would tint them. It
    // ends at 33 + 2 + 6 = 41, base line, half a pen and reach, just above the small capitals.
    drawing.Glow(name, INDIGO, 6);
    Shade(drawing, name, WHITE, PERIWINKLE);
    drawing.Fill(Shape_Text("ST EMULATOR", {113, 49.5}, {.height = 7, .pen = 1.2, .gap = 3.4}), PERIWINKLE);

    const Box rule = {0, 58, 800, 60};
    drawing.Glow(Shape_Box(rule), Rightwards(rule, INDIGO, VIOLET), 4);
    drawing.Fill(Shape_Box(rule), Rightwards(rule, BLUE, ORCHID));
    return drawing.Picture();
}

Bitmap Artwork_Button(std::string_view word, int width, int height, Lighting lighting) {
    Drawing drawing = BlackDrawing(width, height);
    const Shape text =
        Shape_Text(word, {static_cast<float>(width) / 2, 19}, {.height = 14, .pen = 2.1, .gap = 1.7});
    const Box letters = {0, 4, 0, 20};
    const bool lit = lighting == Lighting::Lit;
    if (lit) drawing.Glow(text, VIOLET, 4);
    drawing.Fill(text, lit ? Ink(WHITE) : Downwards(letters, PERIWINKLE, VIOLET));
    return drawing.Picture();
}

Bitmap Artwork_Floppy() {
    Drawing drawing = BlackDrawing(FLOPPY_WIDTH, FLOPPY_HEIGHT);
    drawing.Fill(FloppyCase(), INDIGO);
    Shade(drawing, Shape_Rim(FloppyCase(), 1.5), PERIWINKLE, SLATE);
    // A dark glow serves as the label's shadow. The label, painted next, hides its middle.
    drawing.Glow(Shape_Box(FLOPPY_LABEL, 5), NIGHT, 4);
    DrawFloppyLabel(drawing);
    drawing.Fill(Shape_Box(FLOPPY_SLIDE, 4), DUSK);
    drawing.Fill(FloppyShutter(), Rightwards(FLOPPY_SHUTTER, SILVER, STEEL));
    drawing.Fill(Shape_Rim(FloppyShutter(), 1), LAVENDER);
    drawing.Fill(FloppyArrow(), SLATE);
    return drawing.Picture();
}

Bitmap Artwork_NoFloppy() {
    Drawing drawing = BlackDrawing(FLOPPY_WIDTH, FLOPPY_HEIGHT);
    drawing.Fill(FloppyCase(), NIGHT);
    for (const Shape& part : {Shape_Box(FLOPPY_LABEL, 5), FloppyShutter()}) {
        drawing.Fill(part, DUSK);
        drawing.Fill(Shape_Rim(part, 1), INDIGO);
    }
    // The shutter ends on the case's bottom edge, 208, and would hide the rim there if it were
    // painted later.
    drawing.Fill(Shape_Rim(FloppyCase(), 1.5), INDIGO);
    drawing.Fill(FloppyArrow(), INDIGO);
    drawing.Fill(Shape_Text("NO DISK", {FLOPPY_MIDDLE, 75}, {.height = 18, .pen = 3, .gap = 4}), PERIWINKLE);
    return drawing.Picture();
}

Bitmap Artwork_ProgramIcon() {
    Drawing drawing(64, 64);
    DrawEmblem(drawing, {0, 0}, 64);
    return drawing.Picture();
}

Bitmap Artwork_FolderIcon() {
    Drawing drawing = FolderBack();
    Shade(drawing, Shape_Box({1, 6, 15, 14}, 1), LAVENDER, PERIWINKLE);
    return drawing.Picture();
}

Bitmap Artwork_OpenFolderIcon() {
    Drawing drawing = FolderBack();
    // The sheet reaches to 10, one pixel below the top of the front flap at 9, so no gap shows
    // between them.
    drawing.Fill(Shape_Box({3, 5, 13, 10}), WHITE);
    Shade(drawing, Shape_Box({0, 9, 16, 14}, 1), LAVENDER, PERIWINKLE);
    return drawing.Picture();
}

Bitmap Artwork_FloppyIcon() {
    Drawing drawing(SMALL_ICON_SIZE, SMALL_ICON_SIZE);
    drawing.Fill(Shape_Box({1, 1, 15, 15}, 1), BLUE);
    drawing.Fill(Shape_Box({3, 2, 13, 8}), WHITE);
    // The cut-out lets the blue of the case show through as the shutter's window.
    drawing.Fill(Shape_Without(Shape_Box({4, 10, 11, 15}), Shape_Box({5, 11, 7, 14})), LAVENDER);
    return drawing.Picture();
}
