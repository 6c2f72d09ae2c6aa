#include "machine/frame_output.h"

#include "audio/mixer.h"
#include "audio/sound_output.h"
#include "audio/sound_scope.h"
#include "capture/music_recorder.h"
#include "video/display.h"

void Frame_ShowPicture() {
    Display_DrawFrame();

    // This frame has not been mixed yet, so the trace is that of the previous one.
    if (g_SoundScope && g_DDBack) SoundScope_Draw(Sound_LastMixedSamples(), *g_DDBack);
    Display_Present();
}

void Frame_PlaySound() {
    const bool paced = g_SyncMode == SYNC_ST_SCREEN_FREQ;
    const int count = paced ? SAMPLES_PER_FRAME : Sound_SamplesPlayed();
    if (g_MusicRecorder) {
        Sound_MixFrame(SAMPLES_PER_FRAME);
        MusicRecorder_OnFrame(*g_MusicRecorder, Sound_FrameSamples());
        Sound_ResampleFrame(count);
    } else {
        Sound_MixFrame(count);
    }
    Sound_Write(Sound_FrameSamples(), paced);
}
