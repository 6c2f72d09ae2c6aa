/*
 * Exercises the emulated MFP through its registers at 0xFFFA00 and through the calls that count
 * lines and raise interrupts. The tests write registers as a program would, move g_CpuCycleCounter
 * by hand, and compare timer expiry times or the request left in g_CpuIrqState and
 * g_CpuIrqVectors. That state is global, so a request has to be taken before the next one can get
 * through.
 */
#include "machine/mfp.h"

#include <gtest/gtest.h>

#include "cpu/cpu.h"
#include "support/test_machine.h"

namespace {

constexpr int NOTHING = 0;

class MfpTest : public testing::Test, protected TestMachine {
protected:
    void Set(int offset, uint8_t value) { WriteByte(0xFFFA00 + offset, value); }
    uint8_t Get(int offset) { return ReadByte(0xFFFA00 + offset); }
    static int32_t Expiry(const MfpTimer& timer) { return g_MfpTimers[timer.index].expiry; }

    // The vector that the 68000 has been asked to take.
    static int TakeRequest() {
        // The shift binds tighter than the mask, so this tests bit 6. The vector array starts at
        // level 1, hence index 5.
        const int vector = g_CpuIrqState & 1 << 6 ? g_CpuIrqVectors[5] : NOTHING;
        g_CpuIrqState = 0;
        return vector;
    }
};

TEST_F(MfpTest, RegistersLieInTheLowByteOfEachWord) {
    WriteWord(0xFFFA00, 0x1200);
    WriteWord(0xFFFA2E, 0x1234);
    WriteByte(0xFFFA2E, 0x56);
    EXPECT_EQ(ReadWord(0xFFFA00), 0xFF80);
    EXPECT_EQ(ReadLong(0xFFFA2E), 0xFF34FFFFu);
    EXPECT_EQ(ReadByte(0xFFFA2E), 0xFF);
}

TEST_F(MfpTest, OnlyWritesThatTheSchedulerMustSeeEndTheSlice) {
    for (int offset = MFP_GPIP; offset <= MFP_UDR; offset += 2) {
        Set(offset, 0xFF);
        const bool urgent =
            (offset >= MFP_IERA && offset <= MFP_ISRB) || (offset >= MFP_TACR && offset <= MFP_TCDCR);
        EXPECT_EQ(LastIoEffects().endedSlice, urgent) << offset;
    }
}

// An expected period is count times prescaler times about 3.26385, cut to a whole number. Timer C
// in mode 5, a prescaler of 64, with count 192 gives 12288 steps and so 40106 cycles. A count of 0
// stands for 256.
TEST_F(MfpTest, APeriodIsTheCountTimesThePrescalerInCpuCycles) {
    const struct {
        MfpTimer timer;
        uint8_t control, count;
        int32_t period;
    } cases[] = {
        {MFP_TIMER_A, 0x01, 1, 13},     {MFP_TIMER_A, 0x07, 0, 167109}, {MFP_TIMER_A, 0x20, 1, 3},
        {MFP_TIMER_B, 0x02, 100, 3263}, {MFP_TIMER_B, 0x03, 10, 522},   {MFP_TIMER_C, 0x51, 192, 40106},
        {MFP_TIMER_D, 0x54, 10, 1631},  {MFP_TIMER_D, 0x06, 10, 3263},
    };
    g_CpuCycleCounter = 1000;
    for (const auto& test : cases) {
        Set(test.timer.dataRegister, test.count);
        Set(test.timer.controlRegister, test.control);
        EXPECT_TRUE(Mfp_TimerRunning(test.timer));
        EXPECT_EQ(Expiry(test.timer), 1000 + test.period) << &test - cases;
    }

    Set(MFP_TACR, 0x08);
    Set(MFP_TBCR, 0x11);
    Set(MFP_TCDCR, 0x99);
    for (const auto& test : cases) EXPECT_FALSE(Mfp_TimerRunning(test.timer));
}

TEST_F(MfpTest, ADataRegisterShowsTheCountdownWhileItsTimerRuns) {
    for (const MfpTimer& timer : {MFP_TIMER_A, MFP_TIMER_B, MFP_TIMER_C, MFP_TIMER_D}) {
        g_CpuCycleCounter = 0;
        Set(timer.dataRegister, 192);
        Set(timer.controlRegister, 5 << timer.modeShift);
        // Writing while the timer runs leaves the countdown alone: after half of the 40106 cycles,
        // 96 of 192 counts remain, and 7 appears once the timer stops.
        Set(timer.dataRegister, 7);
        g_CpuCycleCounter = 40106 / 2;
        EXPECT_EQ(Get(timer.dataRegister), 96);
        Set(timer.controlRegister, 0);
        EXPECT_EQ(Get(timer.dataRegister), 7);
    }
}

TEST_F(MfpTest, EnablingATimerStartsItAndTimersCAndDRestartTogether) {
    Set(MFP_IERA, 0x01);
    Set(MFP_IERB, 0x20);
    for (int data = MFP_TADR; data <= MFP_TDDR; data += 2) Set(data, 1);
    for (const int control : {MFP_TACR, MFP_TBCR}) Set(control, 0x01);
    Set(MFP_TCDCR, 0x11);
    EXPECT_FALSE(Mfp_TimerRunning(MFP_TIMER_A));

    g_CpuCycleCounter = 100;
    // Bit 5 starts timer A at 100. Bit 4 of IERB then starts D and restarts C, so all three expire
    // at 113, while B keeps 13 from its start at 0. The later 0x70 enables no further timer and
    // restarts nothing.
    Set(MFP_IERA, 0x21);
    Set(MFP_IERB, 0x30);
    g_CpuCycleCounter = 200;
    Set(MFP_IERB, 0x70);
    EXPECT_EQ(Expiry(MFP_TIMER_B), 13);
    for (const MfpTimer& timer : {MFP_TIMER_A, MFP_TIMER_C, MFP_TIMER_D}) EXPECT_EQ(Expiry(timer), 113);
}

TEST_F(MfpTest, TimerBCountsLinesDownAndReloads) {
    Set(MFP_IMRA, 0x01);
    Set(MFP_TBDR, 0);
    Set(MFP_TBCR, 0x08);
    // Zero counts as 256 lines, so 255 pass without a request. The 3 written meanwhile is loaded
    // when the count runs out.
    Set(MFP_TBDR, 3);
    for (int line = 1; line < 256; ++line) ASSERT_FALSE(Mfp_CountLine());
    EXPECT_EQ(Get(MFP_TBDR), 1);
    EXPECT_TRUE(Mfp_CountLine());
    EXPECT_EQ(Get(MFP_TBDR), 3);
}

TEST_F(MfpTest, AChannelWaitsWhileItIsMaskedOrTheProcessorHasARequest) {
    Set(MFP_IERB, 0x60);
    EXPECT_FALSE(Mfp_RaiseInterrupt(MFP_CH_FDC));
    EXPECT_FALSE(Mfp_RaiseInterrupt(MFP_CH_ACIA));
    EXPECT_FALSE(Mfp_RaiseInterrupt(MFP_CH_TIMER_C));
    EXPECT_EQ(Get(MFP_IPRB), 0x60);

    Set(MFP_VR, 0x40);
    Set(MFP_IMRB, 0xFF);
    EXPECT_TRUE(Mfp_OfferChannel(MFP_CH_ACIA));
    EXPECT_FALSE(Mfp_OfferChannel(MFP_CH_TIMER_C));
    EXPECT_EQ(TakeRequest(), 0x46);
    // With bit 3 of the vector register clear, taking a request marks nothing in service. Timer C
    // stays pending until the zero bit in 0xDF clears it.
    EXPECT_EQ(Get(MFP_ISRB), 0);
    EXPECT_EQ(Get(MFP_IPRB), 0x20);

    Set(MFP_IPRB, 0xDF);
    EXPECT_FALSE(Mfp_OfferChannel(MFP_CH_TIMER_C));
}

TEST_F(MfpTest, AChannelInServiceHoldsBackItselfAndThoseBelow) {
    Set(MFP_IMRA, 0xFF);
    Set(MFP_IMRB, 0xFF);
    const auto raise = [](int channel) {
        Mfp_RaiseInterrupt(channel);
        return TakeRequest();
    };
    EXPECT_EQ(raise(MFP_CH_TIMER_B), 0x48);
    EXPECT_EQ(raise(MFP_CH_TIMER_B), NOTHING);
    EXPECT_EQ(raise(MFP_CH_FDC), NOTHING);
    EXPECT_EQ(raise(MFP_CH_TIMER_A), 0x4D);

    Set(MFP_ISRA, 0xDF);
    Set(MFP_VR, 0x48);
    EXPECT_EQ(Get(MFP_ISRA), 0x01);
    // Clearing bit 3 of the vector register also drops timer B's in-service bit, which lets the
    // FDC request left pending above be offered.
    Set(MFP_VR, 0x40);
    EXPECT_TRUE(Mfp_OfferChannel(MFP_CH_FDC));
}

}  // namespace
