#include "machine/scheduler.h"

#include <algorithm>
#include <array>

#include "cpu/cpu.h"
#include "floppy/fdc.h"
#include "machine/acia.h"
#include "machine/bus/frame_timing.h"
#include "machine/frame_output.h"
#include "machine/ikbd.h"
#include "machine/mfp.h"
#include "video/shifter.h"

namespace {

constexpr int32_t FIRST_LINE_START = 432;
constexpr int32_t FIRST_HBL_CYCLE = 16;
constexpr int32_t VBL_CYCLE = 80;
constexpr int32_t IKBD_POLL_CYCLES = 10016;

constexpr int HBL_LEVEL = 2;
constexpr int VBL_LEVEL = 4;

constexpr int DISPLAY_WINDOW_FIRST_LINE = 64;
constexpr int DISPLAY_WINDOW_LAST_LINE = 263;

// The MFP has a crystal of its own, so it sees some lines begin four cycles late. The pattern moves on by one
// line each frame.
constexpr std::array<uint8_t, 33> g_LineJitter = {
    0, 0, 0, 0, 4, 0, 4, 0, 0, 4, 0,  //
    4, 0, 4, 0, 0, 4, 0, 4, 0, 4, 0,  //
    0, 4, 0, 4, 0, 4, 0, 0, 4, 0, 4,
};

// Whole patterns, and more than a frame has lines: the phase less the line is never negative.
constexpr uint32_t FIRST_JITTER_PHASE = 10 * g_LineJitter.size();

int32_t g_LineStart;     // of the next line, without its jitter
int32_t g_LineBoundary;  // and with it
int32_t g_LineCounter;
uint32_t g_JitterPhase;
int32_t g_VblTime;
int32_t g_HblTime;
int32_t g_IkbdPollTime;

int32_t LineJitter() {
    return g_LineJitter[(g_JitterPhase - g_LineCounter) % g_LineJitter.size()];
}

void SetLineStart(int32_t time) {
    g_LineStart = time;
    g_LineBoundary = time + LineJitter();
}

void RestartLines() {
    g_LineCounter = 0;
    const int32_t lateness = LineJitter();
    g_JitterPhase = FIRST_JITTER_PHASE + (g_JitterPhase + 1) % g_LineJitter.size();
    SetLineStart(FIRST_LINE_START + lateness);
}

void EndFrame() {
    Frame_ShowPicture();
    Frame_PlaySound();

    // What the 68000 ran past the end counts in the next frame.
    g_CpuCycleCounter -= FRAME_CYCLES;
    Mfp_EndFrame();
    Fdc_EndFrame();
    g_HblTime -= FRAME_CYCLES;
    g_IkbdPollTime -= FRAME_CYCLES;

    g_VblTime = VBL_CYCLE;
    RestartLines();
    Shifter_StartFrame();
}

// One look at every source of events. A step does what is due and notes when it is due next. It returns true
// when it has requested an interrupt, which ends the pass.
class Pass {
public:
    explicit Pass(int32_t now) : now_(now) {}

    // The MFP's channels are not visited by priority: Timer B comes first, since rasters hang on it.
    int32_t Run() {
        const bool newLine = CrossLineBoundary();
        const bool requested = Pending(MFP_CH_TIMER_B) || TimerB(newLine) ||     //
                               Pending(MFP_CH_TIMER_A) || Timer(MFP_TIMER_A) ||  //
                               Pending(MFP_CH_FDC) || Floppy() ||                //
                               Pending(MFP_CH_ACIA) || Keyboard() ||             //
                               Pending(MFP_CH_TIMER_C) || Timer(MFP_TIMER_C) ||  //
                               Pending(MFP_CH_TIMER_D) || Timer(MFP_TIMER_D) ||  //
                               Blank(g_VblTime, FRAME_CYCLES, VBL_LEVEL) ||      //
                               Blank(g_HblTime, LINE_CYCLES, HBL_LEVEL);
        return requested ? SCHED_CALL_AGAIN : (next_ - now_ + CPU_BUS_GRID - 1) & -CPU_BUS_GRID;
    }

private:
    bool IsDue(int32_t time) const { return now_ >= time; }
    void WakeAt(int32_t time) { next_ = std::min(next_, time); }

    static bool Pending(int channel) {
        return Mfp_ChannelBit(MFP_IPRA, channel) && Mfp_OfferChannel(channel);
    }

    bool CrossLineBoundary() {
        const bool crossed = IsDue(g_LineBoundary);
        if (crossed) {
            if (++g_LineCounter == DISPLAY_WINDOW_FIRST_LINE) g_DisplayWindow = true;
            SetLineStart(g_LineStart + LINE_CYCLES);
        }
        WakeAt(g_LineBoundary);
        return crossed;
    }

    bool Timer(const MfpTimer& timer) {
        if (!Mfp_TimerRunning(timer)) return false;
        MfpCountdown& countdown = g_MfpTimers[timer.index];
        const bool expired = IsDue(countdown.expiry);
        if (expired) countdown.expiry += countdown.period;
        WakeAt(countdown.expiry);
        return expired && Mfp_RaiseInterrupt(timer.channel);
    }

    // Only here does the display window close before the frame ends. Its last line still counts.
    bool TimerB(bool newLine) {
        if (!Mfp_TimerBCountsLines()) return Timer(MFP_TIMER_B);
        if (!newLine || !g_DisplayWindow || !Mfp_TimerRunning(MFP_TIMER_B)) return false;
        if (g_LineCounter == DISPLAY_WINDOW_LAST_LINE) g_DisplayWindow = false;
        return Mfp_CountLine();
    }

    bool Floppy() {
        if (g_FdcState.eventState == FDC_EVENT_NONE) return false;
        const bool completed = IsDue(g_FdcState.eventTime) && Fdc_ServiceEvent(now_);
        WakeAt(g_FdcState.eventTime);
        return completed && Mfp_RaiseInterrupt(MFP_CH_FDC);
    }

    bool Keyboard() {
        const bool polled = IsDue(g_IkbdPollTime);
        if (polled) g_IkbdPollTime += IKBD_POLL_CYCLES;
        WakeAt(g_IkbdPollTime);
        if (!polled) return false;

        Ikbd_ScanInput();
        if (!Ikbd_ByteReady()) return false;
        Acia_Receive(Ikbd_PopByte());
        return Mfp_RaiseInterrupt(MFP_CH_ACIA);
    }

    bool Blank(int32_t& time, int32_t period, int level) {
        if (!IsDue(time)) {
            WakeAt(time);
            return false;
        }
        time += period;
        return Cpu_RequestInterrupt(level, CPU_AUTOVECTOR) == CPU_IRQ_ACCEPTED;
    }

    const int32_t now_;
    int32_t next_ = FRAME_CYCLES;
};

}  // namespace

void Sched_Init() {
    g_CpuCycleCounter = 0;
    g_LineCounter = 0;
    g_JitterPhase = FIRST_JITTER_PHASE;
    SetLineStart(FIRST_LINE_START);
    g_VblTime = VBL_CYCLE;
    g_HblTime = FIRST_HBL_CYCLE;
    g_IkbdPollTime = IKBD_POLL_CYCLES;
}

int32_t Sched_ServiceEvents() {
    if (g_CpuCycleCounter < FRAME_CYCLES) return Pass(g_CpuCycleCounter).Run();
    EndFrame();
    return SCHED_FRAME_ENDED;
}
