#include "platform/cursor.h"

#include "platform/host/input.h"
#include "platform/input_state.h"

void SetCursor(Cursor cursor) {
    Host_ShowPointer(cursor != Cursor::None);
}

void SetCursorPos(int x, int y) {
    g_InputState.pointer = {x, y};
    Host_WarpPointer(g_InputState.pointer);
}

POINT GetCursorPos() {
    return g_InputState.pointer;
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
