#include "platform/cursor.h"

#include "platform/host/input.h"
#include "platform/input_state.h"

void SetCursor(Cursor cursor) {
    Host_ShowPointer(cursor != Cursor::None);
}

void SetCursorPos(int x, int y) {
    Host_WarpPointer({x, y});
}

void SetCapture(HWND) {
    // The way that the pointer went over the pages is not the machine's business.
    if (!g_InputState.captured) g_InputState.motion = {};
    g_InputState.captured = true;
    Host_CaptureMouse(true);
}

void ReleaseCapture() {
    g_InputState.captured = false;
    Host_CaptureMouse(false);
}
