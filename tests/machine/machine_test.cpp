/*
 * Tests how the whole machine resets, changes its run state and completes a frame. Most tests boot
 * a tiny program or a made ROM, then look at registers, RAM and global state. The memory host
 * supplies keys and sample requests, and shows whether sound plays and who holds the mouse.
 */
#include "machine/machine.h"

#include <gtest/gtest.h>

#include "audio/mixer.h"
#include "audio/ym2149.h"
#include "capture/music_recorder.h"
#include "cpu/cpu.h"
#include "machine/input.h"
#include "machine/memory_map.h"
#include "machine/reset.h"
#include "machine/run_state.h"
#include "platform/events.h"
#include "platform/host/memory_host.h"
#include "support/test_machine.h"
#include "video/display.h"

namespace {

constexpr uint16_t LOOP = 0x60FE;  // bra *

class MachineTest : public testing::Test, protected TestMachine {};

TEST_F(MachineTest, OnlyAColdResetClearsRamAndNeitherRestartsTheFrame) {
    BootCode({LOOP});
    Mem_SetRamSize(3);
    WriteWord(8, 1);
    WriteWord(0x3FFFFE, 2);
    g_CpuCycleCounter = 5000;
    Cpu_SetPc(0x100);

    Machine_Reset(false);
    EXPECT_EQ(g_CpuPc, ROM_ADDRESS + CODE_OFFSET);
    // The words hold 1 and 2, so a sum of 3 means that both survived, and 0 below that both were
    // cleared.
    EXPECT_EQ(ReadWord(8) + ReadWord(0x3FFFFE), 3);

    Machine_Reset(true);
    EXPECT_EQ(g_CpuPc, ROM_ADDRESS + CODE_OFFSET);
    EXPECT_EQ(ReadWord(8) + ReadWord(0x3FFFFE), 0);
    EXPECT_EQ(g_CpuCycleCounter, 5000);
}

TEST_F(MachineTest, TheResetInstructionResetsTheMfpAndTheShifter) {
    BootCode({0x4E70, LOOP});
    for (uint32_t address = 0xFFFA01; address <= 0xFFFA1F; address += 2) WriteByte(address, 0x01);
    WriteByte(0xFF8260, 1);
    Machine_Execute(CPU_BUS_GRID);

    std::vector<uint8_t> mfp;
    for (uint32_t address = 0xFFFA01; address <= 0xFFFA1F; address += 2) mfp.push_back(ReadByte(address));
    // Sixteen registers at odd addresses. The first three and the last keep the 1 written above in
    // bit 0; the others take their reset values, which are not all zero.
    EXPECT_EQ(mfp, (std::vector<uint8_t>{0xA1, 1, 1, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x08, 0, 0, 0, 1}));
    EXPECT_EQ(ReadByte(0xFF8260), 0);
}

TEST_F(MachineTest, SoundAndMouseFollowTheRunState) {
    g_EmuPrevState = EMU_STATE_RUN;
    Machine_SetRunState(EMU_STATE_RUN);
    EXPECT_EQ(g_EmuPrevState, EMU_STATE_RUN);

    // EMU_STATE_GUI is the one state here that silences the sound and frees the mouse. It follows
    // both a normal and a debug run, so both ways out are covered.
    for (const int32_t state :
         {EMU_STATE_RESET_WAIT, EMU_STATE_RUN, EMU_STATE_GUI, EMU_STATE_DEBUG_RUN, EMU_STATE_GUI}) {
        Machine_SetRunState(state);
        const bool running = state != EMU_STATE_GUI;
        EXPECT_EQ(MemoryHost_IsPlaying(), running);
        EXPECT_EQ(MemoryHost_Window().mouseCaptured, running);
        EXPECT_EQ(MemoryHost_Window().pointerShown, !running);
        EXPECT_EQ(g_EmuPrevState, EMU_STATE_NONE);
    }
}

TEST_F(MachineTest, ARomThatFaultsAtOnceStillLetsTheKeysBeSeen) {
    for (const uint16_t target : {0x8000, 0x0101}) {  // nothing to fetch there; odd
        std::vector<uint8_t> rom = MakeRom({});
        // Bytes 4 to 7 hold the start address, high byte first, so the machine starts at
        // 0xFFFF8000 or 0xFFFF0101.
        rom[4] = rom[5] = 0xFF;
        rom[6] = target >> 8;
        rom[7] = target;
        Boot(WriteFile("bad.img", rom));
        for (const bool down : {true, false}) {
            WriteWord(0x100, 1);
            MemoryHost_Key(VK_F12, down);
            Events_Pump();
            EXPECT_FALSE(Machine_RunFrame());
            EXPECT_EQ(Input_IsKeyDown(VK_F12), down);
            // The 1 written before the frame is gone, so the machine was reset within it. The key
            // has to be seen all the same, both going down and coming up.
            EXPECT_EQ(ReadWord(0x100), 0);
        }
    }
}

// The virtual clock stands still in this mode, so the device asks for no samples at all.
TEST_F(MachineTest, AnUnpacedFrameStillReachesTheSynthesiserAndTheRecorder) {
    BootCode({LOOP});
    g_SyncMode = SYNC_NONE;
    WriteByte(0xFF8800, YM_LEVEL_A);
    WriteByte(0xFF8802, 15);
    RunFrames(1);
    EXPECT_EQ(g_Ym.regs[YM_LEVEL_A], 15);

    g_MusicRecorder = MusicRecorder_Create(&g_Ym, false);
    RunFrames(2);
    EXPECT_EQ(Sound().size(), 0u);
    MemoryHost_PlaySamples(700);
    RunFrames(1);
    EXPECT_EQ(Sound().size(), 700u);
    // The recorder came after the first frame, so it counts the 2 + 1 frames since then. Its count
    // follows the frames and not the 700 samples that the device took.
    EXPECT_EQ(g_MusicRecorder->samplesRecorded, 3u * SAMPLES_PER_FRAME);
    // The recorder is global and would otherwise stay on after this test.
    g_MusicRecorder.reset();
}

}  // namespace
