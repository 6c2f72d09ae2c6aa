/*
 * Drives the scheduler by hand and checks when interrupts reach the processor within a frame.
 * Sched_ServiceEvents handles what is due at g_CpuCycleCounter and returns how many cycles may run
 * before the next call. The caller must add that number to the counter itself and clear requests
 * it has taken, since a pending one blocks another of its level. Most tests read their times from
 * TraceFrame.
 */
#include "machine/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "cpu/cpu.h"
#include "machine/bus/frame_timing.h"
#include "machine/mfp.h"
#include "platform/events.h"
#include "platform/host/memory_host.h"
#include "support/test_machine.h"

namespace {

using testing::ElementsAre;
using Times = std::vector<int32_t>;

constexpr int HBL_VECTOR = 26;
constexpr int VBL_VECTOR = 28;
constexpr int ACIA_VECTOR = 0x46;
constexpr int TIMER_C_VECTOR = 0x45;
constexpr int TIMER_B_VECTOR = 0x48;

class SchedulerTest : public testing::Test, protected TestMachine {
protected:
    SchedulerTest() {
        // Bit 3 of the vector register stays clear because the traces never end an interrupt; with
        // in-service bits, the first one would hold back its own channel from then on.
        Set(MFP_VR, 0x40);
        Set(MFP_IMRA, 0xFF);
        Set(MFP_IMRB, 0xFF);
    }

    void Set(int offset, uint8_t value) { WriteByte(0xFFFA00 + offset, value); }

    // One frame of a processor that takes every interrupt at once and in no time. Gives the times by vector.
    static std::map<int, Times> TraceFrame() {
        std::map<int, Times> trace;
        for (int32_t cycles; (cycles = Sched_ServiceEvents()) != SCHED_FRAME_ENDED;) {
            for (int level = 1; level <= CPU_HIGHEST_LEVEL; ++level) {
                if (g_CpuIrqState >> level & 1) {
                    trace[g_CpuIrqVectors[level - 1]].push_back(g_CpuCycleCounter);
                }
            }
            g_CpuIrqState = 0;
            g_CpuCycleCounter += cycles;
        }
        return trace;
    }
};

TEST_F(SchedulerTest, SlicesRunFromEventToEvent) {
    Times results;
    for (int call = 0; call < 8; ++call) {
        results.push_back(Sched_ServiceEvents());
        g_CpuCycleCounter += results.back();
    }
    // The second HBL, at 528, is refused because the first is still pending.
    EXPECT_THAT(results, ElementsAre(16, 0, 64, 0, 432 - 80, 528 - 432, 948 - 528, 1040 - 948));
}

TEST_F(SchedulerTest, EveryFrameHasOneVblAndAnHblOnEachLine) {
    for (int frame = 0; frame < 2; ++frame) {
        auto trace = TraceFrame();
        EXPECT_THAT(trace[VBL_VECTOR], ElementsAre(80));
        ASSERT_EQ(trace[HBL_VECTOR].size(), 313u);
        EXPECT_EQ(trace[HBL_VECTOR].back(), Frame_Time(312, 16));
    }

    // The 4 cycles run beyond the frame's end are carried into the next frame.
    g_CpuCycleCounter = FRAME_CYCLES + 4;
    EXPECT_EQ(Sched_ServiceEvents(), SCHED_FRAME_ENDED);
    EXPECT_EQ(g_CpuCycleCounter, 4);
}

TEST_F(SchedulerTest, TimerBSeesTheDisplayedLinesWithAJitterThatMovesEachFrame) {
    const std::string late = "000010100101010010101001010100101";
    Set(MFP_TBDR, 1);
    Set(MFP_TBCR, 0x08);
    for (int frame = 0; frame < 70; ++frame) {
        const int frameLateness = frame > 0 && late[(frame - 1) % 33] == '1' ? 4 : 0;
        Times expected;
        for (int line = 63; line < 263; ++line) {
            const int lineLateness = late[(330 + frame - line) % 33] == '1' ? 4 : 0;
            expected.push_back(Frame_Time(line, 432) + frameLateness + lineLateness);
        }
        ASSERT_EQ(TraceFrame()[TIMER_B_VECTOR], expected) << frame;
    }
}

TEST_F(SchedulerTest, ATimerKeepsItsPeriodAcrossFrames) {
    Set(MFP_TCDR, 192);
    Set(MFP_TCDCR, 0x50);
    // The period is 40106 cycles, and a request shows at the next multiple of 4: 40106 becomes
    // 40108, while 80212 stays. The fourth expiry, 160424, lies 168 cycles into the second frame,
    // as a frame has 160256.
    EXPECT_THAT(TraceFrame()[TIMER_C_VECTOR], ElementsAre(40108, 80212, 120320));
    EXPECT_THAT(TraceFrame()[TIMER_C_VECTOR], ElementsAre(168, 40276, 80380, 120488));
}

TEST_F(SchedulerTest, TimersThatExpireTogetherInterruptInTurn) {
    for (int data = MFP_TADR; data <= MFP_TDDR; data += 2) Set(data, 1);
    for (const int control : {MFP_TACR, MFP_TBCR}) Set(control, 0x01);
    Set(MFP_TCDCR, 0x11);
    g_CpuCycleCounter = 13;
    for (const int vector : {0x48, 0x4D, 0x45, 0x44}) {
        g_CpuIrqState = 0;
        EXPECT_EQ(Sched_ServiceEvents(), SCHED_CALL_AGAIN);
        EXPECT_EQ(g_CpuIrqVectors[5], vector);
        // While one request is pending the other expired timers have to wait, and the scheduler
        // asks to be called again 4 cycles later.
        EXPECT_EQ(Sched_ServiceEvents(), 4);
    }
}

TEST_F(SchedulerTest, TheKeyboardDeliversOneByteAtEachPoll) {
    MemoryHost_Key(VK_LCONTROL, true);
    Events_Pump();
    // Polls are 10016 cycles apart and 16 of them fill a frame exactly, so they fall at the same
    // times in the next frame.
    EXPECT_THAT(TraceFrame()[ACIA_VECTOR], ElementsAre(10016, 20032, 30048));
    EXPECT_EQ(ReadByte(0xFFFC02), 0x80);

    MemoryHost_Key('A', true);
    Events_Pump();
    EXPECT_THAT(TraceFrame()[ACIA_VECTOR], ElementsAre(0));
}

TEST_F(SchedulerTest, ATimerFasterThanTheProcessorNeitherOverflowsNorHangsAStop) {
    BootCode({0x60FE, 0x4E72, 0x2700, 0x60FA});  // bra *; then stop #$2700 in a loop
    Set(MFP_TADR, 1);
    Set(MFP_TACR, 0x20);
    Set(MFP_TBCR, 0x08);
    RunFrames(5);
    for (const MfpCountdown& timer : g_MfpTimers) EXPECT_GE(timer.expiry, -FRAME_CYCLES);

    // Skips the two-byte branch to reach the stop, where no instructions pass the time. The frames
    // can then end only if the scheduler itself keeps moving forward.
    Cpu_SetPc(ROM_ADDRESS + CODE_OFFSET + 2);
    RunFrames(2);
    EXPECT_GT(g_MfpTimers[MFP_TIMER_A.index].expiry, -LINE_CYCLES);
}

}  // namespace
