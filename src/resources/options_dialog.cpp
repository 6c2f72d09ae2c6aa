/*
 * Lays out the Options page as one constant table, with a record for each control that gives its
 * kind, id, place, text and extra styles. Graphics, emulation and sound settings stand side by
 * side, with the ROM images across the page below them. Nothing here reacts to input or holds a
 * setting: other code has to reach the controls by their ids. Labels and rules share IDC_STATIC,
 * so an id cannot tell them apart.
 */
#include "resources/options_dialog.h"

#include "resources/page_dialog.h"

namespace {

using enum ControlKind;

// The order of the entries counts, since in Win32 a radio group runs from one WS_GROUP to the
// next. Without that flag on "11Khz", depths and rates would form one group, and choosing a rate
// would clear the depth. The height of a drop-down list includes its opened part: 29 + 111 and 45
// + 95 both end at 140, where the ROM heading begins. The ROM list sorts by text, so a row's index
// need not follow the order of adding.
constexpr ControlTemplate CONTROLS[] = {
    {Text, IDC_STATIC, {5, 5, 100, 8}, "Graphic Options :"},
    {GreyFrame, IDC_STATIC, {3, 15, 160, 1}},
    {Text, IDC_STATIC, {5, 29, 55, 13}, "Graphics Card", SS_CENTERIMAGE},
    {DropDownList, IDC_GRAPHICS_CARD, {65, 29, 100, 111}},
    {Text, IDC_STATIC, {5, 45, 55, 13}, "Refresh Rate", SS_CENTERIMAGE},
    {DropDownList, IDC_REFRESH_RATE, {65, 45, 48, 95}},
    {CheckBox, IDC_SCAN_LINES, {65, 60, 51, 10}, "Scan Lines", WS_DISABLED},
    {Text, IDC_STATIC, {5, 80, 55, 10}, "Sync Mode", SS_CENTERIMAGE},
    {RadioButton, IDC_SYNC_NONE, {65, 80, 33, 10}, "None", WS_GROUP},
    {RadioButton, IDC_SYNC_ST_SCREEN, {65, 90, 68, 10}, "ST Screen Freq."},
    {RadioButton, IDC_SYNC_VERTICAL_BLANK, {65, 100, 71, 10}, "PC Vertical Blank"},
    {Text, IDC_STATIC, {5, 115, 55, 14}, "Frame Skip", SS_CENTERIMAGE},
    {Edit, IDC_FRAME_SKIP, {80, 115, 20, 14}, "", ES_READONLY | ES_RIGHT},
    {UpDown, IDC_FRAME_SKIP_ARROWS, {100, 115, 11, 15}},

    {Text, IDC_STATIC, {180, 5, 100, 8}, "Emulation Options :"},
    {GreyFrame, IDC_STATIC, {178, 15, 140, 1}},
    {Text, IDC_STATIC, {180, 20, 55, 14}, "Machine", SS_CENTERIMAGE},
    {RadioButton, IDC_MACHINE_STFM, {240, 22, 35, 10}, "STFM", WS_GROUP},
    {Text, IDC_STATIC, {180, 36, 55, 10}, "RAM Size", SS_CENTERIMAGE},
    {RadioButton, IDC_RAM_512K, {240, 36, 35, 10}, "512K", WS_GROUP},
    {RadioButton, IDC_RAM_1MB, {280, 36, 35, 10}, "1MB"},
    {RadioButton, IDC_RAM_2MB, {240, 47, 35, 10}, "2MB"},
    {RadioButton, IDC_RAM_4MB, {280, 47, 35, 10}, "4MB"},
    {Text, IDC_STATIC, {180, 60, 55, 14}, "Disk Drive", SS_CENTERIMAGE},
    {RadioButton, IDC_DOUBLE_SIDED, {240, 62, 59, 10}, "Double Sided", WS_GROUP},
    {Text, IDC_STATIC, {180, 76, 55, 10}, "Drive Speed", SS_CENTERIMAGE},
    {RadioButton, IDC_SPEED_REAL_TIME, {240, 76, 59, 10}, "Real Time", WS_GROUP},
    {RadioButton, IDC_SPEED_ULTRA_FAST, {240, 87, 59, 10}, "Ultra Fast"},

    {Text, IDC_STATIC, {335, 5, 100, 8}, "Sound Options :"},
    {GreyFrame, IDC_STATIC, {333, 15, 192, 1}},
    {Text, IDC_STATIC, {335, 20, 65, 14}, "Enable Sound", SS_CENTERIMAGE},
    {CheckBox, IDC_SOUND_YM, {405, 22, 43, 10}, "YM2149"},
    {CheckBox, IDC_SOUND_DAC, {405, 32, 80, 10}, "STE DAC Sound"},
    {CheckBox, IDC_SOUND_DISK, {405, 42, 47, 10}, "Disk Dive"},
    {Text, IDC_STATIC, {335, 55, 65, 10}, "Sound Quality", SS_CENTERIMAGE},
    {RadioButton, IDC_SOUND_8_BIT, {405, 55, 38, 10}, "8 Bit", WS_GROUP},
    {RadioButton, IDC_SOUND_16_BIT, {445, 55, 38, 10}, "16 Bit"},
    {RadioButton, IDC_SOUND_11_KHZ, {405, 65, 38, 10}, "11Khz", WS_GROUP},
    {RadioButton, IDC_SOUND_22_KHZ, {445, 65, 38, 10}, "22Khz"},
    {RadioButton, IDC_SOUND_44_KHZ, {485, 68, 40, 10}, "44KHz"},
    {Text, IDC_STATIC, {335, 81, 65, 8}, "Sound Channels"},
    {RadioButton, IDC_SOUND_MONO, {405, 79, 38, 10}, "Mono", WS_GROUP},
    {RadioButton, IDC_SOUND_STEREO, {445, 79, 38, 10}, "Stereo"},

    {Text, IDC_STATIC, {5, 140, 100, 8}, "ROM Images :"},
    {GreyFrame, IDC_STATIC, {3, 150, 524, 1}},
    {PushButton, IDC_ROM_SET_ACTIVE, {380, 155, 45, 14}, "&Set Active"},
    {PushButton, IDC_ROM_ADD, {430, 155, 45, 14}, "&Add"},
    {PushButton, IDC_ROM_DELETE, {480, 155, 45, 14}, "&Delete"},
    {ListView, IDC_ROM_LIST, {5, 170, 520, 151}, "", LVS_SINGLESEL | LVS_SORTASCENDING},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope otherwise lacks.
const DialogTemplate OPTIONS_DIALOG = {PAGE_PLACE, CONTROLS};
