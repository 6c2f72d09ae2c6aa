/*
 * Runs the program from start to exit and checks its main loop. The first group mainly calls
 * WinMain itself, with a failure or a close request arranged beforehand, and looks at the exit
 * code, the message boxes and the settings file. The second group starts the machine on a small
 * test ROM and steps the loop pass by pass, checking speed, the reset and stop keys, debugger runs
 * and the loss of focus. The ROM counts the turns of its loop, and that counter shows how far the
 * machine ran.
 */
#include "app/program.h"

#include <algorithm>

#include "app/app_fixture.h"
#include "audio/drive_noise.h"
#include "capture/wav_writer.h"
#include "cpu/cpu.h"
#include "debugger/breakpoints.h"
#include "machine/bus/memory.h"
#include "machine/run_state.h"
#include "platform/files.h"
#include "platform/mutex.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "resources/record_dialog.h"
#include "resources/toolbar_dialog.h"
#include "support/allocations.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

class ProgramTest : public AppTest {
protected:
    // WinMain does not return while its loop runs, so this has to be called first; the close
    // request is then posted once the program is idle.
    static void CloseWhenIdle() {
        MemoryHost_WhenIdle([] { MemoryHost_Post({HostEventType::Close}); });
    }
};

TEST_F(ProgramTest, MakesItsDirectoriesAndSavesItsSettingsWhenClosed) {
    CloseWhenIdle();
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(File_IsDirectory("H:\\shot"));
    EXPECT_TRUE(File_IsDirectory("H:\\sound"));
    EXPECT_TRUE(File_Exists(Registry_FilePath()));
    EXPECT_EQ(g_EmuState, EMU_STATE_NONE);
    EXPECT_TRUE(g_EmuMemory.empty());
}

TEST_F(ProgramTest, RefusesASecondInstanceAndSavesNothing) {
    // Holding the mutex plays the part of the first instance, so it has to live until WinMain has
    // returned.
    const NamedMutex first = CreateMutex("Vexil Atari ST Emulator");
    user_.AnswerBox();
    EXPECT_EQ(WinMain(), 0);
    EXPECT_THAT(user_.Boxes(), ElementsAre(ShownBox{"Already Running...", "Vexil is already running!"}));
    EXPECT_FALSE(File_Exists(Registry_FilePath()));
}

TEST_F(ProgramTest, SaysWhenThereIsNoMemoryForTheMachine) {
    const AllocationLimit limit(EMU_MEMORY_BYTES - 1);
    user_.AnswerBox();
    EXPECT_EQ(WinMain(), 0);
    EXPECT_THAT(user_.Boxes(), ElementsAre(ShownBox{"Memory Error...", "Insufficient RAM to run Vexil!"}));
    EXPECT_FALSE(File_Exists(Registry_FilePath()));
}

TEST_F(ProgramTest, EndsWithAFailureWhenTheDisplayOrTheMouseIsMissing) {
    MemoryHost_Fail(HostCall::InputDevice, 1);
    EXPECT_EQ(WinMain(), -1);

    MemoryHost_Fail(HostCall::DrawDisplayMode, 1);
    user_.AnswerBox();
    EXPECT_EQ(WinMain(), -1);
    EXPECT_THAT(user_.Boxes(), ElementsAre(Field(&ShownBox::title, "Graphics Error")));
    EXPECT_FALSE(File_Exists(Registry_FilePath()));
}

TEST_F(ProgramTest, ReportsSettingsThatCannotBeSavedAndKeepsTheOldOnes) {
    StoreSettings({"Machine\\RAMSize = 1"});
    const auto before = File_Read(Registry_FilePath(), 1000);
    // Set after the old settings are stored, or storing them would hit the limit too.
    MemoryHost_LimitFileSize(10);
    CloseWhenIdle();
    user_.AnswerBox();

    EXPECT_EQ(WinMain(), 0);
    EXPECT_THAT(user_.Boxes(), ElementsAre(Field(&ShownBox::text, testing::HasSubstr(Registry_FilePath()))));
    EXPECT_EQ(File_Read(Registry_FilePath(), 1000), before);
}

// Little-endian, as in a WAV header.
uint32_t LongAt(const Bytes& bytes, size_t offset) {
    // The bytes 24 08 00 00 give $24 + $800 = $824.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | bytes[offset + 3] << 24;
}

