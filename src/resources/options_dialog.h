// The Options page (dialog 134). The buttons of a radio group that stands for a setting have consecutive ids,
// in the order of the setting's values.
#pragma once

#include "platform/gui/dialog_template.h"

constexpr int IDC_GRAPHICS_CARD = 1155;
constexpr int IDC_REFRESH_RATE = 1156;
constexpr int IDC_SYNC_NONE = 1158;
constexpr int IDC_SYNC_ST_SCREEN = 1159;
constexpr int IDC_SYNC_VERTICAL_BLANK = 1160;
constexpr int IDC_FRAME_SKIP = 1161;
constexpr int IDC_FRAME_SKIP_ARROWS = 1164;
constexpr int IDC_SCAN_LINES = 1166;

constexpr int IDC_RAM_512K = 1145;
constexpr int IDC_RAM_1MB = 1146;
constexpr int IDC_RAM_2MB = 1147;
constexpr int IDC_RAM_4MB = 1148;
constexpr int IDC_MACHINE_STFM = 1149;
constexpr int IDC_DOUBLE_SIDED = 1152;
constexpr int IDC_SPEED_REAL_TIME = 1153;
constexpr int IDC_SPEED_ULTRA_FAST = 1154;

constexpr int IDC_SOUND_8_BIT = 1134;
constexpr int IDC_SOUND_16_BIT = 1135;
constexpr int IDC_SOUND_MONO = 1136;
constexpr int IDC_SOUND_STEREO = 1137;
constexpr int IDC_SOUND_11_KHZ = 1138;
constexpr int IDC_SOUND_22_KHZ = 1139;
constexpr int IDC_SOUND_44_KHZ = 1140;
constexpr int IDC_SOUND_YM = 1142;
constexpr int IDC_SOUND_DISK = 1143;
constexpr int IDC_SOUND_DAC = 1144;

constexpr int IDC_ROM_LIST = 1042;
constexpr int IDC_ROM_DELETE = 1052;
constexpr int IDC_ROM_ADD = 1053;
constexpr int IDC_ROM_SET_ACTIVE = 1054;

extern const DialogTemplate OPTIONS_DIALOG;
