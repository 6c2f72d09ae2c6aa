/*
 * Runs the emulated machine inside the test process and reads back its picture, sound and bus. The
 * machine's state is global, so the constructor first resets the host, the settings and the chip
 * registers and then starts the machine. Boot loads a ROM and resets cold, and RunFrames goes on
 * from there, collecting sound. Bus accesses below IO_ADDRESS use the CPU's debug functions. The
 * others go to the I/O handlers between BeginIo and EndIo, which pretend that a slice is running
 * and measure what the handler did to it.
 */
#include "support/test_machine.h"

#include <stdexcept>

#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "audio/psg.h"
#include "audio/sound_scope.h"
#include "cpu/cpu.h"
#include "floppy/disk_image.h"
#include "machine/input.h"
#include "machine/io_dispatch.h"
#include "machine/machine.h"
#include "machine/memory_map.h"
#include "machine/reset.h"
#include "machine/rom_list.h"
#include "machine/rom_loader.h"
#include "machine/run_state.h"
#include "platform/bytes.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/host/memory_host.h"
#include "platform/screen.h"
#include "video/display.h"
#include "video/renderer.h"

namespace {

constexpr int32_t DEFAULT_RAM_SIZE_INDEX = 2;
constexpr int32_t PRETENDED_SLICE_CYCLES = 400;
// The upper word is a 68000 bra.s over 0x2E bytes, counted from offset 2, so it lands on 0x30.
// That is CODE_OFFSET, and the two must change together.
constexpr uint32_t TOS_BRANCH_AND_VERSION = 0x602E0100;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void RequireLoaded(LoadResult result) {
    Require(result == LoadResult::Loaded, File_DescribeResult(result));
}

void RestoreSettings() {
    g_SyncMode = SYNC_ST_SCREEN_FREQ;
    g_YMSound = g_bDACSound = g_DiskSound = 1;
    g_FastDisk = g_FrameSkip = 0;
    g_SoundScope = false;
    RomList_Clear();
}

}  // namespace

TestMachine::TestMachine() {
    MemoryHost_Reset();
    RestoreSettings();
    Require(Machine_Init(), "no memory");
    Mem_SetRamSize(DEFAULT_RAM_SIZE_INDEX);
    ClearChipRegisters();
    Require(Machine_Start(nullptr), "the machine does not start");
    Machine_SetRunState(EMU_STATE_RUN);
    Input_ReadMouse();  // acquires it
}

TestMachine::~TestMachine() {
    Machine_Stop();
}

// No reset clears these, so they would hold what an earlier test left.
void TestMachine::ClearChipRegisters() {
    for (uint32_t address = 0xFF8200; address < 0xFF8260; address += 2) WriteWord(address, 0);
    g_PaletteCopy.fill(0);

    for (uint32_t address = 0xFF8900; address < 0xFF8926; address += 2) WriteWord(address, 0);
    g_PsgRegs.fill(0);
    g_DriveNoiseCurrent = nullptr;
    Psg_TakeLog();
    g_Ym = Ym_Init(YM_MASTER_CLOCK, YM_CHIP_DIVIDER, SOUND_RATE);
}

std::string TestMachine::WriteFile(const std::string& name, std::span<const uint8_t> bytes) {
    const std::string path = "H:\\" + name;
    // Lets a test use a name twice, as a second BootCode does with code.img.
    DeleteFile(path);
    Require(File_WriteNew(path, bytes), path + " cannot be written");
    return path;
}

std::vector<uint8_t> TestMachine::MakeRom(const std::vector<uint16_t>& code, uint32_t base) {
    std::vector<uint8_t> rom;
    for (const uint32_t field : {TOS_BRANCH_AND_VERSION, base + CODE_OFFSET, base}) {
        Bytes_AppendBig32(rom, field);
    }
    // The three longs take 12 bytes, and zeros fill the header up to 48. The first code word then
    // lies where the second long points, at 0xFC0030 for the default base.
    rom.resize(CODE_OFFSET);
    for (const uint16_t word : code) Bytes_AppendBig16(rom, word);
    return rom;
}

