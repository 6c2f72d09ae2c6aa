// The colours and measures of all controls: pale blue on black, with a blue-violet accent.
#pragma once

#include "platform/gui/gdi.h"

constexpr COLORREF THEME_BLACK = RGB(0, 0, 0);
constexpr COLORREF THEME_TEXT = RGB(200, 200, 255);
constexpr COLORREF THEME_TEXT_BRIGHT = RGB(255, 255, 255);
constexpr COLORREF THEME_TEXT_MUTED = RGB(152, 152, 208);
constexpr COLORREF THEME_TEXT_DISABLED = RGB(96, 96, 128);

constexpr COLORREF THEME_ACCENT = RGB(104, 88, 240);
constexpr COLORREF THEME_ACCENT_LIGHT = RGB(168, 156, 255);
constexpr COLORREF THEME_ACCENT_DARK = RGB(64, 52, 168);
constexpr COLORREF THEME_WARNING = RGB(255, 196, 72);

constexpr COLORREF THEME_BORDER = RGB(72, 72, 120);
constexpr COLORREF THEME_BORDER_HOT = RGB(120, 116, 200);
constexpr COLORREF THEME_BORDER_DISABLED = RGB(40, 40, 64);

constexpr COLORREF THEME_FIELD = RGB(8, 8, 24);
constexpr COLORREF THEME_PANEL = RGB(24, 24, 48);
constexpr COLORREF THEME_FACE = RGB(40, 40, 80);
constexpr COLORREF THEME_FACE_HOT = RGB(64, 60, 128);
constexpr COLORREF THEME_SELECTION_UNFOCUSED = RGB(48, 44, 104);

constexpr int THEME_CORNER_RADIUS = 3;
constexpr int THEME_TEXT_MARGIN = 5;  // Between a field's border and its text.
