/*
 * Drives the record page through its buttons and checks the screenshot preview, the saved files
 * and the words it shows about a music recording. Each test starts on this page with a TOS loaded.
 * Opening another page or running the machine closes the page, and the tests use this to see what
 * outlives it: the choices, the capture and a recording under way.
 */
#include "app/record_page.h"

#include <algorithm>

#include "app/app_fixture.h"
#include "audio/sound_scope.h"
#include "capture/music_recorder.h"
#include "capture/screenshot.h"
#include "cpu/cpu.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "resources/record_dialog.h"
#include "resources/toolbar_dialog.h"
#include "video/display.h"

namespace {

// A frame has 881 samples of two bytes, so it adds 1762 bytes.
constexpr uint64_t WAV_FRAME_BYTES = 2 * 881;

class RecordPageTest : public AppTest {
protected:
    void SetUp() override {
        StartWithTos();
        ClickToolbar(IDC_TOOLBAR_RECORD);
    }

    void TearDown() override {
        g_ShotFormatGif = g_SoundRecordWav = g_WaitYmWrite = true;
        g_SoundScope = false;
    }

    void Click(int id) { user_.Click(g_hPage, id); }

    void Reopen() {
        ClickToolbar(IDC_TOOLBAR_OPTIONS);
        ClickToolbar(IDC_TOOLBAR_RECORD);
    }

    void RunAWhile() {
        ClickRun();
        RunPasses(10);
        HoldKey(VK_F12);
    }