TEST_F(ProgramTest, KeepsTheRecordingAndTheSettingsWhenTheDisplayGoes) {
    EXPECT_FALSE(MemoryHost_LoseDisplay());  // Nothing is saved before the settings have been read.
    StartWithTos();
    ClickToolbar(IDC_TOOLBAR_RECORD);
    user_.Click(g_hPage, IDC_MUSIC_RECORD);
    ClickRun();
    RunPasses(10);
    // Changed but not yet saved, so the handling of the lost display has to bring it into the
    // file.
    g_FastDisk = 1;

    ASSERT_TRUE(MemoryHost_LoseDisplay());
    const Bytes wav = File_Read("sound\\song_000.wav", 1 << 20).value_or(Bytes{});
    // A shorter file would make LongAt read past its end.
    ASSERT_GT(wav.size(), WAV_HEADER_BYTES);
    EXPECT_EQ(LongAt(wav, 4), wav.size() - 8);  // The RIFF chunk, and in it the samples.
    // The recording was not stopped by a click, yet both lengths in the header must already be
    // filled in.
    EXPECT_EQ(LongAt(wav, WAV_HEADER_BYTES - 4), wav.size() - WAV_HEADER_BYTES);
    const Bytes settings = File_Read(Registry_FilePath(), 1 << 16).value_or(Bytes{});
    EXPECT_THAT(std::string(settings.begin(), settings.end()),
                testing::HasSubstr("SOFTWARE\\Vexil\\Machine\\FastDisk = 1\n"));
}

class MainLoopTest : public AppTest {
protected:
    static constexpr uint32_t MARKED_BYTE = 0x2000;
    // An entry there faults at its first fetch.
    static constexpr uint32_t NO_MEMORY = 0xA00000;

    void StartRunning(const Bytes& tos = Tos()) {
        StartWithTos(tos);
        ClickRun();
        RunPasses(2);
        ASSERT_EQ(g_EmuState, EMU_STATE_RUN);
    }

    void DebuggerRun() {
        ClickToolbar(IDC_TOOLBAR_DEBUG);
        user_.Press(VK_F5);
        ASSERT_EQ(g_EmuState, EMU_STATE_DEBUG_RUN);
    }

    void ExpectResetKeyAndStopKeyToWork() {
        // Normal and debugger runs share this check, and releasing the reset key has to return to
        // whichever was active.
        const int32_t running = g_EmuState;
        MemoryHost_Key(VK_F11, true);
        RunPasses(5);
        EXPECT_EQ(g_EmuState, EMU_STATE_RESET_WAIT);
        // While F11 is held the machine waits with the PC at its reset entry, the long at address
        // 4, read here as two words.
        EXPECT_EQ(g_CpuPc, Cpu_DebugReadWord(4) << 16 | Cpu_DebugReadWord(6));
        MemoryHost_Key(VK_F11, false);
        RunPasses(2);
        EXPECT_EQ(g_EmuState, running);

        HoldKey(VK_F12);
        EXPECT_EQ(g_EmuState, EMU_STATE_GUI);
        EXPECT_NE(g_hPage, nullptr);
    }
};

TEST_F(MainLoopTest, RunsOneFrameInEachPassAtTheSpeedOfTheSt) {
    StartRunning();
    RunPasses(10);
    const uint32_t counted = TosCounter();
    const auto started = Host_Now();
    RunPasses(100);

    // A turn of the ROM's loop takes 24 + 12 cycles on the ST's bus.
    EXPECT_NEAR(TosCounter() - counted, 100 * 160256 / 36, 2);
    // A frame is 160256 cycles, so 100 frames hold 16025600 / 36 = 445155 turns and last 100 /
    // 50.06 seconds, about 1998 ms.
    EXPECT_NEAR((Host_Now() - started) / 1ms, 100 * 1000 / 50.06, 3);
}

TEST_F(MainLoopTest, StopKeyReturnsToThePageChosenLastAndFreesTheMouse) {
    StartWithTos();
    ClickToolbar(IDC_TOOLBAR_OPTIONS);
    ClickRun();
    EXPECT_EQ(g_hPage, nullptr);
    EXPECT_TRUE(MemoryHost_Window().mouseCaptured);

    ExpectResetKeyAndStopKeyToWork();
    EXPECT_EQ(g_PageShown, PAGE_OPTIONS);
    EXPECT_FALSE(MemoryHost_Window().mouseCaptured);
    EXPECT_TRUE(MemoryHost_Window().pointerShown);
}

