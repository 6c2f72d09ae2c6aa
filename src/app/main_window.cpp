/*
 * Runs the main window and the two dialogs that lie on it, the toolbar and one page at a time. The
 * pump offers a message to the toolbar and then to the page, and what neither takes is dispatched.
 * Keys that arrive at the main window are passed on to the page. Gui_ShowPage is the switch that
 * opens, replaces and closes the dialogs, and it compares with g_PageShown to leave a page alone
 * that is already up.
 */
#include "app/main_window.h"

#include <array>
#include <utility>

#include "app/debug_page.h"
#include "app/disk_page.h"
#include "app/options_page.h"
#include "app/record_page.h"
#include "app/toolbar.h"
#include "audio/sound_output.h"
#include "machine/input.h"
#include "machine/run_state.h"
#include "platform/cursor.h"
#include "platform/gui/dialog.h"
#include "resources/artwork.h"
#include "resources/debug_dialog.h"
#include "resources/disk_dialog.h"
#include "resources/options_dialog.h"
#include "resources/record_dialog.h"
#include "resources/toolbar_dialog.h"
#include "video/display.h"

namespace {

// Both by page number.
constexpr std::array g_PageDialogIds = {&DEBUG_DIALOG, &DISK_DIALOG, &OPTIONS_DIALOG, &RECORD_DIALOG};
// A new page needs its entry at the same index in both arrays: PAGE_DISK_MENU is 1 and picks
// DISK_DIALOG and DiskPage_Proc.
constexpr std::array g_PageDialogProcs = {DbgPage_Proc, DiskPage_Proc, OptionsPage_Proc, RecordPage_Proc};

void OnActivate(HWND window, const MSG& message) {
    if (message.activation == WA_ACTIVE) {
        ShowWindow(window, SW_SHOWMAXIMIZED);
        g_AppActive = true;
        if (g_EmuState == EMU_STATE_RUN || g_EmuState == EMU_STATE_DEBUG_RUN) SetCursor(Cursor::None);
    } else if (GetWindowOwner(message.other) != window) {
        ShowWindow(window, SW_MINIMIZE);
        g_AppActive = false;
        Sound_ClearBuffer();  // It loops, and no more frames will come to refill it.
    }
}

void MainWnd_Proc(HWND window, const MSG& message) {
    switch (message.message) {
        case WM_ACTIVATE: OnActivate(window, message); break;
        // The default handling would destroy the window at once. The posted message makes the pump
        // report the end instead, and the windows stay valid until MainWnd_Destroy.
        case WM_CLOSE: PostMessage(window, {.message = WM_QUIT}); return;
        case WM_KEYDOWN:
        case WM_KEYUP: SendMessage(g_hPage, message); return;
        case WM_SYSKEYDOWN: return;  // Alt and F10 are keys of the ST.
    }
    DefWindowProc(window, message);
}

bool OfferToDialog(HWND dialog, const MSG& message) {
    if (!dialog || !IsDialogMessage(dialog, message)) return false;
    // Sent after the dialog has consumed the message, so that a page can follow the mouse over its
    // controls. The pointer leads to the pump's own variable and is good for the length of this
    // call alone.
    SendMessage(dialog, {.message = WM_DLGMSG_RELAY, .relayed = &message});
    return true;
}

HWND OpenDialog(const DialogTemplate& layout, WNDPROC procedure) {
    const HWND dialog = CreateDialog(layout, g_hMainWnd, procedure);
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    return dialog;
}

void Close(HWND& window) {
    // The handle is cleared before the destruction starts, so code that runs during it already
    // finds null.
    DestroyWindow(std::exchange(window, nullptr));
}

void OpenPage(int page) {
    Display_PresentForGui();
    g_hMainWnd->Invalidate();  // That may have wiped out the toolbar.
    // The toolbar stays through a change of page, and just the page is built anew.
    if (!g_hToolbar) g_hToolbar = OpenDialog(TOOLBAR_DIALOG, Toolbar_Proc);
    Close(g_hPage);
    g_hPage = OpenDialog(*g_PageDialogIds[page], g_PageDialogProcs[page]);
}

void CloseGui() {
    Input_SnapshotKeyboard();  // So that the keys held now do not reach the ST as new presses.
    Close(g_hToolbar);
    Close(g_hPage);
    SetCursor(Cursor::None);
}

}  // namespace

void MainWnd_Create() {
    g_hMainWnd = CreateWindow({MainWnd_Proc, Artwork_ProgramIcon(), BLACK_BRUSH}, "Vexil");
    ShowWindow(g_hMainWnd, SW_SHOWMAXIMIZED);
    UpdateWindow(g_hMainWnd);
}

void MainWnd_Destroy() {
    // The main window goes last, because the dialogs were created on it.
    g_PageShown = PAGE_NONE;
    Close(g_hToolbar);
    Close(g_hPage);
    Close(g_hMainWnd);
}

bool Gui_PumpMessages() {
    MSG message;
    while (PeekMessage(message)) {
        if (OfferToDialog(g_hToolbar, message) || OfferToDialog(g_hPage, message)) continue;
        DispatchMessage(message);
        if (message.message == WM_QUIT) return true;
    }
    return false;
}

void Gui_ShowPage(int page) {
    if (page == g_PageShown) return;
    // Set before the work, so that a request for the same page made while the dialogs are being
    // built would return at once.
    g_PageShown = page;
    if (page == PAGE_NONE) {
        CloseGui();
    } else {
        OpenPage(page);
    }
}
