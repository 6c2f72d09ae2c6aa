/*
 * Lays out the Record page as one constant table: a framed preview on the left, the screenshot,
 * movie and sound controls on the right, and the recording status at the bottom. The status texts
 * start empty and have ids of their own, so that they can be filled at run time.
 */
#include "resources/record_dialog.h"

#include "resources/page_dialog.h"

namespace {

using enum ControlKind;

// Four grey frames, each one unit thick, form the box round the preview, so a change of its size
// touches all four. Windows does not paint an owner-draw button, caption included, but sends its
// parent WM_DRAWITEM.
constexpr ControlTemplate CONTROLS[] = {
    {Text, IDC_SHOT_STATUS, {5, 5, 285, 10}},
    {GreyFrame, IDC_STATIC, {6, 15, 284, 1}},
    {GreyFrame, IDC_STATIC, {5, 219, 286, 1}},
    {GreyFrame, IDC_STATIC, {5, 15, 1, 205}},
    {GreyFrame, IDC_STATIC, {290, 15, 1, 205}},
    {BlackFrame, IDC_SHOT_FRAME, {10, 20, 275, 195}},
    {OwnerDrawButton, IDC_SHOT_PREVIEW, {20, 35, 155, 15}, "Hack to have WM_DRAWITEM :-)"},

    {Text, IDC_STATIC, {300, 5, 105, 8}, "Screen Shot :"},
    {GreyFrame, IDC_STATIC, {300, 15, 105, 1}},
    {Text, IDC_STATIC, {300, 20, 58, 8}, "Picture Format :"},
    {RadioButton, IDC_SHOT_TGA, {360, 20, 45, 10}, "TGA", WS_GROUP},
    {RadioButton, IDC_SHOT_GIF, {360, 31, 45, 10}, "GIF"},
    {PushButton, IDC_SHOT_SAVE, {300, 45, 105, 15}, "Save Screenshot"},

    {Text, IDC_STATIC, {300, 75, 105, 8}, "Movie Recorder :"},
    {GreyFrame, IDC_STATIC, {300, 85, 105, 1}},
    {CheckBox, IDC_MOVIE_SOUND, {345, 90, 60, 10}, "Include sound", WS_DISABLED},
    {PushButton, IDC_MOVIE_RECORD, {300, 105, 105, 15}, "Start Recording", WS_DISABLED},

    {Text, IDC_STATIC, {300, 135, 105, 8}, "Sound Recorder"},
    {GreyFrame, IDC_STATIC, {300, 145, 105, 1}},
    {Text, IDC_STATIC, {300, 150, 58, 8}, "Sound Format"},
    {RadioButton, IDC_MUSIC_WAV, {360, 150, 45, 10}, "WAV", WS_GROUP},
    {RadioButton, IDC_MUSIC_YM, {360, 160, 45, 10}, "YM"},
    {PushButton, IDC_MUSIC_RECORD, {300, 175, 105, 15}, "Start Recording"},
    {CheckBox, IDC_WAIT_YM_WRITE, {310, 220, 90, 10}, "Wait YM write"},
    {CheckBox, IDC_SOUND_SCOPE, {310, 230, 90, 10}, "Sound visual debug"},

    {GroupBox, IDC_STATIC, {10, 236, 280, 45}, "Recording status"},
    {Text, IDC_MOVIE_STATUS, {25, 250, 255, 10}},
    {Text, IDC_MUSIC_STATUS, {25, 265, 255, 10}},
};

}  // namespace

const DialogTemplate RECORD_DIALOG = {PAGE_PLACE, CONTROLS};
