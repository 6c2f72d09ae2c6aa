#include "machine/mfp.h"

#include <algorithm>

#include "cpu/cpu.h"
#include "machine/bus/frame_timing.h"

namespace {

constexpr int64_t MFP_CLOCK_HZ = 2457600;
constexpr std::array<int32_t, 8> MFP_PRESCALERS = {1, 4, 10, 16, 50, 64, 100, 200};
constexpr std::array MFP_TIMERS = {MFP_TIMER_A, MFP_TIMER_B, MFP_TIMER_C, MFP_TIMER_D};

constexpr int MFP_INTERRUPT_LEVEL = 6;
constexpr int MFP_VECTOR_BASE = 0x40;  // what TOS sets; the upper bits of VR are not looked at

constexpr uint8_t GPIP_COLOUR_MONITOR = 0x80;
constexpr uint8_t VR_SOFTWARE_END_OF_INTERRUPT = 0x08;
constexpr uint8_t PRESCALER_BITS = 0x07;
constexpr uint8_t MODE_BITS = 0x0F;
constexpr uint8_t ALL_CHANNELS = 0xFF;
constexpr int32_t COUNT_OF_ZERO = 256;
constexpr int32_t TIMER_STOPPED = -1;

uint8_t g_TimerBLinesLeft = 0;

// The register that an access reaches: they all lie at odd addresses.
int RegisterOf(IoAccess access) {
    return access.offset | 1;
}

uint8_t ModeOf(const MfpTimer& timer) {
    return g_MfpRegs[timer.controlRegister] >> timer.modeShift & MODE_BITS;
}

bool IsEnabled(const MfpTimer& timer) {
    return Mfp_ChannelBit(MFP_IERA, timer.channel);
}

bool CountsLines(const MfpTimer& timer) {
    return timer.channel == MFP_CH_TIMER_B && Mfp_TimerBCountsLines();
}

// ---- Starting timers ----

int32_t ToCpuCycles(int32_t mfpClocks) {
    return int64_t{mfpClocks} * CPU_CLOCK_HZ / MFP_CLOCK_HZ;
}

// The data register is read only here: a new value waits for the timer's next start.
void StartCountdown(const MfpTimer& timer, int32_t now) {
    const int32_t prescaler = MFP_PRESCALERS[ModeOf(timer) & PRESCALER_BITS];
    const uint8_t count = g_MfpRegs[timer.dataRegister];
    const int32_t period = ToCpuCycles(prescaler * (count == 0 ? COUNT_OF_ZERO : count));
    g_MfpTimers[timer.index] = {ToCpuCycles(prescaler), period, now + period};
}

void Mfp_StartTimerA(int32_t now) {
    if (Mfp_TimerRunning(MFP_TIMER_A)) StartCountdown(MFP_TIMER_A, now);
}

void Mfp_StartTimerB(int32_t now) {
    if (!Mfp_TimerRunning(MFP_TIMER_B)) return;
    if (!Mfp_TimerBCountsLines()) {
        StartCountdown(MFP_TIMER_B, now);
    } else if (ModeOf(MFP_TIMER_B) == MFP_EVENT_MODE) {
        g_TimerBLinesLeft = g_MfpRegs[MFP_TBDR];
        g_MfpTimers[MFP_TIMER_B.index].expiry = 0;
    }
}

// The two share a control register, and whatever starts one restarts the other.
void Mfp_StartTimersCD(int32_t now) {
    for (const MfpTimer& timer : {MFP_TIMER_D, MFP_TIMER_C}) {
        if (IsEnabled(timer) && ModeOf(timer) & PRESCALER_BITS) {
            StartCountdown(timer, now);
        } else {
            g_MfpTimers[timer.index].expiry = TIMER_STOPPED;
        }
    }
}

// ---- Registers. A write that can move the next interrupt ends the slice, so the scheduler sees it. ----

uint16_t Mfp_ReadRegister(IoAccess access) {
    return access.OddResult(g_MfpRegs[RegisterOf(access)]);
}

void Mfp_WriteRegister(IoAccess access) {
    g_MfpRegs[RegisterOf(access)] = access.OddByte();
}

uint16_t Mfp_ReadGpip(IoAccess access) {
    return Mfp_ReadRegister(access) | GPIP_COLOUR_MONITOR;
}

// Stores an enable register, and gives the channels that were not enabled both before and after.
uint8_t StoreEnables(IoAccess access) {
    const uint8_t kept = g_MfpRegs[RegisterOf(access)] & access.OddByte();
    Mfp_WriteRegister(access);
    Cpu_EndSlice();
    return ~kept;
}

void Mfp_WriteIera(IoAccess access) {
    const uint8_t restarted = StoreEnables(access);
    if (restarted & Mfp_ChannelMask(MFP_CH_TIMER_B)) Mfp_StartTimerB(access.now);
    if (restarted & Mfp_ChannelMask(MFP_CH_TIMER_A)) Mfp_StartTimerA(access.now);
}

void Mfp_WriteIerb(IoAccess access) {
    constexpr uint8_t TIMERS_CD = Mfp_ChannelMask(MFP_CH_TIMER_C) | Mfp_ChannelMask(MFP_CH_TIMER_D);
    if (StoreEnables(access) & TIMERS_CD) Mfp_StartTimersCD(access.now);
}

void Mfp_ClearBits(IoAccess access) {
    g_MfpRegs[RegisterOf(access)] &= access.OddByte();
    Cpu_EndSlice();
}

void Mfp_WriteVector(IoAccess access) {
    Mfp_WriteRegister(access);
    if (!(access.OddByte() & VR_SOFTWARE_END_OF_INTERRUPT)) g_MfpRegs[MFP_ISRA] = g_MfpRegs[MFP_ISRB] = 0;
}

template <void (*Start)(int32_t now)>
void Mfp_WriteTimerControl(IoAccess access) {
    Mfp_WriteRegister(access);
    Start(access.now);
    Cpu_EndSlice();
}

// Whether the data register shows the countdown instead of what was stored.
bool ShowsCountdown(const MfpTimer& timer) {
    if (timer.controlRegister == MFP_TCDCR) return IsEnabled(timer) && ModeOf(timer) != 0;
    return g_MfpRegs[timer.controlRegister] != 0 && !(ModeOf(timer) & MFP_EVENT_MODE);
}

uint16_t Mfp_ReadTimerData(IoAccess access) {
    const MfpTimer& timer = MFP_TIMERS[(RegisterOf(access) - MFP_TADR) / 2];
    if (CountsLines(timer)) return access.OddResult(g_TimerBLinesLeft);
    if (!ShowsCountdown(timer)) return Mfp_ReadRegister(access);

    const MfpCountdown& countdown = g_MfpTimers[timer.index];
    return access.OddResult(static_cast<uint32_t>(countdown.expiry - access.now) / countdown.tick);
}

}  // namespace

