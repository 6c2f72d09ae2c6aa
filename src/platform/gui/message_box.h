// The modal box that tells or asks the user something. It works before there is a main window too.
#pragma once

#include <string_view>

#include "platform/gui/dialog_template.h"

enum MessageBoxStyle : uint32_t {
    MB_OK = 0,
    MB_YESNO = 1 << 0,
    MB_ICONWARNING = 1 << 1,
    MB_ICONQUESTION = 1 << 2,
};

// Returns IDOK, IDYES or IDNO; Escape gives IDOK or IDNO. The owner may be null.
int MessageBox(HWND owner, std::string_view text, std::string_view title, uint32_t style = MB_OK);
