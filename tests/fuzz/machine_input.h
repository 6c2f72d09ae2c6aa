// What the targets that run the whole machine take from their input.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "audio/drive_noise.h"
#include "floppy/disk_image.h"
#include "fuzz/fuzzer.h"
#include "machine/memory_map.h"
#include "support/test_machine.h"
#include "video/display.h"

// Picks the settings that change how the machine runs, and inserts a small disk.
inline void Fuzz_SetUpMachine(FuzzInput& input) {
    constexpr size_t DISK_SECTORS = 18;
    Mem_SetRamSize(input.Byte());
    g_FastDisk = input.Byte() % 2;
    g_SyncMode = input.Byte() % 3;
    Disk_LoadImage(TestMachine::WriteFile("fuzz.st", std::vector<uint8_t>(DISK_SECTORS * DISK_SECTOR_BYTES)));
}

// Mostly that of a register, sometimes any of the I/O region.
inline uint32_t Fuzz_RegisterAddress(FuzzInput& input) {
    struct Registers {
        uint32_t first;
        uint32_t count;
    };
    static constexpr std::array<Registers, 10> TARGETS = {{
        {0xFF8200, 0x0C},
        {0xFF820A, 1},
        {0xFF8240, 0x22},
        {0xFF8260, 1},
        {0xFF8604, 0x0A},
        {0xFF8800, 4},
        {0xFF8900, 0x28},
        {0xFFFA00, 0x28},
        {0xFFFC00, 8},
        {0xFF8000, 0x8000},
    }};
    const Registers& target = TARGETS[input.Byte() % TARGETS.size()];
    return target.first + input.Word() % target.count;
}