constinit const IoPage g_MfpPage =
    IoPage(IoWait::Always)
        .ByteOrWord({MFP_GPIP, MFP_UDR, 2}, Mfp_ReadRegister, Mfp_WriteRegister)
        .ByteOrWord(MFP_GPIP, Mfp_ReadGpip, Mfp_WriteRegister)
        .ByteOrWord(MFP_IERA, Mfp_ReadRegister, Mfp_WriteIera)
        .ByteOrWord(MFP_IERB, Mfp_ReadRegister, Mfp_WriteIerb)
        .ByteOrWord({MFP_IPRA, MFP_ISRB, 2}, Mfp_ReadRegister, Mfp_ClearBits)
        .ByteOrWord(MFP_VR, Mfp_ReadRegister, Mfp_WriteVector)
        .ByteOrWord(MFP_TACR, Mfp_ReadRegister, Mfp_WriteTimerControl<Mfp_StartTimerA>)
        .ByteOrWord(MFP_TBCR, Mfp_ReadRegister, Mfp_WriteTimerControl<Mfp_StartTimerB>)
        .ByteOrWord(MFP_TCDCR, Mfp_ReadRegister, Mfp_WriteTimerControl<Mfp_StartTimersCD>)
        .ByteOrWord({MFP_TADR, MFP_TDDR, 2}, Mfp_ReadTimerData, Mfp_WriteRegister);

void Mfp_Init() {
    g_MfpRegs.fill(0);
    g_MfpTimers.fill(MfpCountdown());
    g_TimerBLinesLeft = 0;
}

void Mfp_Reset() {
    for (MfpCountdown& countdown : g_MfpTimers) countdown.expiry = TIMER_STOPPED;
    for (int offset = MFP_IPRA; offset <= MFP_TCDCR; offset += 2) g_MfpRegs[offset] = 0;
    g_MfpRegs[MFP_IERA] = g_MfpRegs[MFP_IERB] = ALL_CHANNELS;
    g_MfpRegs[MFP_VR] = VR_SOFTWARE_END_OF_INTERRUPT;

    // Left low, this line would tell TOS that a device answers on the hard-disk port.
    Mfp_ReleaseLine(MfpLine::Disk);
}

// A timer that is faster than the scheduler's passes falls ever further behind. What it owes beyond one frame
// is forgotten: those expiries could only set a pending bit that is set already.
void Mfp_EndFrame() {
    for (const MfpTimer& timer : MFP_TIMERS) {
        int32_t& expiry = g_MfpTimers[timer.index].expiry;
        if (Mfp_TimerRunning(timer)) expiry = std::max(expiry, 0) - FRAME_CYCLES;
    }
}

bool Mfp_OfferChannel(int channel) {
    const int inService = g_MfpRegs[MFP_ISRA] << 8 | g_MfpRegs[MFP_ISRB];
    const bool wanted = Mfp_ChannelBit(MFP_IPRA, channel) && Mfp_ChannelBit(MFP_IMRA, channel) &&
                        Mfp_ChannelBit(MFP_IERA, channel);
    if (!wanted || inService >> channel != 0) return false;
    if (Cpu_RequestInterrupt(MFP_INTERRUPT_LEVEL, MFP_VECTOR_BASE + channel) != CPU_IRQ_ACCEPTED) {
        return false;
    }

    Mfp_ChannelRegister(MFP_IPRA, channel) &= ~Mfp_ChannelMask(channel);
    if (g_MfpRegs[MFP_VR] & VR_SOFTWARE_END_OF_INTERRUPT) {
        Mfp_ChannelRegister(MFP_ISRA, channel) |= Mfp_ChannelMask(channel);
    }
    return true;
}

bool Mfp_RaiseInterrupt(int channel) {
    if (!Mfp_ChannelBit(MFP_IERA, channel)) return false;
    Mfp_ChannelRegister(MFP_IPRA, channel) |= Mfp_ChannelMask(channel);
    return Mfp_OfferChannel(channel);
}

bool Mfp_CountLine() {
    if (--g_TimerBLinesLeft != 0) return false;
    g_TimerBLinesLeft = g_MfpRegs[MFP_TBDR];
    return Mfp_RaiseInterrupt(MFP_CH_TIMER_B);
}
