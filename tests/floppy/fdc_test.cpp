/*
 * Drives the floppy controller through its memory-mapped registers, as a program on the Atari ST
 * would, and checks status, timing, transferred data and drive noise. A command schedules an event
 * in g_FdcState instead of finishing at once. Most tests leave the clock at NOW, read the wait
 * from the event's time and call Fdc_ServiceEvent themselves, while the last one runs whole
 * frames. Sectors are filled with their own number, counted from 0 over the image, so a word in
 * the buffer tells which sector was read.
 */
#include "floppy/fdc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/drive_noise.h"
#include "cpu/cpu.h"
#include "floppy/disk_image.h"
#include "floppy/images.h"
#include "machine/bus/frame_timing.h"
#include "machine/bus/memory.h"
#include "machine/memory_map.h"
#include "platform/host/display.h"
#include "support/test_machine.h"
#include "video/osd.h"

namespace {

// Modes of the DMA chip.
constexpr uint16_t COMMAND = 0x80;
constexpr uint16_t TRACK = 0x82;
constexpr uint16_t SECTOR = 0x84;
constexpr uint16_t DATA = 0x86;
constexpr uint16_t HARD_DISK = 0x88;
constexpr uint16_t COUNT = 0x90;

constexpr int32_t NOW = 1000;
constexpr int32_t SPIN_UP = 9600000;
constexpr int32_t SETTLE = 120000;
constexpr uint32_t BUFFER = 0x10000;
// Both bytes are the same, so RAM can be filled bytewise and still be compared as words.
constexpr uint16_t UNTOUCHED = 0xAAAA;

class FdcTest : public testing::Test, protected TestMachine {
protected:
    FdcTest() {
        g_CpuCycleCounter = NOW;
        std::fill_n(g_RamBase, RAM_AREA_BYTES, UNTOUCHED & 0xFF);
        // 1440 sectors make 80 tracks with 2 sides of 9 sectors.
        Insert(1440);
        SelectSide(0);
    }

    static void Insert(int sectors) {
        ASSERT_EQ(Disk_LoadImage(WriteFile("a.st", NumberedSectors(sectors))), LoadResult::Loaded);
    }

    // The mode word has to go first, since it decides which register the access to 0xFF8604
    // reaches.
    void Set(uint16_t mode, uint16_t value) {
        WriteWord(0xFF8606, mode);
        WriteWord(0xFF8604, value);
    }

    uint16_t Get(uint16_t mode) {
        WriteWord(0xFF8606, mode);
        return ReadWord(0xFF8604);
    }

    void SelectSide(int side) {
        WriteByte(0xFF8800, 14);
        // Bit 0 of the sound chip's port selects the side, and it is set for side 0.
        WriteByte(0xFF8802, side == 0 ? 0x05 : 0x04);
    }

    // The address goes in as three parts, from the low byte to the high one, followed by the
    // number of sectors the DMA may move.
    void AimDma(uint32_t address, uint16_t sectors) {
        WriteByte(0xFF860D, address);
        WriteByte(0xFF860B, address >> 8);
        WriteWord(0xFF8608, address >> 16);
        Set(COUNT, sectors);
    }

    // The line is active low: bit 5 clear means the controller asks for an interrupt.
    bool Interrupting() { return !(ReadByte(0xFFFA01) & 0x20); }
    static int32_t Delay() { return g_FdcState.eventTime - NOW; }

    // Gives the final status.
    uint16_t Complete() {
        // Runs the pending event at once, without the CPU having to pass the time.
        EXPECT_TRUE(Fdc_ServiceEvent(NOW));
        EXPECT_TRUE(Interrupting());
        return Get(COMMAND);
    }

