/*
 * Changes the run state and switches sound and mouse capture along with it; a call with the
 * current state returns before it touches either.
 */
#include "machine/run_state.h"

#include "audio/sound_output.h"
#include "machine/input.h"

void Machine_SetRunState(int32_t state) {
    if (state == g_EmuState) return;

    if (state == EMU_STATE_RUN || state == EMU_STATE_RESET_WAIT || state == EMU_STATE_DEBUG_RUN) {
        Sound_Resume();
        Input_CaptureMouse();
    } else if (g_EmuState == EMU_STATE_RUN || g_EmuState == EMU_STATE_DEBUG_RUN) {
        Sound_Stop();
        Input_ReleaseMouse();
    }
    g_EmuState = state;
    g_EmuPrevState = EMU_STATE_NONE;
}
