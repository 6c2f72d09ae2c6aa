// The tables that spare the renderer all work on single bits: ST colours as host pixels, and plane words
// spread out to one byte for each pixel.
#pragma once

#include <array>
#include <cstdint>

#include "platform/direct_draw.h"

constexpr int WORD_VALUES = 0x10000;

// An STE colour has this many bits for each of red, green and blue.
constexpr int COLOUR_LEVEL_BITS = 4;
constexpr int COLOUR_LEVEL_MASK = (1 << COLOUR_LEVEL_BITS) - 1;

// By Video_PaletteValue of the colour word.
inline std::array<uint16_t, WORD_VALUES> g_HostColourTable;

// By plane word and pixel, each 0 or 1: bits 15 to 8 of the word, and bits 7 to 0.
using PlaneSpreadTable = std::array<std::array<uint8_t, 8>, WORD_VALUES>;
inline PlaneSpreadTable g_PlaneSpreadHigh;
inline PlaneSpreadTable g_PlaneSpreadLow;

// The bits of a host pixel that belong to one channel.
struct ChannelBits {
    // A level takes the channel's top bits.
    constexpr int LevelShift() const { return shift + width - COLOUR_LEVEL_BITS; }

    int shift;
    int width;
};

ChannelBits Display_MaskShiftBits(uint32_t mask);

void Display_BuildColourTable(const DDPIXELFORMAT& format);
void Display_BuildPlaneTables();
