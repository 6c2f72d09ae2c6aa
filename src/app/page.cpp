/*
 * Sets the background and the static controls' text look first, then hands each message on to
 * DefWindowProc.
 */
#include "app/page.h"

#include "debugger/views.h"

void Page_DefaultProc(HWND page, const MSG& message) {
    if (message.message == WM_INITDIALOG) SetDialogClassBackground(BLACK_BRUSH);
    if (message.message == WM_CTLCOLORSTATIC) {
        SetBkMode(*message.dc, TRANSPARENT);
        SetTextColor(*message.dc, COLOR_DBG_TEXT);
    }
    DefWindowProc(page, message);
}
