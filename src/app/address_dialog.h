// The modal dialog in which the debugger's user types an address.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/handles.h"

// The address as typed, neither aligned nor cut to 24 bits. Empty when the user cancels.
std::optional<uint32_t> AddrDlg_Run(HWND owner);
