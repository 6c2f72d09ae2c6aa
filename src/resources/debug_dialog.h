// The Debug page (dialog 135).
#pragma once

#include "platform/gui/dialog_template.h"

// These six only mark where the debugger paints.
constexpr int IDC_DBG_MEMORY = 1125;
constexpr int IDC_DBG_DISASSEMBLY = 1127;
constexpr int IDC_DBG_REGISTERS = 1128;
constexpr int IDC_DBG_DISASSEMBLY_TITLE = 1129;
constexpr int IDC_DBG_MEMORY_TITLE = 1130;
constexpr int IDC_DBG_REGISTERS_TITLE = 1131;

constexpr int IDC_DBG_BREAKPOINTS = 1132;

extern const DialogTemplate DEBUG_DIALOG;