    static void ExpectRecorderToShow(const std::string& button, const std::string& status) {
        EXPECT_EQ(Text(IDC_MUSIC_RECORD), button);
        EXPECT_EQ(Text(IDC_MUSIC_STATUS), status);
    }
};

TEST_F(RecordPageTest, ShowsTheWholeCaptureAndCountsItsColours) {
    EXPECT_EQ(Text(IDC_SHOT_STATUS), "Screen Shot Preview (1 colour) :");

    constexpr uint16_t RED = 0xF800;
    constexpr uint16_t GREEN = 0x07E0;
    g_DDBack->Blt(RED);
    g_DDBack->Lock().Pixels()[598 * SCREEN_WIDTH + 798] = GREEN;
    Shot_Capture(*g_DDBack);
    Reopen();
    EXPECT_EQ(Text(IDC_SHOT_STATUS), "Screen Shot Preview (3 colours) :");

    // Neither the hidden button nor a new text may leave a mark on it.
    Click(IDC_SHOT_PREVIEW);
    Click(IDC_SHOT_SAVE);
    EXPECT_EQ(std::ranges::count(Screen_Pixels(), RED), 400 * 300 - 1);
    EXPECT_EQ(Screen_Pixels()[100 * SCREEN_WIDTH + 16], RED);
    // The preview is half size with its corner at column 16, row 100. The pixel at 798, 598
    // therefore lands at 16 + 399 = 415 and 100 + 299 = 399, the last one of the preview.
    EXPECT_EQ(Screen_Pixels()[399 * SCREEN_WIDTH + 415], GREEN);
}

TEST_F(RecordPageTest, SavesScreenshotsInTheChosenFormatOrSaysThatItCannot) {
    Click(IDC_SHOT_SAVE);
    EXPECT_EQ(Text(IDC_SHOT_STATUS), "shot\\Vexil_000.gif saved.");
    Click(IDC_SHOT_TGA);
    Click(IDC_SHOT_SAVE);
    EXPECT_EQ(Text(IDC_SHOT_STATUS), "shot\\Vexil_000.tga saved.");
    EXPECT_TRUE(File_Exists("shot\\Vexil_000.tga"));

    MemoryHost_LimitFileSize(10);
    // Each format counts its own files: 000.tga was still free after 000.gif, and now 001.tga is
    // next.
    Click(IDC_SHOT_SAVE);
    EXPECT_EQ(Text(IDC_SHOT_STATUS), "ERROR: Unable to create shot\\Vexil_001.tga !");
}

TEST_F(RecordPageTest, KeepsItsChoicesBetweenOpenings) {
    const auto checked = [] {
        std::vector ids = {IDC_SHOT_TGA, IDC_SHOT_GIF,      IDC_MUSIC_WAV,
                           IDC_MUSIC_YM, IDC_WAIT_YM_WRITE, IDC_SOUND_SCOPE};
        std::erase_if(ids, [](int id) { return !IsDlgButtonChecked(g_hPage, id); });
        return ids;
    };
    EXPECT_THAT(checked(), testing::ElementsAre(IDC_SHOT_GIF, IDC_MUSIC_WAV, IDC_WAIT_YM_WRITE));
    // The two formats of a kind exclude each other, so the click on TGA also clears GIF, while the
    // last two boxes just flip.
    for (const int id : {IDC_SHOT_TGA, IDC_MUSIC_YM, IDC_WAIT_YM_WRITE, IDC_SOUND_SCOPE}) Click(id);
    Reopen();
    EXPECT_THAT(checked(), testing::ElementsAre(IDC_SHOT_TGA, IDC_MUSIC_YM, IDC_SOUND_SCOPE));
    EXPECT_TRUE(g_SoundScope);
}

TEST_F(RecordPageTest, RecordsWhileThePageIsClosed) {
    Click(IDC_MUSIC_RECORD);
    ExpectRecorderToShow("Stop Recording", "Recording music file Sound\\song_000.wav ...");
    // The format is settled when a recording starts, so this choice does not turn the WAV into a
    // YM file.
    Click(IDC_MUSIC_YM);
    RunAWhile();
    ExpectRecorderToShow("Stop Recording", "SOUND is actually recording !");
    Click(IDC_MUSIC_RECORD);
    ExpectRecorderToShow("Start Recording", "Music file Sound\\song_000.wav saved.");
    EXPECT_GE(File_Size("sound\\song_000.wav"), WAV_HEADER_BYTES + 10 * WAV_FRAME_BYTES);
}

TEST_F(RecordPageTest, AYmRecordingWaitsForTheChipWhateverTheCheckBoxSays) {
    for (const int id : {IDC_MUSIC_YM, IDC_WAIT_YM_WRITE, IDC_MUSIC_RECORD}) Click(id);
    RunAWhile();
    // Without a write to the chip there is nothing to save, and the number 000 stays free for the
    // next try.
    Click(IDC_MUSIC_RECORD);
    ExpectRecorderToShow("Start Recording", "Recording canceled.");

    Click(IDC_MUSIC_RECORD);
    // 0x3E in register 7 lets only the tone of channel A through, and 15 in register 8 is its
    // highest level.
    for (const auto& [reg, value] : {std::pair{7, 0x3E}, {8, 15}}) {
        Cpu_DebugWriteByte(0xFF8800, reg);
        Cpu_DebugWriteByte(0xFF8802, value);
    }
    RunAWhile();
    Click(IDC_MUSIC_RECORD);
    ExpectRecorderToShow("Start Recording", "Music file Sound\\song_000.ym saved.");
}

TEST_F(RecordPageTest, ARecordingThatHasFailedIsShownNeitherAsRunningNorAsSaved) {
    MemoryHost_Fail(HostCall::FileCreate, 1);
    Click(IDC_MUSIC_RECORD);
    ExpectRecorderToShow("Start Recording", "ERROR: Unable to create Sound\\song_000.wav !");

    Click(IDC_MUSIC_RECORD);
    // Three frames make 5286 bytes, far less than the ten frames of the run need, so a write fails
    // midway.
    MemoryHost_LimitFileSize(3 * WAV_FRAME_BYTES);
    RunAWhile();
    ExpectRecorderToShow("Start Recording", "Sound\\song_000.wav was cut short.");
    EXPECT_FALSE(g_MusicRecorder);
}

}  // namespace
