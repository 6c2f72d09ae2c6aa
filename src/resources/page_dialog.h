// What the templates of the four pages share.
#pragma once

#include "platform/gui/dialog_template.h"

// Below the toolbar.
constexpr DialogUnits PAGE_PLACE = {0, 44, 532, 326};
