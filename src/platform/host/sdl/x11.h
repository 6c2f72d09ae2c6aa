// The connection to the X server, apart from the other parts because Xlib's names clash with theirs.
#pragma once

#include <string>

// Says why on standard error, grants the program's last wish and ends it with a failing status.
[[noreturn]] void SdlHost_LoseDisplay(const std::string& why);

// From now on a broken connection to an X server ends the program through SdlHost_LoseDisplay.
void SdlX11_WatchConnection();
