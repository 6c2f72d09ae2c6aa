// The toolbar (dialog 125): the logo strip and six buttons, each a normal and a lit picture at one place.
#pragma once

#include "platform/gui/dialog_template.h"

constexpr int IDC_TOOLBAR_DISK_MENU_LIT = 1030;
constexpr int IDC_TOOLBAR_DISK_MENU = 1031;
constexpr int IDC_TOOLBAR_OPTIONS_LIT = 1032;
constexpr int IDC_TOOLBAR_OPTIONS = 1033;
constexpr int IDC_TOOLBAR_RUN_LIT = 1034;
constexpr int IDC_TOOLBAR_RUN = 1035;
constexpr int IDC_TOOLBAR_QUIT = 1036;
constexpr int IDC_TOOLBAR_QUIT_LIT = 1037;
constexpr int IDC_TOOLBAR_DEBUG = 1038;
constexpr int IDC_TOOLBAR_DEBUG_LIT = 1039;
constexpr int IDC_TOOLBAR_RECORD = 1041;
constexpr int IDC_TOOLBAR_RECORD_LIT = 1042;

extern const DialogTemplate TOOLBAR_DIALOG;
