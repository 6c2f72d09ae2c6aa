// The MFP 68901's registers, and the input lines through which the other chips ask it for an interrupt.
#pragma once

#include <cstdint>

#include "machine/bus/io_page.h"

constexpr int MFP_GPIP = 0x01;
constexpr int MFP_IERA = 0x07;
constexpr int MFP_IERB = 0x09;
constexpr int MFP_IPRA = 0x0B;
constexpr int MFP_IPRB = 0x0D;
constexpr int MFP_ISRA = 0x0F;
constexpr int MFP_ISRB = 0x11;
constexpr int MFP_IMRA = 0x13;
constexpr int MFP_IMRB = 0x15;
constexpr int MFP_VR = 0x17;
constexpr int MFP_TACR = 0x19;
constexpr int MFP_TBCR = 0x1B;
constexpr int MFP_TCDCR = 0x1D;
constexpr int MFP_TADR = 0x1F;
constexpr int MFP_TBDR = 0x21;
constexpr int MFP_TCDR = 0x23;
constexpr int MFP_TDDR = 0x25;
constexpr int MFP_UDR = 0x2F;

inline IoMirror g_MfpRegs{};

// Bits of the GPIP. The lines are active low.
enum class MfpLine : uint8_t {
    Acia = 0x10,
    Disk = 0x20,
};

inline void Mfp_AssertLine(MfpLine line) {
    g_MfpRegs[MFP_GPIP] &= ~static_cast<uint8_t>(line);
}

inline void Mfp_ReleaseLine(MfpLine line) {
    g_MfpRegs[MFP_GPIP] |= static_cast<uint8_t>(line);
}
