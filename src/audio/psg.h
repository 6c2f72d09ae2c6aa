// The YM2149 as the 68000 sees it, at 0xFF8800. Writes are not played at once: they are logged with their
// time, and the synthesiser replays the log at the end of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "audio/ym2149.h"
#include "machine/bus/io_page.h"

constexpr int PSG_REGISTER_COUNT = 16;

// The chip's first general-purpose port. Its bit 0, inverted, selects the floppy's side.
constexpr int PSG_PORT_A = 14;

// A write takes at least eight cycles, so a frame of ordinary length cannot fill the log.
constexpr int YM_LOG_CAPACITY = 20032;

extern const IoPage g_PsgPage;

// The registers as last written.
inline std::array<uint8_t, PSG_REGISTER_COUNT> g_PsgRegs{};

// Hands over the frame's writes, valid until the next one, and starts the log of the next frame.
std::span<const YmWrite> Psg_TakeLog();
