#include "platform/host/display.h"

#include <algorithm>
#include <string_view>

#include "platform/host/host.h"
#include "platform/host/scaler.h"
#include "platform/host/sdl/parts.h"
#include "platform/host/viewport.h"

namespace {

using std::chrono::nanoseconds;

constexpr int DEFAULT_REFRESH_RATE = 60;
constexpr int ICON_BITS = 32;

// From this size on a graphics card's own filter is sharp enough, and saves sending it so many pixels.
constexpr POINT LARGEST_CARD_TEXTURE{2 * SCREEN_WIDTH, 2 * SCREEN_HEIGHT};

// Destroyed from the bottom up.
struct Display {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::optional<Scaler> scaler;  // To the size of the texture.
    bool accelerated = false;
    bool vsync = false;
    nanoseconds lastBlank{};
};

std::optional<Display> g_Display;

// On a dense monitor the window is measured in larger units than the pixels that the renderer draws.
POINT WindowSize() {
    POINT size;
    SDL_GetWindowSize(g_Display->window.get(), &size.x, &size.y);
    return size;
}

POINT PhysicalSize() {
    POINT size;
    SDL_GetRendererOutputSize(g_Display->renderer.get(), &size.x, &size.y);
    return size;
}

SDL_Rect Viewport() {
    const POINT size = PhysicalSize();
    const RECT viewport = Viewport_Fit(size.x, size.y);
    return {viewport.left, viewport.top, viewport.Width(), viewport.Height()};
}

// Maps the middle of a pixel from one size to another.
POINT Rescale(POINT point, POINT from, POINT to) {
    return {(2 * point.x + 1) * to.x / std::max(2 * from.x, 1),
            (2 * point.y + 1) * to.y / std::max(2 * from.y, 1)};
}

// Follows the window's size.
bool FitTexture() {
    const SDL_Rect viewport = Viewport();
    const bool cardEnlarges = g_Display->accelerated && viewport.h > LARGEST_CARD_TEXTURE.y;
    const POINT size = cardEnlarges ? LARGEST_CARD_TEXTURE : POINT{viewport.w, viewport.h};
    if (g_Display->texture && g_Display->scaler->Size() == size) return true;

    g_Display->scaler.emplace(size);
    g_Display->texture.reset(SDL_CreateTexture(g_Display->renderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    return SDL_SetTextureScaleMode(g_Display->texture.get(), SDL_ScaleModeLinear) == 0;
}

void Upload(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (!FitTexture() || SDL_LockTexture(g_Display->texture.get(), nullptr, &pixels, &pitch) != 0) return;
    const DarkRows darkRows = Viewport().h % SCREEN_HEIGHT == 0 ? DarkRows::Keep : DarkRows::Close;
    g_Display->scaler->Scale(picture, darkRows, static_cast<uint32_t*>(pixels), pitch / sizeof(uint32_t));
    SDL_UnlockTexture(g_Display->texture.get());
}

void Draw(bool atBlank) {
    SDL_Renderer* renderer = g_Display->renderer.get();
    if (g_Display->accelerated && g_Display->vsync != atBlank && SDL_RenderSetVSync(renderer, atBlank) == 0) {
        g_Display->vsync = atBlank;
    }

    const SDL_Rect viewport = Viewport();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, g_Display->texture.get(), nullptr, &viewport);
    SDL_RenderPresent(renderer);
}

// Where the driver did not wait, having no vsync or a hidden window, the clock stands in for the monitor.
void FinishBlank() {
    const nanoseconds period = Host_RefreshPeriod();
    const nanoseconds now = Host_Now();
    const nanoseconds elapsed = now - g_Display->lastBlank;
    const nanoseconds jitter = period / 8;
    if (g_Display->vsync && elapsed > period - jitter) {
        g_Display->lastBlank = now;
    } else {
        g_Display->lastBlank += (elapsed / period + 1) * period;
        Host_Sleep(g_Display->lastBlank - now);
    }
}

// Without a graphics card, OpenGL is itself software, and costs several times what SDL's own renderer does.
bool IsEmulatedOpenGl() {
    constexpr unsigned GL_RENDERER = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(GL_RENDERER) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

// The window is made as large as the desktop, for without a window manager nothing else would see to that.
bool CreateWindow(uint32_t rendererFlags) {
    SDL_Rect desktop{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    SDL_GetDisplayBounds(0, &desktop);
    Display& display = g_Display.emplace();
    display.window.reset(
        SDL_CreateWindow("Vexil", desktop.x, desktop.y, desktop.w, desktop.h,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI));
    if (display.window) display.renderer.reset(SDL_CreateRenderer(display.window.get(), -1, rendererFlags));
    return display.renderer != nullptr;
}

}  // namespace

bool SdlDisplay_Open() {
    // Only X11 can show a window's pixels without going through OpenGL.
    const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (isX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!CreateWindow(0)) return false;
    if (isX11 && IsEmulatedOpenGl() && !CreateWindow(SDL_RENDERER_SOFTWARE)) return false;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g_Display->renderer.get(), &info);
    g_Display->accelerated = info.flags & SDL_RENDERER_ACCELERATED;
    SDL_ShowWindow(g_Display->window.get());
    return FitTexture();
}

void SdlDisplay_Close() {
    g_Display.reset();
}

SDL_Window* SdlDisplay_Window() {
    return g_Display->window.get();
}

POINT SdlDisplay_ToScreen(POINT inWindow) {
    const SDL_Rect viewport = Viewport();
    const POINT physical = Rescale(inWindow, WindowSize(), PhysicalSize());
    const POINT onScreen = Rescale({physical.x - viewport.x, physical.y - viewport.y},
                                   {viewport.w, viewport.h}, {SCREEN_WIDTH, SCREEN_HEIGHT});
    return {std::clamp(onScreen.x, 0, SCREEN_WIDTH - 1), std::clamp(onScreen.y, 0, SCREEN_HEIGHT - 1)};
}

POINT SdlDisplay_ToWindow(POINT onScreen) {
    const SDL_Rect viewport = Viewport();
    const POINT inViewport = Rescale(onScreen, {SCREEN_WIDTH, SCREEN_HEIGHT}, {viewport.w, viewport.h});
    return Rescale({inViewport.x + viewport.x, inViewport.y + viewport.y}, PhysicalSize(), WindowSize());
}

// The desktop's mode is never switched, so there is one driver with one mode.
std::vector<HostDisplayDriver> Host_DisplayDrivers() {
    return {{std::nullopt, "Primary Display Driver", {HostDisplayMode{}}}};
}

bool Host_SetDisplayMode(const HostDisplayMode&) {
    return g_Display.has_value();
}

nanoseconds Host_RefreshPeriod() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(g_Display->window.get()), &mode);
    return nanoseconds(std::chrono::seconds(1)) /
           (mode.refresh_rate > 0 ? mode.refresh_rate : DEFAULT_REFRESH_RATE);
}

void Host_Present(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    Upload(picture);
    Draw(false);
}

void Host_PresentAtBlank(std::span<const uint16_t, SCREEN_PIXELS> picture) {
    Upload(picture);
    Draw(true);
    FinishBlank();
}

void Host_WaitForBlank() {
    // Showing the same picture again is the only way to learn of the monitor's blank.
    if (g_Display->accelerated) Draw(true);
    FinishBlank();
}

void Host_SetTitle(const std::string& title) {
    SDL_SetWindowTitle(g_Display->window.get(), title.c_str());
}

void Host_SetIcon(std::span<const uint32_t> pixels, int width, int height) {
    std::vector<uint32_t> copy(pixels.begin(), pixels.end());
    const Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        copy.data(), width, height, ICON_BITS, width * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(g_Display->window.get(), icon.get());
}

void Host_Minimise() {
    SDL_MinimizeWindow(g_Display->window.get());
}

void Host_Restore() {
    SDL_RestoreWindow(g_Display->window.get());
}
