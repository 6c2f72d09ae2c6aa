/*
 * Tests the DirectDraw layer: drawing to a back surface, copying or flipping it to the primary,
 * and the moment a picture reaches the window. The fixture's sink keeps the last pixel of each
 * presented picture, so a single colour tells which picture was shown. Time is simulated and moves
 * in waits and sleeps.
 */
#include "platform/direct_draw.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/platform_fixture.h"
#include "platform/screen.h"

namespace {

constexpr RECT WHOLE{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

class DirectDraw : public PlatformFixture {
protected:
    DirectDraw() {
        MemoryHost_SetPictureSink([this](std::span<const uint16_t> picture) { shown_ = picture.back(); });
    }

    DDResult Show(uint16_t colour) {
        back_->Blt(colour);
        return primary_->Blt(WHOLE, *back_, WHOLE);
    }

    uint16_t Shown() const { return shown_; }

    uint16_t shown_ = 0;
    // The order of these three members matters, as each is created from the one before it.
    std::unique_ptr<IDirectDraw> draw_ = DirectDrawCreate(nullptr);
    std::unique_ptr<IDirectDrawSurface> primary_ = draw_->CreateSurface();
    std::unique_ptr<IDirectDrawSurface> back_ = primary_->GetAttachedSurface();
};

TEST_F(DirectDraw, BltNeverWaitsAndItsLastPictureArrivesWithTheNextRefresh) {
    // The first picture goes out at once. The other eight fall within the same refresh, so they
    // are merged and the window sees two presents in all.
    for (uint16_t colour = 1; colour <= 9; ++colour) Show(colour);
    EXPECT_EQ(timeGetTime(), 0u);
    EXPECT_EQ(Shown(), 1);

    while (timeGetTime() < 20) Events_Wait(1000);
    EXPECT_EQ(Shown(), 9);
    EXPECT_EQ(MemoryHost_Window().presents, 2);
}

TEST_F(DirectDraw, ThePictureIsShownAgainWhenPaintedUncoveredOrBackInFocus) {
    // The lock is a temporary that ends with the statement, and releasing it is what makes the
    // painted pixel due for showing.
    const std::function<void()> causes[] = {[&] { primary_->Lock().Pixels().back() = 7; },
                                            [] { MemoryHost_Post({HostEventType::Exposed}); },
                                            [] { MemoryHost_Focus(true); }};
    for (const auto& cause : causes) {
        cause();
        Events_Pump();
        Sleep(100);
        Events_Pump();
    }
    EXPECT_EQ(MemoryHost_Window().presents, 3);
    EXPECT_EQ(Shown(), 7);
}

TEST_F(DirectDraw, BltIsClipped) {
    back_->Blt(1);
    back_->Lock().Pixels()[798] = 2;
    // The target has the full size but hangs off the left and bottom edges, leaving 2 columns and
    // 3 rows visible. Source column 798 lands in column 0.
    primary_->Blt({-798, 597, 2, 1197}, *back_, WHOLE);
    EXPECT_EQ(Screen_Pixels()[597 * SCREEN_WIDTH], 2);
    EXPECT_EQ(std::ranges::count(Screen_Pixels(), 0), SCREEN_PIXELS - 2 * 3);
}

TEST_F(DirectDraw, FlipExchangesTheContentsAtABlank) {
    primary_->Blt(1);
    back_->Blt(2);
    draw_->WaitForVerticalBlank();
    primary_->Flip();
    EXPECT_EQ(timeGetTime(), 33u);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Screen_Pixels().back(), 2);
    EXPECT_EQ(back_->Lock().Pixels().back(), 1);
}

TEST_F(DirectDraw, LostSurfacesStayLostUntilBothAreRestored) {
    MemoryHost_Fail(HostCall::SurfaceKeep, 1);
    EXPECT_EQ(primary_->Flip(), DDResult::SurfaceLost);
    // One failed check loses both surfaces, and restoring the primary does not bring back the
    // other.
    primary_->Restore();
    EXPECT_FALSE(back_->Lock());
    EXPECT_EQ(Show(1), DDResult::SurfaceLost);
    back_->Restore();
    EXPECT_EQ(Show(1), DDResult::Ok);
}

}  // namespace