TEST_F(MainLoopTest, OnlyAResetWithShiftClearsTheRam) {
    StartRunning();
    Mem_Byte(MARKED_BYTE) = 0x55;
    HoldKey(VK_F11);
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 0x55);

    MemoryHost_Key(VK_LSHIFT, true);
    HoldKey(VK_F11);
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 0);
}

TEST_F(MainLoopTest, KeysWorkWhenTheRomFaultsAtOnce) {
    StartRunning(Tos(TEST_TOS_BASE, NO_MEMORY));
    ExpectResetKeyAndStopKeyToWork();
    // The first check ended back on a page, from where the debugger can start its own run.
    DebuggerRun();
    ExpectResetKeyAndStopKeyToWork();
}

TEST_F(MainLoopTest, AFaultingRomIsResetColdAndGoesOnRunning) {
    StartRunning(Tos(TEST_TOS_BASE, NO_MEMORY));
    Mem_Byte(MARKED_BYTE) = 0x55;
    // One pass is enough for the fault to bring on the cold reset that clears the mark.
    RunPasses();
    EXPECT_EQ(Mem_Byte(MARKED_BYTE), 0);
    EXPECT_EQ(g_EmuState, EMU_STATE_RUN);
}

TEST_F(MainLoopTest, DebuggerRunShowsNoRemainsOfThePageAndStopsAtABreakpoint) {
    StartWithTos();
    DebuggerRun();
    RunPasses();
    // The breakpoint below goes on the address where the PC already stands, so this has to hold
    // first.
    EXPECT_EQ(g_CpuPc, TEST_TOS_BRANCH);
    EXPECT_EQ(std::ranges::count(Screen_Pixels(), 0), SCREEN_PIXELS);

    // The scheduler raises a masked interrupt here, which must not stop the run before it has moved.
    Dbg_ToggleBreakpoint(TEST_TOS_BRANCH);
    RunPasses(10);
    EXPECT_EQ(g_PageShown, PAGE_DEBUG);
    EXPECT_EQ(g_CpuPc, TEST_TOS_BRANCH);
    EXPECT_EQ(TosCounter(), 2U);
}

TEST_F(MainLoopTest, PausesInSilenceWhileAnotherProgramHasTheFocus) {
    std::vector<int16_t> heard;
    MemoryHost_SetSoundSink([&](auto samples) { heard.insert(heard.end(), samples.begin(), samples.end()); });
    StartRunning();
    // Each pair is a register number for $FF8800 and its value for $FF8802. Bit 0 of $3E is clear,
    // which lets the tone of voice A through, and 15 is the full volume.
    for (const auto& [reg, value] : {std::pair{0, 200}, {7, 0x3E}, {8, 15}}) {  // A loud tone on voice A.
        Cpu_DebugWriteByte(0xFF8800, reg);
        Cpu_DebugWriteByte(0xFF8802, value);
    }
    RunPasses(10);
    // Without sound here, the silence checked later would prove nothing.
    ASSERT_NE(std::ranges::count(heard, 0), std::ssize(heard));

    MemoryHost_Focus(false);
    // This pass lets the loop notice the lost focus before the counter is read and the samples are
    // cleared.
    RunPasses();
    const uint32_t counted = TosCounter();
    heard.clear();
    RunPasses(50);
    EXPECT_EQ(TosCounter(), counted);
    EXPECT_TRUE(MemoryHost_Window().minimised);
    EXPECT_EQ(std::ranges::count(heard, 0), std::ssize(heard));

    MemoryHost_Focus(true);
    RunPasses();
    EXPECT_GT(TosCounter(), counted);
    EXPECT_FALSE(MemoryHost_Window().minimised);
    // The sink refers to heard, so it is removed before heard goes out of scope.
    MemoryHost_SetSoundSink({});
}

TEST_F(MainLoopTest, GivesTheProcessorBackOnAPage) {
    Start();
    RunPasses(10);  // The waits are shorter until the new page has reached the monitor.
    const auto started = Host_Now();
    RunPasses(10);
    // Each pass on an idle page waits 10 ms, so ten passes take 100 ms on the host's clock.
    EXPECT_EQ(Host_Now() - started, 100ms);
}

}  // namespace
