/*
 * Tabulates the Debug page: three hidden, disabled title frames, each just above the picture it
 * goes with, and a list of breakpoints.
 */
#include "resources/debug_dialog.h"

#include "resources/page_dialog.h"

namespace {

using enum ControlKind;

constexpr ControlTemplate CONTROLS[] = {
    {BlackFrame, IDC_DBG_REGISTERS_TITLE, {0, 10, 85, 10}, "", WS_HIDDEN | WS_DISABLED},
    {Picture, IDC_DBG_REGISTERS, {5, 20, 270, 110}, "", SS_NOTIFY},

    {Text, IDC_STATIC, {295, 10, 50, 8}, "  Breakpoints :  "},
    {ListBox, IDC_DBG_BREAKPOINTS, {300, 20, 50, 110}, "", LBS_DISABLENOSCROLL},

    {BlackFrame, IDC_DBG_DISASSEMBLY_TITLE, {0, 145, 85, 10}, "", WS_HIDDEN | WS_DISABLED},
    {Picture, IDC_DBG_DISASSEMBLY, {5, 155, 285, 160}, "", SS_NOTIFY},

    {BlackFrame, IDC_DBG_MEMORY_TITLE, {295, 145, 85, 10}, "", WS_HIDDEN | WS_DISABLED},
    {Picture, IDC_DBG_MEMORY, {300, 155, 225, 160}, "", SS_NOTIFY},
};

}  // namespace

// The height is the page's own and leaves 12 units below the lower pictures, which end at 155 +
// 160 = 315.
const DialogTemplate DEBUG_DIALOG = {{PAGE_PLACE.x, PAGE_PLACE.y, PAGE_PLACE.width, 327}, CONTROLS};
