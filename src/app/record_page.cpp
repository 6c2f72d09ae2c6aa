/*
 * Shows the captured frame, saves it as a GIF or TGA, and starts and stops music recordings.
 * RecordPage_Proc receives the messages: opening fills the controls from the globals, a draw
 * request copies the preview, and a command changes a choice or acts. A non-null g_MusicRecorder
 * stands for a recording in the labels too, so it is set or reset before they are updated.
 */
#include "app/record_page.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/page.h"
#include "audio/sound_scope.h"
#include "audio/ym2149.h"
#include "capture/file_names.h"
#include "capture/music_recorder.h"
#include "capture/screenshot.h"
#include "platform/format.h"
#include "resources/record_dialog.h"
#include "video/display.h"

namespace {

// On the screen.
constexpr POINT PREVIEW_CORNER = {16, 100};

void DrawPreview() {
    const SurfaceLock screen = g_DDPrimary->Lock();
    if (!screen) return;

    const std::span capture(Shot_GetCapture());
    for (int row = 0; row < SHOT_HEIGHT; ++row) {
        // Pixels go straight to the primary surface, so the offset is counted from the screen's
        // corner. With a pitch of 640, row 2 starts at 102 * 640 + 16 = 65296.
        const int start = (PREVIEW_CORNER.y + row) * screen.Pitch() + PREVIEW_CORNER.x;
        std::ranges::copy(capture.subspan(row * SHOT_WIDTH, SHOT_WIDTH), screen.Pixels().begin() + start);
    }
}

void SaveScreenshot(HWND page) {
    std::string name;
    const bool saved = Shot_Save(name, g_ShotFormatGif);
    SetDlgItemText(page, IDC_SHOT_STATUS,
                   saved ? Format("%s saved.", name.c_str()) : Capture_DescribeFailure(name));
}

void RecordPage_UpdateLabels(HWND page, const std::string& status) {
    SetDlgItemText(page, IDC_MUSIC_RECORD, g_MusicRecorder ? "Stop Recording" : "Start Recording");
    SetDlgItemText(page, IDC_MUSIC_STATUS, status);
}

// Needs a recorder. The status is built before the reset, because both of its forms read the
// recorder, and the labels are updated after it, because the button's caption depends on the null
// pointer.
void StopRecording(HWND page) {
    const bool saved = MusicRecorder_Stop(*g_MusicRecorder) == RecorderState::Saved;
    const std::string status = saved ? Format("Music file %s saved.", g_MusicRecorder->fileName.c_str())
                                     : MusicRecorder_DescribeEnding(*g_MusicRecorder);
    g_MusicRecorder.reset();
    RecordPage_UpdateLabels(page, status);
}

// A recorder that has ended by itself, for want of a file or of room, is not shown as running.
void ShowRecording(HWND page, const std::string& status) {
    const RecorderState state = g_MusicRecorder->recState;
    if (state == RecorderState::Waiting || state == RecorderState::Recording) {
        RecordPage_UpdateLabels(page, status);
    } else {
        StopRecording(page);
    }
}

void StartRecording(HWND page) {
    // A WAV recording gets no chip, a YM recording gets g_Ym. Creation can already have failed to
    // open a file, which ShowRecording finds from the state.
    g_MusicRecorder = MusicRecorder_Create(g_SoundRecordWav ? nullptr : &g_Ym, true);
    ShowRecording(page, Format("Recording music file %s ...", g_MusicRecorder->fileName.c_str()));
}

void Open(HWND page) {
    // The recorder outlives the page, so its state is shown again here, or cleared away if it has
    // ended in the meantime.
    if (g_MusicRecorder) ShowRecording(page, "SOUND is actually recording !");

    const int colours = Shot_GetColorCount();
    SetDlgItemText(page, IDC_SHOT_STATUS,
                   Format("Screen Shot Preview (%d colour%s) :", colours, colours == 1 ? "" : "s"));

    CheckDlgButton(page, g_ShotFormatGif ? IDC_SHOT_GIF : IDC_SHOT_TGA, true);
    CheckDlgButton(page, g_SoundRecordWav ? IDC_MUSIC_WAV : IDC_MUSIC_YM, true);
    CheckDlgButton(page, IDC_WAIT_YM_WRITE, g_WaitYmWrite);
    CheckDlgButton(page, IDC_SOUND_SCOPE, g_SoundScope);
}

void OnCommand(HWND page, int id) {
    switch (id) {
        case IDC_SHOT_SAVE: SaveScreenshot(page); break;
        case IDC_SHOT_TGA:
        // Either radio button leads here, and the GIF button alone decides: not checked means TGA.
        // The check mark must have moved before the command arrives.
        case IDC_SHOT_GIF: g_ShotFormatGif = IsDlgButtonChecked(page, IDC_SHOT_GIF); break;
        case IDC_MUSIC_RECORD: g_MusicRecorder ? StopRecording(page) : StartRecording(page); break;
        case IDC_MUSIC_WAV:
        case IDC_MUSIC_YM: g_SoundRecordWav = IsDlgButtonChecked(page, IDC_MUSIC_WAV); break;
        // Flips the variable without reading the check box. The two agree because Open set the box
        // from the variable.
        case IDC_WAIT_YM_WRITE: g_WaitYmWrite = !g_WaitYmWrite; break;
        case IDC_SOUND_SCOPE: g_SoundScope = !g_SoundScope; break;
    }
}

}  // namespace

void RecordPage_Proc(HWND page, const MSG& message) {
    switch (message.message) {
        case WM_INITDIALOG: Open(page); break;
        case WM_DRAWITEM: DrawPreview(); break;
        case WM_COMMAND: OnCommand(page, message.controlId); break;
    }
    Page_DefaultProc(page, message);
}
