// The "Set Memory Address" dialog (dialog 142).
#pragma once

#include "platform/gui/dialog_template.h"

constexpr int IDC_ADDRESS = 1128;

extern const DialogTemplate ADDRESS_DIALOG;
