// The MFP 68901 at 0xFFFA00: the interrupt controller and four timers. Its serial port is only storage.
// The register handlers never interrupt; the scheduler does, by the rules here.
#pragma once

#include <array>
#include <cstdint>

#include "machine/bus/io_page.h"
#include "machine/bus/mfp_registers.h"

// The interrupt channels that have a source. A higher number has the higher priority.
constexpr int MFP_CH_TIMER_D = 4;
constexpr int MFP_CH_TIMER_C = 5;
constexpr int MFP_CH_ACIA = 6;
constexpr int MFP_CH_FDC = 7;
constexpr int MFP_CH_TIMER_B = 8;
constexpr int MFP_CH_TIMER_A = 13;

// In TACR and TBCR: the timer counts pulses on its input instead of the clock.
constexpr uint8_t MFP_EVENT_MODE = 0x08;

// How one timer is wired into the registers.
struct MfpTimer {
    int index;
    int channel;
    int controlRegister;
    int dataRegister;
    int modeShift;     // where its bits start in the control register
    uint8_t runBits;   // it runs when one of these is set there
    uint8_t stopBits;  // and none of these
};

constexpr MfpTimer MFP_TIMER_A{0, MFP_CH_TIMER_A, MFP_TACR, MFP_TADR, 0, 0xFF, 0x18};
constexpr MfpTimer MFP_TIMER_B{1, MFP_CH_TIMER_B, MFP_TBCR, MFP_TBDR, 0, 0xFF, 0x10};
constexpr MfpTimer MFP_TIMER_C{2, MFP_CH_TIMER_C, MFP_TCDCR, MFP_TCDR, 4, 0x70, 0x80};
constexpr MfpTimer MFP_TIMER_D{3, MFP_CH_TIMER_D, MFP_TCDCR, MFP_TDDR, 0, 0x07, 0x08};

// A timer that counts the clock is not stepped: it is the time at which it will expire. All in CPU cycles.
struct MfpCountdown {
    int32_t tick = 1;
    int32_t period = 0;
    int32_t expiry = 0;
};

inline std::array<MfpCountdown, 4> g_MfpTimers;

extern const IoPage g_MfpPage;

// The power-on state.
void Mfp_Init();

// What the RESET line does.
void Mfp_Reset();

// Moves the running timers back by one frame.
void Mfp_EndFrame();

// A channel is one bit of a pair of registers, which goes by its first: A holds channels 15-8, B 7-0.
inline uint8_t& Mfp_ChannelRegister(int pair, int channel) {
    return g_MfpRegs[channel >= 8 ? pair : pair + 2];
}

constexpr uint8_t Mfp_ChannelMask(int channel) {
    return 1 << channel % 8;
}

inline bool Mfp_ChannelBit(int pair, int channel) {
    return Mfp_ChannelRegister(pair, channel) & Mfp_ChannelMask(channel);
}

// A timer whose interrupt is disabled does not run at all.
inline bool Mfp_TimerRunning(const MfpTimer& timer) {
    const uint8_t control = g_MfpRegs[timer.controlRegister];
    return Mfp_ChannelBit(MFP_IERA, timer.channel) && control & timer.runBits && !(control & timer.stopBits);
}

inline bool Mfp_TimerBCountsLines() {
    return g_MfpRegs[MFP_TBCR] & MFP_EVENT_MODE;
}

// These three return true when the 68000 has accepted an interrupt request.

// Passes a pending channel on to the 68000, unless it is masked or one as high or higher is in service.
bool Mfp_OfferChannel(int channel);

// An event on a channel: when that is enabled it becomes pending and is offered.
bool Mfp_RaiseInterrupt(int channel);

// A pulse on Timer B's input, which in the ST is one displayed line.
bool Mfp_CountLine();
