#include "platform/host/host.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

#include "platform/host/sdl/parts.h"

namespace {

namespace fs = std::filesystem;

const auto g_StartTime = std::chrono::steady_clock::now();

void (*g_LastWish)() = nullptr;
bool g_Abandoned = false;

// Empty unless the variable holds a full path.
fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : "";
}

// Left to itself, SDL ends its search at a driver that shows nothing. SDL_VIDEODRIVER still has the last
// word.
bool OpenVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Vexil");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// A terminal that is closed hangs up on the programs that it started. That asks for the same end as SIGTERM,
// which SDL turns into a request to quit at its next poll.
void OnHangUp(int) {
    std::raise(SIGTERM);
}

std::optional<std::string> Open() {
    if (!OpenVideo()) return "no display could be opened";
    SdlX11_WatchConnection();
    if (!SdlFonts_Open()) return "no usable font was found (Liberation and DejaVu will do)";
    if (!SdlDisplay_Open()) return std::string("no window could be opened on the display: ") + SDL_GetError();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Host_Open() {
    // A limit on the size of files is to fail the write, not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A display that has gone is to fail the write to its connection, which then reports the loss.
    std::signal(SIGPIPE, SIG_IGN);
    // Under nohup the program is to outlive its terminal.
    if (std::signal(SIGHUP, OnHangUp) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // The destructors that exit() runs come after this, and leave SDL alone.
    std::atexit([] { g_Abandoned = true; });

    auto problem = Open();
    if (problem) Host_Close();
    return problem;
}

void Host_Close() {
    SdlDisplay_Close();
    SdlFonts_Close();
    SDL_Quit();
}

void Host_SetLastWish(void (*lastWish)()) {
    g_LastWish = lastWish;
}

bool SdlHost_IsAbandoned() {
    return g_Abandoned;
}

void SdlHost_LoseDisplay(const std::string& why) {
    g_Abandoned = true;
    std::fprintf(stderr, "vexil: %s\n", why.c_str());
    // A wish that reaches the dead display after all comes back here, and is not granted twice.
    if (const auto lastWish = std::exchange(g_LastWish, nullptr)) lastWish();
    std::_Exit(EXIT_FAILURE);
}

std::chrono::nanoseconds Host_Now() {
    return std::chrono::steady_clock::now() - g_StartTime;
}

void Host_Sleep(std::chrono::nanoseconds duration) {
    std::this_thread::sleep_for(duration);
}

std::chrono::sys_seconds Host_CalendarTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

fs::path Host_HomeDirectory() {
    if (fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path Host_SettingsDirectory() {
    const fs::path settings = PathFromEnvironment("XDG_CONFIG_HOME");
    return (settings.empty() ? Host_HomeDirectory() / ".config" : settings) / "vexil";
}

bool Host_Allows(HostCall) {
    return true;
}

uint64_t Host_MaxFileSize() {
    return std::numeric_limits<uint64_t>::max();
}
