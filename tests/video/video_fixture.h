// A shifter at the start of a frame with zeroed RAM and a black palette, and a surface to render into.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "machine/bus/frame_timing.h"
#include "machine/bus/memory.h"
#include "video/host_tables.h"
#include "video/renderer.h"
#include "video/shifter.h"

constexpr DDPIXELFORMAT RGB_565 = {0xF800, 0x07E0, 0x001F};

class VideoTest : public testing::Test {
protected:
    // Wider than the display, so that a renderer that ignores the pitch or overruns a row is caught.
    static constexpr int PITCH = 1000;
    static constexpr int ROWS = 600;
    // No ST colour gives this pixel.
    static constexpr uint16_t UNTOUCHED = 0x0001;

    void SetUp() override {
        ASSERT_TRUE(Mem_Allocate());
        Display_BuildColourTable(RGB_565);
        Display_BuildPlaneTables();
        Shifter_Reset();
        Shifter_StartFrame();
        g_PaletteCopy = {};
    }

    static uint8_t ReadByte(uint8_t offset, int32_t now = 0) {
        return g_ShifterPage.readByte[offset]({offset, false, 0, now});
    }
    static uint16_t ReadWord(uint8_t offset) {
        return g_ShifterPage.readWord[offset / 2]({offset, true, 0, 0});
    }
    static void WriteByte(uint8_t offset, uint8_t value, int32_t now = 0) {
        g_ShifterPage.writeByte[offset]({offset, false, value, now});
    }
    static void WriteWord(uint8_t offset, uint16_t value, int32_t now = 0) {
        g_ShifterPage.writeWord[offset / 2]({offset, true, value, now});
    }

    void Render() {
        surface_.assign(PITCH * ROWS, UNTOUCHED);
        Video_RenderFrame(surface_.data(), PITCH * sizeof(uint16_t));
    }

    std::vector<uint16_t> surface_;
};
