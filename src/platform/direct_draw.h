// DirectDraw: the display drivers with their modes, and a full-screen primary surface with one back buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/handles.h"
#include "platform/host/display.h"

enum class DDResult { Ok, SurfaceLost };

struct DDPIXELFORMAT {
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
};

// A surface's pixels, for as long as this lives. It tests false when the surface could not be locked.
class SurfaceLock {
public:
    SurfaceLock() = default;
    SurfaceLock(std::span<uint16_t> pixels, bool visible) : pixels_(pixels), visible_(visible) {}
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;
    ~SurfaceLock();

    explicit operator bool() const { return !pixels_.empty(); }
    std::span<uint16_t> Pixels() const { return pixels_; }
    // From one row to the next, in pixels.
    int Pitch() const { return SCREEN_WIDTH; }

private:
    std::span<uint16_t> pixels_;
    bool visible_ = false;
};

class IDirectDrawSurface {
public:
    struct FlipChain;  // What the primary surface and its back buffer share.
    IDirectDrawSurface(std::shared_ptr<FlipChain> chain, bool primary);

    // The primary surface's back buffer; null on failure.
    std::unique_ptr<IDirectDrawSurface> GetAttachedSurface();
    DDPIXELFORMAT GetPixelFormat() const;

    [[nodiscard]] SurfaceLock Lock();

    // Copies without stretching, clipped to both surfaces. Never waits for the monitor.
    DDResult Blt(const RECT& to, const IDirectDrawSurface& source, const RECT& from);
    // Fills the whole surface.
    DDResult Blt(uint16_t fillColour);
    // Exchanges the contents of the two surfaces at the next vertical blank, and returns when that is done.
    DDResult Flip();

    // Makes a lost surface usable again.
    void Restore();

private:
    std::span<uint16_t> Pixels() const;
    bool IsLost() const;

    std::shared_ptr<FlipChain> chain_;
    bool primary_;
};

class IDirectDraw {
public:
    explicit IDirectDraw(std::vector<HostDisplayMode> modes);

    // One entry for each refresh rate of each mode.
    std::vector<HostDisplayMode> EnumDisplayModes() const { return modes_; }

    // Exclusive and full screen.
    bool SetCooperativeLevel(HWND window);
    // A refresh rate of 0 is the driver's default.
    bool SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate);
    // The primary surface, with one back buffer attached; null on failure.
    std::unique_ptr<IDirectDrawSurface> CreateSurface();

    void WaitForVerticalBlank();

private:
    std::vector<HostDisplayMode> modes_;
    int bitsPerPixel_ = SCREEN_BITS;
};

// The primary driver comes first. This and the next also work before the host is opened.
std::vector<HostDisplayDriver> DirectDrawEnumerate();

// A null GUID means the primary driver. Null on failure.
std::unique_ptr<IDirectDraw> DirectDrawCreate(const GUID* guid);
