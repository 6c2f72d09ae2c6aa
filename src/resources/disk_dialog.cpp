/*
 * Lays out the Disk Menu page as one constant table of controls, which the exported template
 * refers to. The left column holds the directory tree above the image list; the right part holds
 * the two drives above the selected disk and its details. The fields for values start without text
 * and have ids of their own, while the labels beside them share IDC_STATIC and cannot be told
 * apart by id. Picture entries name a drawing function, not a finished bitmap.
 */
#include "resources/disk_dialog.h"

#include "resources/artwork.h"
#include "resources/page_dialog.h"

namespace {

using enum ControlKind;

// Drive B repeats drive A's controls 140 units to the right, except that its heading makes room
// for a check box, so a change of layout on one side has to be made on the other. The protect box
// must move with the picture under it: it starts 377 - 255 = 122 units from the picture's left
// side, and as 133 units stand for 200 pixels, that is about pixel 183, where the disk's
// right-hand hole begins.
constexpr ControlTemplate CONTROLS[] = {
    {Text, IDC_STATIC, {5, 1, 100, 8}, "Directories :"},
    {TreeView, IDC_DISK_TREE, {5, 10, 240, 155}},
    {Text, IDC_STATIC, {5, 175, 100, 8}, "Disk Images :"},
    {ListView, IDC_DISK_LIST, {5, 185, 240, 129}, "", LVS_SINGLESEL | LVS_SORTASCENDING},

    {Text, IDC_STATIC, {255, 1, 55, 8}, "Drive A :"},
    {PushButton, IDC_DRIVE_A_INSERT, {328, 0, 30, 9}, "Insert"},
    {PushButton, IDC_DRIVE_A_EJECT, {360, 0, 30, 9}, "Eject"},
    {Picture, IDC_DRIVE_A_FULL, {255, 10, 133, 129}, "", 0, Artwork_Floppy},
    {Picture, IDC_DRIVE_A_EMPTY, {255, 10, 133, 129}, "", 0, Artwork_NoFloppy},
    {CheckBox, IDC_DRIVE_A_PROTECT, {377, 16, 8, 8}},
    {Text, IDC_STATIC, {260, 146, 27, 8}, "Tracks :", SS_RIGHT},
    {Text, IDC_DRIVE_A_TRACKS, {290, 146, 13, 8}},
    {Text, IDC_STATIC, {305, 146, 30, 8}, "Sectors :", SS_RIGHT},
    {Text, IDC_DRIVE_A_SECTORS, {337, 146, 11, 8}},
    {Text, IDC_STATIC, {350, 146, 24, 8}, "Sides :", SS_RIGHT},
    {Text, IDC_DRIVE_A_SIDES, {375, 146, 11, 8}},
    {Text, IDC_STATIC, {263, 155, 24, 8}, "Image :", SS_RIGHT},
    {Text, IDC_DRIVE_A_NAME, {289, 155, 91, 8}},

    {CheckBox, IDC_DRIVE_B_PRESENT, {395, 0, 11, 8}, "", WS_DISABLED},
    {Text, IDC_STATIC, {409, 0, 55, 8}, "Drive B :"},
    {PushButton, IDC_DRIVE_B_INSERT, {468, 0, 30, 9}, "Insert", WS_DISABLED},
    {PushButton, IDC_DRIVE_B_EJECT, {500, 0, 30, 9}, "Eject", WS_DISABLED},
    {Picture, IDC_DRIVE_B_FULL, {395, 10, 133, 129}, "", WS_HIDDEN, Artwork_Floppy},
    {Picture, IDC_DRIVE_B_EMPTY, {395, 10, 133, 129}, "", 0, Artwork_NoFloppy},
    {CheckBox, IDC_DRIVE_B_PROTECT, {517, 16, 8, 8}, "", WS_DISABLED},
    {Text, IDC_STATIC, {400, 146, 27, 8}, "Tracks :", SS_RIGHT},
    {Text, IDC_DRIVE_B_TRACKS, {430, 146, 13, 8}},
    {Text, IDC_STATIC, {445, 146, 30, 8}, "Sectors :", SS_RIGHT},
    {Text, IDC_DRIVE_B_SECTORS, {477, 146, 11, 8}},
    {Text, IDC_STATIC, {490, 146, 24, 8}, "Sides :", SS_RIGHT},
    {Text, IDC_DRIVE_B_SIDES, {515, 146, 11, 8}},
    {Text, IDC_STATIC, {403, 155, 24, 8}, "Image :", SS_RIGHT},
    {Text, IDC_DRIVE_B_NAME, {429, 155, 91, 8}},

    {Text, IDC_STATIC, {255, 175, 100, 8}, "Selected Disk :"},
    {Picture, IDC_IMAGE_READABLE, {255, 185, 133, 129}, "", WS_HIDDEN, Artwork_Floppy},
    {Picture, IDC_IMAGE_NONE, {255, 183, 133, 129}, "", 0, Artwork_NoFloppy},

    {Text, IDC_STATIC, {400, 175, 100, 8}, "Disk Information :"},
    {GreyFrame, IDC_STATIC, {400, 185, 125, 1}},
    {Text, IDC_STATIC, {395, 190, 55, 8}, "Filename :", SS_RIGHT},
    {Text, IDC_IMAGE_NAME, {455, 190, 65, 8}},
    {Text, IDC_STATIC, {395, 200, 55, 8}, "File Size :", SS_RIGHT},
    {Text, IDC_IMAGE_SIZE, {455, 200, 75, 8}},
    {Text, IDC_STATIC, {395, 210, 55, 8}, "File Format :", SS_RIGHT},
    {Text, IDC_IMAGE_FORMAT, {455, 210, 75, 8}},
    {Text, IDC_STATIC, {395, 220, 55, 8}, "Tracks :", SS_RIGHT},
    {Text, IDC_IMAGE_TRACKS, {455, 220, 75, 8}},
    {Text, IDC_STATIC, {395, 230, 55, 8}, "Sectors :", SS_RIGHT},
    {Text, IDC_IMAGE_SECTORS, {455, 230, 75, 8}},
    {Text, IDC_STATIC, {395, 240, 55, 8}, "Sides :", SS_RIGHT},
    {Text, IDC_IMAGE_SIDES, {455, 240, 75, 8}},
    {Text, IDC_STATIC, {395, 250, 55, 8}, "Capacity :", SS_RIGHT},
    {Text, IDC_IMAGE_CAPACITY, {455, 250, 75, 8}},
    {Text, IDC_STATIC, {395, 260, 55, 8}, "Compression :", SS_RIGHT},
    {Text, IDC_IMAGE_COMPRESSION, {455, 260, 75, 8}},
    {Text, IDC_STATIC, {395, 270, 55, 8}, "Boot Sector :", SS_RIGHT},
    {Text, IDC_IMAGE_BOOT_SECTOR, {455, 270, 75, 8}},
    {GreyFrame, IDC_STATIC, {400, 285, 125, 1}},
};

}  // namespace

// Place and size are those of PAGE_PLACE unchanged; the lowest controls end at 185 + 129 = 314.
const DialogTemplate DISK_DIALOG = {PAGE_PLACE, CONTROLS};
