/*
 * Lights the toolbar's buttons and carries out clicks. Mouse messages arrive inside
 * WM_DLGMSG_RELAY: a move runs HitTest, which stores the button in g_ToolbarHot, and a button
 * release runs OnClick, which acts on that stored value and not on the point.
 */
#include "app/toolbar.h"

#include <array>

#include "app/main_window.h"
#include "machine/rom_list.h"
#include "machine/rom_loader.h"
#include "machine/run_state.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/rect.h"
#include "resources/toolbar_dialog.h"

namespace {

constexpr int BUTTON_COUNT = 6;

// Both arrays are indexed by button number, so their order must agree with each other, with the
// page numbers and with TOOLBAR_RUN and TOOLBAR_QUIT.
constexpr std::array<int, BUTTON_COUNT> g_ToolbarButtonIds = {IDC_TOOLBAR_DEBUG,   IDC_TOOLBAR_DISK_MENU,
                                                              IDC_TOOLBAR_OPTIONS, IDC_TOOLBAR_RECORD,
                                                              IDC_TOOLBAR_RUN,     IDC_TOOLBAR_QUIT};
constexpr std::array<int, BUTTON_COUNT> g_ToolbarLitIds = {IDC_TOOLBAR_DEBUG_LIT,   IDC_TOOLBAR_DISK_MENU_LIT,
                                                           IDC_TOOLBAR_OPTIONS_LIT, IDC_TOOLBAR_RECORD_LIT,
                                                           IDC_TOOLBAR_RUN_LIT,     IDC_TOOLBAR_QUIT_LIT};

// Each button is a pair of controls, lit and plain, with just one of them visible. TOOLBAR_NONE is
// -1 and so matches no button.
void LightButtons(HWND toolbar) {
    for (int button = 0; button < BUTTON_COUNT; button++) {
        const bool lit = button == g_PageShown || button == g_ToolbarHot;
        GetDlgItem(toolbar, g_ToolbarLitIds[button])->SetVisible(lit);
        GetDlgItem(toolbar, g_ToolbarButtonIds[button])->SetVisible(!lit);
    }
}

// The buttons take no mouse messages, and the logo's origin is the toolbar's: so is the point's.
void HitTest(HWND toolbar, POINT point) {
    const POINT onScreen = ClientToScreen(toolbar, point);
    g_ToolbarHot = TOOLBAR_NONE;
    for (int button = 0; button < BUTTON_COUNT; button++) {
        // The plain control's bounds are used even while its lit twin is shown in its place.
        if (PtInRect(GetDlgItem(toolbar, g_ToolbarButtonIds[button])->Bounds(), onScreen)) {
            g_ToolbarHot = button;
        }
    }
    LightButtons(toolbar);
}

// Null when the machine can run.
const char* ReasonNotToRun() {
    if (RomList_FirstActive(false) == ROM_NONE) {
        return "Unable to run, no TOS ROM selected!\nPlease select a TOS ROM in the options.";
    }
    if (!Rom_IsTosLoaded()) {
        return "Unable to run, the TOS ROM could not be loaded!\nPlease select a TOS ROM in the options.";
    }
    return nullptr;
}

void Run(HWND toolbar) {
    if (const char* reason = ReasonNotToRun()) {
        MessageBox(toolbar, reason, "Can't run...", MB_ICONWARNING);
        return;
    }
    // The global outlives the dialog, and WM_INITDIALOG lights the buttons from it, so Run would
    // otherwise be lit when the toolbar is next built.
    g_ToolbarHot = TOOLBAR_NONE;
    Gui_ShowPage(PAGE_NONE);
    Machine_SetRunState(EMU_STATE_RUN);
}

void Quit(HWND toolbar) {
    const int answer =
        MessageBox(toolbar, "Do you really want to quit Vexil?", "Quit...", MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) PostMessage(g_hMainWnd, {.message = WM_QUIT});
    // The mouse has gone to the box, so no button is under it.
    g_ToolbarHot = TOOLBAR_NONE;
    LightButtons(toolbar);
}

// Run and Quit skip the HitTest at the end: it would take the click's old point and light again a
// button they have cleared. After a page button it is needed, as the page shown may have changed.
void OnClick(HWND toolbar, POINT point) {
    switch (g_ToolbarHot) {
        case TOOLBAR_RUN: Run(toolbar); return;
        case TOOLBAR_QUIT: Quit(toolbar); return;
        case TOOLBAR_NONE: break;
        default: g_CurrentPage = g_ToolbarHot; Gui_ShowPage(g_CurrentPage);
    }
    HitTest(toolbar, point);
}

}  // namespace

void Toolbar_Proc(HWND toolbar, const MSG& message) {
    if (message.message == WM_INITDIALOG) LightButtons(toolbar);
    if (message.message == WM_DLGMSG_RELAY) {
        const MSG& mouse = *message.relayed;
        if (mouse.message == WM_MOUSEMOVE) HitTest(toolbar, mouse.point);
        if (mouse.message == WM_LBUTTONUP) OnClick(toolbar, mouse.point);
    }
    DefWindowProc(toolbar, message);
}
