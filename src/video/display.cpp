/*
 * Owns the DirectDraw object and its two surfaces, and takes a frame from rendering to the screen.
 * Display_Init has to come first; then Display_DrawFrame fills the back buffer and Display_Present
 * shows it by a flip or a copy. After Display_Init or Display_Release the two surfaces are either
 * both set or both null, and the drawing functions rely on that.
 */
#include "video/display.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/gui/message_box.h"
#include "platform/gui/window.h"
#include "video/display_devices.h"
#include "video/host_tables.h"
#include "video/osd.h"
#include "video/renderer.h"

namespace {

constexpr uint16_t BLACK = 0;

// About a second. No input is read meanwhile, so a damaged setting must not make it hours.
constexpr int32_t MOST_SKIPPED_BLANKS = 60;

std::unique_ptr<IDirectDraw> g_DirectDraw;
HWND g_DisplayOwner = nullptr;

// True after an even number of flips.
bool g_FlipParity = true;

void Display_ClearSurface(IDirectDrawSurface& surface) {
    surface.Blt(BLACK);
}

bool SetChosenMode() {
    // An index outside the lists ends here. For device -1 the GUID falls back to the primary
    // driver, but there is no mode list, so the mode is null and the display fails.
    const DisplayMode* mode = DisplayModeList_At(DisplayDevices_ModesAt(g_VideoDevice), g_VideoMode);
    return mode && g_DirectDraw->SetDisplayMode(mode->width, mode->height, mode->bitsPerPixel,
                                                RefreshRateList_At(mode->rates, g_VideoRefresh));
}

// Returns the text for the step that failed.
std::optional<std::string_view> CreateDisplay() {
    g_DirectDraw = DirectDrawCreate(DisplayDevices_GuidAt(g_VideoDevice));
    if (!g_DirectDraw) return "";
    if (!g_DirectDraw->SetCooperativeLevel(g_DisplayOwner)) return "Unable to set cooperative level";
    if (!SetChosenMode()) return "Unable to set full-screen graphics mode";

    g_DDPrimary = g_DirectDraw->CreateSurface();
    if (!g_DDPrimary) return "Unable to create primary surface";
    Display_ClearSurface(*g_DDPrimary);

    g_DDBack = g_DDPrimary->GetAttachedSurface();
    if (!g_DDBack) return "Unable to create secondary surface";
    Display_ClearSurface(*g_DDBack);
    return std::nullopt;
}

DDResult PresentByBlt() {
    // The primary surface covers the whole screen, so the target must be moved to where the client
    // area lies.
    const POINT origin = ClientToScreen(g_DisplayOwner, {0, 0});
    return g_DDPrimary->Blt({origin.x, origin.y, origin.x + SCREEN_WIDTH, origin.y + SCREEN_HEIGHT},
                            *g_DDBack, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
}

DDResult PresentByFlip() {
    const int32_t blanks = std::min(g_FrameSkip, MOST_SKIPPED_BLANKS);
    for (int32_t blank = 0; blank < blanks; ++blank) g_DirectDraw->WaitForVerticalBlank();
    g_FlipParity = !g_FlipParity;
    return g_DDPrimary->Flip();
}

}  // namespace

bool Display_Init(HWND window) {
    // The old display goes before the drivers are opened again, and the lists must be fresh before
    // CreateDisplay looks up its indices in them.
    Display_Release();
    DisplayDevices_Enumerate();
    g_DisplayOwner = window;
    if (const auto error = CreateDisplay()) {
        // The back buffer is null already: the failing step is either before it or the one that
        // should have supplied it.
        g_DDPrimary.reset();
        MessageBox(window, *error, "Graphics Error");
        return false;
    }
    g_FlipParity = true;
    Display_BuildColourTable(g_DDBack->GetPixelFormat());
    Display_BuildPlaneTables();
    return true;
}

// Runs in reverse order of creation, so that no surface outlives the object it came from. Without
// a display it does nothing.
void Display_Release() {
    g_DDBack.reset();
    g_DDPrimary.reset();
    g_DirectDraw.reset();
}

void Display_DrawFrame() {
    const SurfaceLock lock = g_DDBack ? g_DDBack->Lock() : SurfaceLock();
    if (!lock) return Video_SkipFrame();
    // The lock counts its pitch in pixels, but the renderer wants bytes. The messages come second,
    // or the picture would cover them.
    Video_RenderFrame(lock.Pixels().data(), lock.Pitch() * sizeof(uint16_t));
    Osd_Draw(lock.Pixels().data(), lock.Pitch());
}

void Display_Present() {
    if (!g_DDPrimary) return;
    const DDResult result = g_SyncMode == SYNC_PC_VERTICAL_BLANK ? PresentByFlip() : PresentByBlt();
    if (result == DDResult::SurfaceLost) {
        // Restoring brings back the memory but not its contents, hence the clearing. The lost
        // frame is not shown again.
        g_DDPrimary->Restore();
        g_DDBack->Restore();
        Display_Clear();
    }
}

// After three flips the parity is false and a fourth evens it out. Copies leave the parity alone.
void Display_PresentForGui() {
    if (!g_FlipParity) Display_Present();
}

void Display_Clear() {
    if (!g_DDPrimary) return;
    Display_ClearSurface(*g_DDBack);
    Display_ClearSurface(*g_DDPrimary);
}
