#include "platform/host/sdl/x11.h"

#include <X11/Xlib.h>

namespace {

// Xlib's own handler calls exit(), whose handlers would take SDL's window down over the dead connection and
// wait there for ever. Xlib ends the program itself if a handler returns, so this one does not.
int OnBrokenConnection(Display* display) {
    SdlHost_LoseDisplay(std::string("the connection to the display ") + DisplayString(display) + " was lost");
}

}  // namespace

void SdlX11_WatchConnection() {
    XSetIOErrorHandler(OnBrokenConnection);
}
