// Dialogs built from templates, their keyboard interface, and access to their controls by id.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/dialog_template.h"
#include "platform/gui/window.h"

using DLGPROC = std::function<void(HWND dialog, const MSG& message)>;

// A modeless child of `parent`, hidden until it is shown. It leaves the focus where it is.
HWND CreateDialog(const DialogTemplate& layout, HWND parent, DLGPROC procedure);

// Runs a modal dialog over the main window and returns what EndDialog was given. Enter sends the default
// button's command and Escape IDCANCEL. WM_QUIT ends it with 0 and stays in the queue.
int DialogBox(const DialogTemplate& layout, HWND owner, DLGPROC procedure);
void EndDialog(HWND dialog, int result);

// Delivers the message if it is for the dialog or one of its controls, or is one of its mnemonics.
bool IsDialogMessage(HWND dialog, const MSG& message);

// The background of every dialog from now on.
void SetDialogClassBackground(Brush brush);

// Null when there is no such control.
HWND GetDlgItem(HWND dialog, int id);

// The control must exist and be of that class.
template <typename ControlClass>
ControlClass& GetDlgItem(HWND dialog, int id) {
    return dynamic_cast<ControlClass&>(*GetDlgItem(dialog, id));
}

void SetDlgItemText(HWND dialog, int id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int id);

// Checking a radio button clears the others of its group. An id that is no such button is passed over.
void CheckDlgButton(HWND dialog, int id, bool checked);
bool IsDlgButtonChecked(HWND dialog, int id);