    // Writes the track register directly instead of seeking. The mode used for the command can
    // carry further DMA bits.
    uint16_t Read(int track, int sector, uint16_t mode = COMMAND) {
        Set(TRACK, track);
        Set(SECTOR, sector);
        Set(mode, 0x80);
        return Complete();
    }
};

TEST_F(FdcTest, TheModeWordSelectsTheRegister) {
    // The values differ by mode, so a mix-up would show. Track and sector keep only the low byte,
    // and the count bit wins over the register bits in COUNT | DATA.
    for (const uint16_t mode : {TRACK, SECTOR, DATA, COUNT}) Set(mode, 0x1200 + mode);
    EXPECT_EQ(Get(TRACK), TRACK);
    EXPECT_EQ(Get(SECTOR), SECTOR);
    EXPECT_EQ(Get(DATA), 0x1286);
    EXPECT_EQ(Get(COUNT | DATA), 0x1290);
    EXPECT_EQ(ReadByte(0xFF8605), 0xFF);
    EXPECT_EQ(ReadWord(0xFF8606), 0xFFFF);
}

// The low two bits of a command choose the time per track: 48000, 96000, 16000 and 24000 cycles
// for 0 to 3. Restore from track 10 at rate 0 thus takes 480000, plus the settling and, with the
// motor off, the spin-up, which bit 0x08 leaves out. Steps do not settle here.
TEST_F(FdcTest, HeadCommandsTakeTheDrivesTime) {
    const struct {
        uint16_t command;
        bool motorOn;
        int32_t from, to, delay;
        // Bit 0x04 stands for track 0. While busy it still tells where the head was before the
        // command, so the seek from 0 to 5 shows 0xA5 first and 0xA0 at the end, although the
        // track register already reads 5.
        uint16_t busyStatus, finalStatus;
        const NoiseSample* noise;
    } cases[] = {
        {0x00, false, 10, 0, SPIN_UP + 480000 + SETTLE, 0x81, 0xA4, &g_NoiseStartUp},
        {0x08, false, 6, 0, 288000 + SETTLE, 0x81, 0xA4, &g_NoiseSeek},
        {0x13, true, 0, 5, 5 * 24000 + SETTLE, 0xA5, 0xA0, &g_NoiseStep},
        {0x18, true, 5, 5, SETTLE, 0x81, 0xA0, nullptr},
        {0x22, true, 5, 6, 16000, 0xA1, 0xA0, &g_NoiseStep},  // onwards, as the last seek went
        {0x71, true, 1, 0, 96000, 0xA1, 0xA4, &g_NoiseStep},
        {0x32, true, 5, 4, 16000, 0xA1, 0xA0, &g_NoiseStep},
        {0x42, true, 0, 1, 16000, 0xA5, 0xA0, &g_NoiseStep},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        g_FdcState.motorOn = test.motorOn;
        g_DriveNoiseCurrent = nullptr;
        Set(TRACK, test.from);
        Set(DATA, test.to);
        Set(COMMAND, test.command);
        EXPECT_TRUE(LastIoEffects().endedSlice);
        EXPECT_FALSE(Interrupting());
        EXPECT_EQ(Get(COMMAND), test.busyStatus);
        EXPECT_EQ(Get(TRACK), test.to);
        EXPECT_EQ(Delay(), test.delay);
        EXPECT_EQ(g_DriveNoiseCurrent, test.noise);
        EXPECT_EQ(Complete(), test.finalStatus);
    }
}

TEST_F(FdcTest, AWildTrackStaysInsideTheClockAndTheImage) {
    AimDma(BUFFER, 1);
    Set(DATA, 0xFFFF);
    Set(COMMAND, 0x11);
    // Only the low byte counts. 65535 steps of 96000 cycles would not fit into 32 bits, while 255
    // steps do.
    EXPECT_GT(Delay(), 255 * 96000);
    Complete();
    SelectSide(0);
    EXPECT_EQ(Read(0xFF, 1), 0x80);
    // Track 255 is held to the last one, 79. With 18 sectors per track over both sides, its first
    // sector has the number 1422.
    EXPECT_EQ(ReadWord(BUFFER), 79 * 18);

    AimDma(BUFFER, 1);
    for (const uint16_t restoreThenStepOut : {0x01, 0x60}) {
        Set(COMMAND, restoreThenStepOut);
        EXPECT_GT(Delay(), 0);
        Complete();
    }
    EXPECT_EQ(Read(0xFF, 3), 0x80);
    // After stepping out from track 0 the same 0xFF reads track 0, whose third sector has the
    // number 2. The restore below is then charged a single step.
    EXPECT_EQ(ReadWord(BUFFER), 2);
    Set(COMMAND, 0x00);
    EXPECT_EQ(Delay(), 48000 + SETTLE);
}

TEST_F(FdcTest, AReadFindsItsSectorByTrackAndSide) {
    AimDma(BUFFER, 1);
    SelectSide(1);
    EXPECT_EQ(Read(79, 9), 0x80);
    SelectSide(0);
    EXPECT_EQ(Read(2, 3), 0x80);
    Insert(720);
    SelectSide(1);
    EXPECT_EQ(Read(2, 3), 0x80);

    // The DMA address moves on from read to read, so the three sectors lie one behind the other.
    // They are 79 * 18 + 9 + 8 = 1439, 2 * 18 + 2 = 38 and, on the single-sided disk, 2 * 9 + 2 =
    // 20.
    EXPECT_EQ(ReadLong(BUFFER + 510), 1439u << 16 | 38);
    EXPECT_EQ(ReadLong(BUFFER + 1534), 20u << 16 | UNTOUCHED);
}

TEST_F(FdcTest, AMultipleReadRunsToTheEndOfTheTrackAndMovesWhatTheDmaAllows) {
    AimDma(BUFFER, 2);
    Set(SECTOR, 7);
    Set(COMMAND, 0x94);
    EXPECT_EQ(Get(COMMAND), 0x81);
    // Bit 0x10 reads on from sector 7 through 9, at 160000 cycles each, and bit 0x04 adds the
    // settling time.
    EXPECT_EQ(Delay(), SPIN_UP + SETTLE + 3 * 160000);
    EXPECT_EQ(Complete(), 0x90);
    // Two sectors were allowed, so the data ends with sector 8, which has the number 7, although
    // the command ran past it and ended with not found.
    EXPECT_EQ(ReadLong(BUFFER + 1022), 7u << 16 | UNTOUCHED);
}

TEST_F(FdcTest, ASectorThatIsNotThereIsNotFound) {
    AimDma(BUFFER, 1);
    EXPECT_EQ(Read(0, 0), 0x90);
    EXPECT_EQ(Read(0, 10), 0x90);
    Insert(2);
    EXPECT_EQ(Read(0, 3), 0x90);
    Disk_Eject();
    Set(SECTOR, 1);
    Set(COMMAND, 0x80);
    EXPECT_EQ(Delay(), 6400000);
    EXPECT_EQ(Complete(), 0x90);
    EXPECT_EQ(ReadWord(BUFFER), UNTOUCHED);
}

TEST_F(FdcTest, ATransferNeedsTheDmaToBeReading) {
    AimDma(BUFFER, 1);
    // The command succeeds as far as the controller can tell. Only the DMA moves nothing, and its
    // address stays put.
    EXPECT_EQ(Read(0, 2, COMMAND | 0x040), 0x80);
    EXPECT_EQ(Read(0, 2, COMMAND | 0x100), 0x80);
    Set(COUNT, 0);
    EXPECT_EQ(Read(0, 2), 0x80);
    EXPECT_EQ(ReadWord(BUFFER), UNTOUCHED);
    EXPECT_EQ(g_FdcState.dmaAddress, BUFFER);
}

TEST_F(FdcTest, ATransferSparesTheResetVectorsAndStopsAtTheEndOfRam) {
    AimDma(4, 2);
    Set(SECTOR, 8);
    Set(COMMAND, 0x90);
    Complete();
    // The first 8 bytes of RAM are left out, but the address still advances by two full sectors,
    // from 4 to 0x404.
    EXPECT_EQ(ReadLong(6), uint32_t{UNTOUCHED} << 16 | 7);
    EXPECT_EQ(ReadLong(0x202), 7u << 16 | 8);
    EXPECT_EQ(g_FdcState.dmaAddress, 0x404u);

    Mem_SetRamSize(0);
    // Only one word fits below the end of RAM at 0x80000. The second read starts beyond it and
    // must leave no trace.
    AimDma(0x7FFFE, 1);
    Read(0, 2);
    Read(0, 3);
    // The larger size makes the word at 0x80000 readable, so that a write past the old end would
    // show.
    Mem_SetRamSize(1);
    EXPECT_EQ(ReadLong(0x7FFFE), 1u << 16 | UNTOUCHED);
}

TEST_F(FdcTest, TheHardDiskSideOnlyZeroesTheBufferAndSparesTheResetVectors) {
    AimDma(0, 2);
    Set(HARD_DISK, 0x00);
    EXPECT_EQ(ReadLong(6), uint32_t{UNTOUCHED} << 16);
    EXPECT_EQ(ReadLong(0x3FE), UNTOUCHED);
    EXPECT_EQ(g_FdcState.eventState, FDC_EVENT_NONE);

    Mem_SetRamSize(3);
    // 65535 sectors from the last word of RAM reach far beyond it, and the byte put into ROM shows
    // whether the clearing stopped.
    AimDma(0x3FFFFE, 0xFFFF);
    g_RomBase[0] = 1;
    Set(0x00, 0x00);
    EXPECT_EQ(ReadWord(0x3FFFFE), 0);
    EXPECT_EQ(g_RomBase[0], 1);
}

TEST_F(FdcTest, OnlyForceInterruptGetsThroughWhileBusy) {
    Set(COMMAND, 0x40);
    Set(COMMAND, 0x40);
    // The second step was ignored, or the track would be 2.
    EXPECT_EQ(Get(TRACK), 1);
    Set(COMMAND, 0xD8);
    // 0xD8 leaves an event that is due immediately, while 0xD0 below raises the interrupt by
    // itself and leaves only the motor's event.
    EXPECT_EQ(Delay(), 0);
    EXPECT_EQ(Complete(), 0xA0);

    Set(COMMAND, 0x40);
    Set(COMMAND, 0xD0);
    EXPECT_TRUE(Interrupting());
    EXPECT_EQ(Get(COMMAND), 0xA0);
    EXPECT_EQ(g_FdcState.eventState, FDC_EVENT_MOTOR_OFF);
}

TEST_F(FdcTest, WritesAndTrackCommandsEndAtOnceAndSaySo) {
    // Draws the message on a blank screen. The result must be captured before Osd_SetText replaces
    // the text, and the same text drawn again serves as the expected picture.
    const auto notice = [] {
        std::vector<uint16_t> screen(SCREEN_PIXELS);
        Osd_Draw(screen.data(), SCREEN_WIDTH);
        return screen;
    };
    const struct {
        uint16_t command, status;
        const char* text;
    } cases[] = {{0xC0, 0xA0, ""},
                 {0xA0, 0x80, "FDC WRITE SECTOR"},
                 {0xE0, 0xA0, "FDC READ TRACK"},
                 {0xF0, 0xA0, "FDC WRITE TRACK"}};
    for (const auto& test : cases) {
        Set(COMMAND, test.command);
        EXPECT_EQ(Delay(), 0x400);
        EXPECT_EQ(Complete(), test.status);
        const std::vector<uint16_t> shown = notice();
        Osd_SetText(0, test.text);
        EXPECT_TRUE(shown == notice()) << test.text;
    }
}

TEST_F(FdcTest, FastDiskCutsEveryWait) {
    g_FastDisk = 1;
    Set(TRACK, 79);
    for (const uint16_t command : {0x00, 0x84}) {
        Set(COMMAND, command);
        // The restore from track 79 and the read with its settling time shrink to the same short
        // wait.
        EXPECT_EQ(Delay(), 0x400);
        Complete();
    }
}

TEST_F(FdcTest, ACommandCompletesAcrossFramesAndTheMotorStopsLater) {
    // A branch to itself keeps the CPU busy while the frames pass.
    BootCode({0x60FE});
    Set(COMMAND, 0x00);
    // The division gives the index of the frame in which the event falls, so after that many
    // frames the command is still busy and one more completes it. The head is on track 0 already,
    // so no step time is added.
    const int completion = (NOW + SPIN_UP + SETTLE) / FRAME_CYCLES;
    const int motorOff = (NOW + SPIN_UP + SETTLE + 14400000) / FRAME_CYCLES;

    RunFrames(completion);
    EXPECT_EQ(Get(COMMAND), 0x85);
    EXPECT_EQ(ReadByte(0xFFFA0D), 0);
    RunFrames(1);
    EXPECT_TRUE(Interrupting());
    EXPECT_EQ(ReadByte(0xFFFA0D), 0x80);

    // The frames run so far are completion + 1, which leaves the motor on until the very last
    // frame.
    RunFrames(motorOff - completion - 1);
    EXPECT_EQ(Get(COMMAND), 0xA4);
    RunFrames(1);
    EXPECT_EQ(Get(COMMAND), 0);
    EXPECT_FALSE(g_FdcState.motorOn);
    EXPECT_EQ(g_DriveNoiseCurrent, &g_NoiseStop);
}

}  // namespace
