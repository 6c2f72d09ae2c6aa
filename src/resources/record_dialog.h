// The Record page (dialog 143).
#pragma once

#include "platform/gui/dialog_template.h"

constexpr int IDC_SHOT_SAVE = 1165;
// The Options page uses 1166 too, for IDC_SCAN_LINES. An id is unique only within its dialog, so a
// control must be looked up from the dialog that holds it.
constexpr int IDC_SHOT_TGA = 1166;
constexpr int IDC_SHOT_GIF = 1167;
constexpr int IDC_SHOT_PREVIEW = 1169;
constexpr int IDC_SHOT_FRAME = 1178;
constexpr int IDC_SHOT_STATUS = 1180;

constexpr int IDC_MOVIE_RECORD = 1168;
constexpr int IDC_MOVIE_SOUND = 1170;
constexpr int IDC_MOVIE_STATUS = 1181;

constexpr int IDC_MUSIC_RECORD = 1171;
constexpr int IDC_MUSIC_WAV = 1173;
constexpr int IDC_MUSIC_YM = 1174;
constexpr int IDC_MUSIC_STATUS = 1182;
constexpr int IDC_WAIT_YM_WRITE = 1183;
constexpr int IDC_SOUND_SCOPE = 1184;

extern const DialogTemplate RECORD_DIALOG;
