// The whole ST on the in-memory host, for tests, fuzz targets and benchmarks. One at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What an access to the I/O region did to the 68000.
struct IoEffects {
    int waitCycles = 0;
    bool endedSlice = false;
    bool busError = false;
};

class TestMachine {
public:
    static constexpr uint32_t ROM_ADDRESS = 0xFC0000;
    static constexpr uint32_t CODE_OFFSET = 0x30;

    // Powered on and running with the default settings, without a TOS or a disk.
    TestMachine();
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // Puts a file on the host's temporary drive, and gives its path.
    static std::string WriteFile(const std::string& name, std::span<const uint8_t> bytes);

    // A TOS image that starts these instruction words, which lie at CODE_OFFSET. It does not set the stack.
    static std::vector<uint8_t> MakeRom(const std::vector<uint16_t>& code, uint32_t base = ROM_ADDRESS);

    // These load and reset cold. They throw when a file does not load.
    void Boot(const std::string& tosPath, const std::string& diskPath = "");
    void BootCode(const std::vector<uint16_t>& code, uint32_t base = ROM_ADDRESS);

    // Pumps the host's events before each frame, as the program does. Throws when the 68000 cannot go on.
    void RunFrames(int count);

    // The 800x600 picture in RGB565, and the sound of all the frames run so far.
    std::span<const uint16_t> Picture() const;
    uint16_t Pixel(int x, int y) const;
    const std::vector<int16_t>& Sound() const { return sound_; }

    // The bus as the 68000 sees it, at the time g_CpuCycleCounter. No exception is taken.
    uint8_t ReadByte(uint32_t address);
    uint16_t ReadWord(uint32_t address);
    uint32_t ReadLong(uint32_t address);
    void WriteByte(uint32_t address, uint8_t value);
    void WriteWord(uint32_t address, uint16_t value);
    const IoEffects& LastIoEffects() const { return effects_; }

private:
    void BeginIo();
    void EndIo();
    void ClearChipRegisters();

    std::vector<int16_t> sound_;
    IoEffects effects_;
};
