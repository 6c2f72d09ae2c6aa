/*
 * Keeps one static picture with a stale flag: painters change the pixels and mark them, and
 * Screen_Update presents them at most once per refresh period, leaving the flag set when it is too
 * early so that a later call sends them.
 */
#include "platform/screen.h"

#include <array>

#include "platform/host/host.h"

namespace {

std::array<uint16_t, SCREEN_PIXELS> g_Pixels;
bool g_Stale = false;
std::chrono::nanoseconds g_NextRefresh{};

}  // namespace

std::span<uint16_t, SCREEN_PIXELS> Screen_Pixels() {
    return g_Pixels;
}

void Screen_Invalidate() {
    g_Stale = true;
}

void Screen_Update() {
    if (!g_Stale) return;
    const auto now = Host_Now();
    if (now < g_NextRefresh) return;

    Host_Present(g_Pixels);
    g_Stale = false;
    g_NextRefresh = now + Host_RefreshPeriod();
}

bool Screen_IsStale() {
    return g_Stale;
}

void Screen_UpdateAtBlank() {
    Host_PresentAtBlank(g_Pixels);
    g_Stale = false;
    g_NextRefresh = Host_Now() + Host_RefreshPeriod();
}

void Screen_Reset() {
    g_Pixels.fill(0);
    g_Stale = false;
    g_NextRefresh = {};
}
