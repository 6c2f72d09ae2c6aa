// The main window, its message pump, and the switcher of the toolbar and the page that lie on it.
#pragma once

#include "platform/gui/window.h"

// The pump's copy, in `relayed`, of a message that the toolbar or the page has just consumed.
constexpr uint32_t WM_DLGMSG_RELAY = 0xDEAD;

constexpr int PAGE_NONE = -1;
constexpr int PAGE_DEBUG = 0;
constexpr int PAGE_DISK_MENU = 1;
constexpr int PAGE_OPTIONS = 2;
constexpr int PAGE_RECORD = 3;

inline HWND g_hMainWnd = nullptr;
// Both are null while the GUI is closed.
inline HWND g_hToolbar = nullptr;
inline HWND g_hPage = nullptr;

inline bool g_AppActive = false;

inline int g_PageShown = PAGE_NONE;
// The page chosen last, with which the GUI opens.
inline int g_CurrentPage = PAGE_DISK_MENU;

void MainWnd_Create();
void MainWnd_Destroy();

// Delivers the messages that are waiting. True when one of them was WM_QUIT.
bool Gui_PumpMessages();

// Builds the page anew unless it is shown already. PAGE_NONE closes the GUI.
void Gui_ShowPage(int page);
