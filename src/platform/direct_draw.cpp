/*
 * Presents a primary surface and its back buffer as two views of one FlipChain. The primary's
 * pixels are the screen's own, the back buffer's belong to the chain, and both have rows of
 * SCREEN_WIDTH pixels without padding. Painting on the primary marks the screen as changed,
 * through the lock's destructor or in Blt, while Flip has its own update at the blank. A loss
 * marks both surfaces, and each has to be restored before Blt between surfaces or Flip works
 * again.
 */
#include "platform/direct_draw.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/host/host.h"
#include "platform/screen.h"

namespace {

constexpr DDPIXELFORMAT RGB565{0xF800, 0x07E0, 0x001F};
constexpr DDPIXELFORMAT RGB555{0x7C00, 0x03E0, 0x001F};

// The offsets into a run of pixels that lie inside the surface, both where it starts and where it lands.
std::pair<int, int> ClipRun(int to, int from, int length, int limit) {
    // With to = -10, from = 0, length = 100 and limit = 640 this gives 10 and 100: ten pixels fall
    // off the left. An end at or below the start means that nothing is left.
    return {std::max({0, -to, -from}), std::min({length, limit - to, limit - from})};
}

}  // namespace

// Shared ownership lets either surface outlive the other.
struct IDirectDrawSurface::FlipChain {
    DDPIXELFORMAT format;
    std::vector<uint16_t> back = std::vector<uint16_t>(SCREEN_PIXELS);
    bool primaryLost = false;
    bool backLost = false;

    // Whether both surfaces still have their memory.
    bool Keep() {
        // The flags stay set when the host allows the call again; only Restore clears them.
        if (!Host_Allows(HostCall::SurfaceKeep)) primaryLost = backLost = true;
        return !primaryLost && !backLost;
    }
};

SurfaceLock::~SurfaceLock() {
    // Waits until the lock ends because the pixels may change up to then. A failed lock has
    // visible_ false and marks nothing.
    if (visible_) Screen_Invalidate();
}

IDirectDrawSurface::IDirectDrawSurface(std::shared_ptr<FlipChain> chain, bool primary)
    : chain_(std::move(chain)), primary_(primary) {}

std::unique_ptr<IDirectDrawSurface> IDirectDrawSurface::GetAttachedSurface() {
    if (!primary_ || !Host_Allows(HostCall::DrawBackBuffer)) return nullptr;
    // Repeated calls give further views of the same back buffer.
    return std::make_unique<IDirectDrawSurface>(chain_, false);
}

DDPIXELFORMAT IDirectDrawSurface::GetPixelFormat() const {
    return chain_->format;
}

SurfaceLock IDirectDrawSurface::Lock() {
    // Looks at this surface's own flag alone, whereas Flip needs both surfaces intact.
    if (IsLost() || !Host_Allows(HostCall::SurfaceLock)) return {};
    return {Pixels(), primary_};
}

DDResult IDirectDrawSurface::Blt(const RECT& to, const IDirectDrawSurface& source, const RECT& from) {
    if (!chain_->Keep()) return DDResult::SurfaceLost;

    const auto [left, right] = ClipRun(to.left, from.left, std::min(to.Width(), from.Width()), SCREEN_WIDTH);
    const auto [top, bottom] = ClipRun(to.top, from.top, std::min(to.Height(), from.Height()), SCREEN_HEIGHT);
    // An empty height needs no test, since the loop then makes no pass.
    if (left >= right) return DDResult::Ok;

    const std::span target = Pixels();
    const std::span origin = source.Pixels();
    // Full-width rows lie back to back, so one copy moves them all. Narrower runs go row by row,
    // to leave the pixels beside them alone.
    const int rowsAtOnce = right - left == SCREEN_WIDTH ? bottom - top : 1;
    for (int row = top; row < bottom; row += rowsAtOnce) {
        std::memmove(&target[(to.top + row) * SCREEN_WIDTH + to.left + left],
                     &origin[(from.top + row) * SCREEN_WIDTH + from.left + left],
                     rowsAtOnce * (right - left) * sizeof(uint16_t));
    }
    if (primary_) {
        Screen_Invalidate();
        Screen_Update();
    }
    return DDResult::Ok;
}

DDResult IDirectDrawSurface::Blt(uint16_t fillColour) {
    if (IsLost()) return DDResult::SurfaceLost;
    std::ranges::fill(Pixels(), fillColour);
    if (primary_) Screen_Invalidate();
    return DDResult::Ok;
}

DDResult IDirectDrawSurface::Flip() {
    if (!chain_->Keep()) return DDResult::SurfaceLost;
    // The contents change places, not the buffers, so that the windows always paint into what is visible.
    std::ranges::swap_ranges(chain_->back, Screen_Pixels());
    Screen_UpdateAtBlank();
    return DDResult::Ok;
}

// Clears this surface's flag only and leaves the pixels as they are.
void IDirectDrawSurface::Restore() {
    (primary_ ? chain_->primaryLost : chain_->backLost) = false;
}

std::span<uint16_t> IDirectDrawSurface::Pixels() const {
    if (primary_) return Screen_Pixels();
    return chain_->back;
}

bool IDirectDrawSurface::IsLost() const {
    return primary_ ? chain_->primaryLost : chain_->backLost;
}

IDirectDraw::IDirectDraw(std::vector<HostDisplayMode> modes) : modes_(std::move(modes)) {}

bool IDirectDraw::SetCooperativeLevel(HWND) {
    return Host_Allows(HostCall::DrawCooperativeLevel);
}

bool IDirectDraw::SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate) {
    const HostDisplayMode wanted{width, height, bitsPerPixel, refreshRate};
    const bool listed = std::ranges::any_of(modes_, [&](HostDisplayMode mode) {
        // The mode is a copy, so clearing its rate leaves the list unchanged and lets a wanted
        // rate of 0 match any listed rate.
        if (refreshRate == 0) mode.refreshRate = 0;
        return mode == wanted;
    });
    if (!listed || !Host_SetDisplayMode(wanted)) return false;
    // Kept only after the switch has worked, because CreateSurface picks the pixel format by it.
    bitsPerPixel_ = bitsPerPixel;
    return true;
}

std::unique_ptr<IDirectDrawSurface> IDirectDraw::CreateSurface() {
    if (!Host_Allows(HostCall::DrawPrimarySurface)) return nullptr;
    auto chain = std::make_shared<IDirectDrawSurface::FlipChain>();
    chain->format = bitsPerPixel_ == SCREEN_BITS ? RGB565 : RGB555;
    return std::make_unique<IDirectDrawSurface>(std::move(chain), true);
}

void IDirectDraw::WaitForVerticalBlank() {
    Host_WaitForBlank();
}

std::vector<HostDisplayDriver> DirectDrawEnumerate() {
    return Host_DisplayDrivers();
}

std::unique_ptr<IDirectDraw> DirectDrawCreate(const GUID* guid) {
    if (!Host_Allows(HostCall::DrawCreate)) return nullptr;
    for (HostDisplayDriver& driver : Host_DisplayDrivers()) {
        // The primary driver is the entry without a GUID. A GUID that no driver has ends in null.
        const bool wanted = guid ? driver.guid == *guid : !driver.guid;
        if (wanted) return std::make_unique<IDirectDraw>(std::move(driver.modes));
    }
    return nullptr;
}
