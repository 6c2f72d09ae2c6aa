/*
 * Keeps the sound registers in a byte mirror and mixes signed 8-bit samples from emulated memory
 * into a frame. Writes through g_SteSndPage only store bytes, apart from word writes to the
 * microwire data register, which can also set a volume. SteDac_Mix reads the registers and the two
 * volumes once per call, so what they hold at that moment applies to the whole of mix.
 */
#include "audio/ste_sound.h"

#include <algorithm>
#include <array>

#include "machine/bus/memory.h"

namespace {

constexpr int CONTROL = 0x01;
constexpr int START_HIGH = 0x03;
constexpr int START_MIDDLE = 0x05;
constexpr int START_LOW = 0x07;
constexpr int END_LOW = 0x13;
constexpr int MODE_WORD = 0x20;
constexpr int MODE = 0x21;
constexpr int MICROWIRE_DATA = 0x22;
constexpr int MICROWIRE_MASK = 0x24;
constexpr int LAST_STORED_BYTE = 0x26;

constexpr uint8_t CONTROL_PLAY = 0x01;
constexpr uint8_t MODE_RATE = 0x03;
constexpr uint8_t MODE_MONO = 0x80;

// Of the LMC1992's commands only these two are obeyed.
constexpr uint16_t COMMAND_BITS = 0x540;
constexpr uint16_t COMMAND_LEFT_VOLUME = 0x540;
constexpr uint16_t COMMAND_RIGHT_VOLUME = 0x500;
constexpr uint16_t COMMAND_LEVEL = 0x1F;

constexpr int FULL_VOLUME = 20;
constexpr int FULL_VOLUME_FACTOR = 256;
constexpr int POSITION_FRACTION_BITS = 16;

// 6258, 12517, 25033 and 50066 Hz.
constexpr std::array<uint32_t, 4> STE_DAC_SAMPLES_PER_FRAME = {125, 250, 500, 1001};

constinit IoMirror g_SteSndRegs = [] {
    IoMirror mirror{};
    mirror.fill(0xFF);
    for (int offset = CONTROL; offset <= END_LOW; offset += 2) mirror[offset] = 0;
    for (int offset = MODE_WORD; offset <= MICROWIRE_MASK; ++offset) mirror[offset] = 0;
    return mirror;
}();

// Both start at 0, so the DAC stays silent until a volume command arrives.
int g_SteVolumeLeft = 0;
int g_SteVolumeRight = 0;

uint16_t SteSnd_ReadMirrorByte(IoAccess access) {
    return g_SteSndRegs[access.offset];
}

uint16_t SteSnd_ReadMirrorWord(IoAccess access) {
    return Io_MirrorWord(g_SteSndRegs, access.offset);
}

// The data register empties as it is shifted out, and here a transfer takes no time.
uint16_t SteSnd_ReadMicrowire(IoAccess) {
    return 0;
}

void SteSnd_WriteRegister(IoAccess access) {
    Io_StoreInMirror(g_SteSndRegs, access);
}

// Only a word write is taken as a command; byte writes to this register are merely stored. 0x554
// has all of COMMAND_BITS and sets the left volume to 0x14 = 20, whereas 0x514 lacks 0x40 and sets
// the right. Other patterns change no volume.
void SteSnd_WriteMicrowire(IoAccess access) {
    SteSnd_WriteRegister(access);
    const uint16_t command = access.value & COMMAND_BITS;
    if (command == COMMAND_LEFT_VOLUME) g_SteVolumeLeft = access.value & COMMAND_LEVEL;
    if (command == COMMAND_RIGHT_VOLUME) g_SteVolumeRight = access.value & COMMAND_LEVEL;
}

uint32_t StartAddress() {
    return (g_SteSndRegs[START_HIGH] << 16 | g_SteSndRegs[START_MIDDLE] << 8 | g_SteSndRegs[START_LOW]) &
           RAM_ADDRESS_MASK;
}

// Levels 20 to 31 all give the full 256, level 10 gives 128 and level 0 silence.
int VolumeFactor(int volume) {
    return std::min(volume, FULL_VOLUME) * FULL_VOLUME_FACTOR / FULL_VOLUME;
}

// Past the end of RAM this reads on into the ROM area, which follows it in the block.
int SampleAt(uint32_t address) {
    return static_cast<int8_t>(Mem_Byte(address));
}

}  // namespace

// The mode register answers to word accesses only.
constinit const IoPage g_SteSndPage =
    IoPage()
        .Byte({CONTROL, END_LOW, 2}, SteSnd_ReadMirrorByte, SteSnd_WriteRegister)
        .Word({CONTROL - 1, END_LOW - 1, 2}, SteSnd_ReadMirrorWord, SteSnd_WriteRegister)
        .Word(MODE_WORD, SteSnd_ReadMirrorWord, SteSnd_WriteRegister)
        .Byte({MICROWIRE_DATA, LAST_STORED_BYTE}, SteSnd_ReadMirrorByte, SteSnd_WriteRegister)
        .Word(MICROWIRE_DATA, SteSnd_ReadMicrowire, SteSnd_WriteMicrowire)
        .Word(MICROWIRE_MASK, SteSnd_ReadMirrorWord, SteSnd_WriteRegister);

void SteDac_Mix(std::span<int32_t> mix) {
    if (!(g_SteSndRegs[CONTROL] & CONTROL_PLAY) || mix.empty()) return;

    const uint32_t start = StartAddress();
    const int left = VolumeFactor(g_SteVolumeLeft);
    const int right = VolumeFactor(g_SteVolumeRight);
    const uint8_t mode = g_SteSndRegs[MODE];
    const uint32_t channels = mode & MODE_MONO ? 1 : 2;
    // Source samples per output sample in 16.16 fixed point: 250 over a mix of 1000 gives 0x4000,
    // so each is used four times.
    const uint32_t step =
        (STE_DAC_SAMPLES_PER_FRAME[mode & MODE_RATE] << POSITION_FRACTION_BITS) / mix.size();

    // No position carries over between calls: each one begins again at the start address.
    uint32_t position = 0;
    for (int32_t& sample : mix) {
        const uint32_t address = start + (position >> POSITION_FRACTION_BITS) * channels;
        // In stereo the bytes alternate left and right; in mono channels - 1 is 0 and both sides
        // use the same byte. Halving keeps the sum within 16 bits: -128 on both sides at full
        // volume gives -32768.
        sample += (SampleAt(address) * left + SampleAt(address + channels - 1) * right) >> 1;
        position += step;
    }
}