void TestMachine::Boot(const std::string& tosPath, const std::string& diskPath) {
    if (!diskPath.empty()) RequireLoaded(Disk_LoadImage(diskPath));
    RequireLoaded(Rom_LoadTos(tosPath));
    Machine_Reset(true);
}

void TestMachine::BootCode(const std::vector<uint16_t>& code, uint32_t base) {
    Boot(WriteFile("code.img", MakeRom(code, base)));
}

void TestMachine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Events_Pump();
        Require(Machine_RunFrame(), "the 68000 faulted");
        const std::span<const int16_t> samples = Sound_FrameSamples();
        sound_.insert(sound_.end(), samples.begin(), samples.end());
    }
}

std::span<const uint16_t> TestMachine::Picture() const {
    return Screen_Pixels();
}

uint16_t TestMachine::Pixel(int x, int y) const {
    return Picture()[y * SCREEN_WIDTH + x];
}

// The handlers see a slice that has just begun, at an instruction that has made no access yet.
void TestMachine::BeginIo() {
    g_CpuSliceBudget = PRETENDED_SLICE_CYCLES;
    // One below the budget means that no cycle has been used. If a handler takes 4 wait cycles,
    // 395 is left, and EndIo works out 400 - 1 - 395 = 4.
    g_CpuSavedCycles = PRETENDED_SLICE_CYCLES - 1;
    g_CpuLastAccessPc = g_CpuSavedInstrPtr + 2;
}

void TestMachine::EndIo() {
    effects_ = {g_CpuSliceBudget - 1 - g_CpuSavedCycles, g_CpuSliceBudget == 0, g_CpuBusErrorRequest};
    // The effects are saved by now. Budget and saved cycles go back to a slice with nothing left,
    // still one apart, and a bus error request does not outlive the access that made it.
    g_CpuSliceBudget = 0;
    g_CpuSavedCycles = -1;
    g_CpuBusErrorRequest = false;
}

uint8_t TestMachine::ReadByte(uint32_t address) {
    // Memory is read a word at a time, with the even address in the upper half. If the word at
    // 0x100 is 0x1234, address 0x100 gives 0x12 and 0x101 gives 0x34. The I/O effects of an
    // earlier access stay as they were.
    if (address < IO_ADDRESS) return Cpu_DebugReadWord(address & ~1u) >> (address % 2 == 0 ? 8 : 0);
    BeginIo();
    const uint8_t value = Io_ReadByte(address, {}, g_CpuCycleCounter);
    EndIo();
    return value;
}

uint16_t TestMachine::ReadWord(uint32_t address) {
    if (address < IO_ADDRESS) return Cpu_DebugReadWord(address);
    BeginIo();
    const uint16_t value = Io_ReadWord(address, {}, g_CpuCycleCounter);
    EndIo();
    return value;
}

// The upper word is read first. In the I/O region these are two accesses, and LastIoEffects then
// tells about the second one alone.
uint32_t TestMachine::ReadLong(uint32_t address) {
    const uint32_t high = ReadWord(address);
    return high << 16 | ReadWord(address + 2);
}

void TestMachine::WriteByte(uint32_t address, uint8_t value) {
    if (address < IO_ADDRESS) {
        Cpu_DebugWriteByte(address, value);
        return;
    }
    BeginIo();
    Io_WriteByte(address, value, {}, g_CpuCycleCounter);
    EndIo();
}

void TestMachine::WriteWord(uint32_t address, uint16_t value) {
    if (address < IO_ADDRESS) {
        WriteByte(address, value >> 8);
        WriteByte(address + 1, value);
        return;
    }
    // An I/O word is handed over whole, because a handler could treat two byte writes differently.
    BeginIo();
    Io_WriteWord(address, value, {}, g_CpuCycleCounter);
    EndIo();
}
