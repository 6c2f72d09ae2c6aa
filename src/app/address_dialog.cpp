/*
 * Runs the address prompt as one modal call: the procedure parses the text while the dialog's
 * controls still exist and leaves the number in a file variable, which the caller reads after the
 * dialog has ended.
 */
#include "app/address_dialog.h"

#include "app/main_window.h"
#include "debugger/address.h"
#include "platform/gui/dialog.h"
#include "resources/address_dialog.h"

namespace {

uint32_t g_AddrDlgValue = 0;

void AddrDlg_Proc(HWND dialog, const MSG& message) {
    if (message.message == WM_INITDIALOG) SetFocus(GetDlgItem(dialog, IDC_ADDRESS));
    if (message.message != WM_COMMAND) return;

    // The Debug page gets its keys from the main window.
    SetFocus(g_hMainWnd);
    g_AddrDlgValue = Dbg_ParseAddress(GetDlgItemText(dialog, IDC_ADDRESS));
    // The control's id becomes the result of DialogBox, so a command other than IDOK counts as a
    // cancel.
    EndDialog(dialog, message.controlId);
}

}  // namespace

std::optional<uint32_t> AddrDlg_Run(HWND owner) {
    if (DialogBox(ADDRESS_DIALOG, owner, AddrDlg_Proc) != IDOK) return std::nullopt;
    return g_AddrDlgValue;
}
