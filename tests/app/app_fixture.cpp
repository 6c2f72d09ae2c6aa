/*
 * Runs the program inside a test on the in-memory host: files and settings go into its home
 * directory first, then Start brings up the machine and the program, and passes of the main loop
 * drive them. Since the program keeps its state in globals, Quit and the destructor both shut the
 * machine down and copy the starting values back.
 */
#include "app/app_fixture.h"

#include <array>
#include <fstream>
#include <tuple>

#include "app/config.h"
#include "app/main_loop.h"
#include "app/program.h"
#include "app/toolbar.h"
#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "cpu/cpu.h"
#include "debugger/breakpoints.h"
#include "machine/machine.h"
#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/bytes.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "resources/toolbar_dialog.h"
#include "video/display.h"

namespace {

constexpr uint16_t COUNTER_ADDRESS = 0x1000;

// The variables are taken as they are before any test has run, so that the real defaults are tested.
auto ProgramVariables() {
    // The tuple holds references, so assigning to it sets the variables themselves. One left out
    // here is not put back by ForgetRun.
    return std::tie(g_SyncMode, g_FrameSkip, g_VideoDevice, g_VideoMode, g_VideoRefresh, g_RAMSizeIndex,
                    g_FastDisk, g_YMSound, g_bDACSound, g_DiskSound, g_DriveA, g_DriveB, g_Directory,
                    g_CurrentPage, g_ToolbarHot, g_AppActive, g_DbgBreakpoints, g_DbgRunToAddress);
}

// The lambda builds a tuple of copies from the references, so later changes do not reach it.
const auto INITIAL_VALUES =
    std::apply([](const auto&... values) { return std::tuple(values...); }, ProgramVariables());

void ForgetRun() {
    ProgramVariables() = INITIAL_VALUES;
    RomList_Clear();
}

// Opening truncates, so storing settings again replaces the earlier ones.
std::ofstream CreateFile(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    return std::ofstream(path, std::ios::binary);
}

}  // namespace

AppTest::AppTest() {
    MemoryHost_Reset();
    std::filesystem::current_path(Host_HomeDirectory());
}

AppTest::~AppTest() {
    Machine_Shutdown();
    ForgetRun();
    std::filesystem::current_path(previousDirectory_);
}

Bytes AppTest::Tos(uint32_t base, uint32_t entry) {
    // The first word branches 0x2E bytes past its own end, to offset 0x30, where the loop is
    // placed whatever base and entry say.
    Bytes image = {0x60, 0x2E, 0x01, 0x04};
    Bytes_AppendBig32(image, entry);
    Bytes_AppendBig32(image, base);
    image.resize(TOS_DATE_OFFSET);
    Bytes_AppendBig32(image, 0x04061989);
    Bytes_AppendBig16(image, 0x0005);
    image.resize(TEST_TOS_ENTRY - TEST_TOS_BASE);
    // The branch displacement of -6 counts from entry + 6, which leads back to the ADDQ.
    for (const uint16_t word : std::array<uint16_t, 3>{0x52B8, COUNTER_ADDRESS, 0x60FA}) {
        Bytes_AppendBig16(image, word);
    }
    image.resize(0x100);
    return image;
}

Bytes AppTest::Cartridge() {
    return {0xAB, 0xCD, 0xEF, 0x42};
}

uint32_t AppTest::TosCounter() {
    return Cpu_DebugReadWord(COUNTER_ADDRESS) << 16 | Cpu_DebugReadWord(COUNTER_ADDRESS + 2);
}

std::string AppTest::Put(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = Host_HomeDirectory() / name;
    CreateFile(path) << std::string(bytes.begin(), bytes.end());
    return Path_FromHost(path);
}

void AppTest::StoreSettings(const std::vector<std::string>& lines) {
    std::ofstream file = CreateFile(Registry_FilePath());
    for (const std::string& line : lines) file << "SOFTWARE\\Vexil\\" << line << '\n';
}

void AppTest::Start() {
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Machine_Init());
    ASSERT_TRUE(Program_Start());
    RunPasses();
    user_.Settle();
}

void AppTest::StartWithTos(const Bytes& image) {
    RomList_ToggleActive(RomList_Add(Put("tos.img", image)));
    Start();
}

void AppTest::Quit() {
    Machine_Shutdown();
    // Saving comes before ForgetRun, which would otherwise put the defaults into the saved
    // settings.
    EXPECT_TRUE(Config_Save());
    ForgetRun();
}

void AppTest::RunPasses(int count) {
    // Once set, the flag stays set, and the remaining passes still run.
    for (int pass = 0; pass < count; pass++) quitSeen_ |= !MainLoop_RunPass();
}

void AppTest::ClickToolbar(int id) {
    user_.Click(g_hToolbar, id);
}

void AppTest::ClickRun() {
    ClickToolbar(IDC_TOOLBAR_RUN);
}

void AppTest::HoldKey(uint8_t key) {
    for (const bool down : {true, false}) {
        MemoryHost_Key(key, down);
        RunPasses(3);
    }
}
