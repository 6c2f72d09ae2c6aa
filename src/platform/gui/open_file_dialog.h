// The modal dialog that browses drives and directories for files to open.
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"

// The full paths of the existing files that were chosen, in the form C:\DIR\NAME; none when cancelled.
std::vector<std::string> GetOpenFileName(HWND owner);
