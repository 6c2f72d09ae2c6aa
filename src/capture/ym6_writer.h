// The YM6 music file: the YM2149's registers, once for every frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "audio/ym2149.h"

// In place of the envelope shape: the frame did not write it, so a player must not restart the envelope.
constexpr uint8_t YM6_SHAPE_NOT_WRITTEN = 0xFF;

// Never overwrites, and a failure leaves no file behind. It needs next to no memory.
[[nodiscard]] bool Ym6_WriteFile(std::string_view name, std::span<const YmRegisters> frames);
