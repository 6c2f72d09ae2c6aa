// How a chip describes its 256-byte page of the I/O region: one handler per register and kind of access.
#pragma once

#include <array>
#include <cstdint>

constexpr int IO_PAGE_BYTES = 256;
constexpr uint16_t IO_OPEN_BUS = 0xFFFF;

// One access to a register. Words are in 68000 order: the even address is in bits 15-8.
struct IoAccess {
    uint8_t offset;  // within the page
    bool isWord;
    uint16_t value;  // what a write carries
    int32_t now;     // cycle of the frame

    // A register that is eight bits wide is wired to one half of the data bus, and a word access reaches
    // it through that half: these give the byte written to a register at an even and at an odd address.
    constexpr uint8_t EvenByte() const { return isWord ? value >> 8 : value; }
    constexpr uint8_t OddByte() const { return value; }

    // The result of reading such a register. The other half of a word floats high.
    constexpr uint16_t EvenResult(uint8_t byte) const { return isWord ? byte << 8 | 0xFF : byte; }
    constexpr uint16_t OddResult(uint8_t byte) const { return 0xFF00 | byte; }
};

template <typename Result>
using IoRegisterHandler = Result (*)(IoAccess);
using IoReadHandler = IoRegisterHandler<uint16_t>;  // of a byte read, only the low eight bits count
using IoWriteHandler = IoRegisterHandler<void>;

inline uint16_t Io_ReadUnmapped(IoAccess) {
    return IO_OPEN_BUS;
}

inline void Io_IgnoreWrite(IoAccess) {}

// One offset, or every step-th from first to last.
struct IoOffsets {
    constexpr IoOffsets(int only) : IoOffsets(only, only) {}
    constexpr IoOffsets(int from, int to, int every = 1) : first(from), last(to), step(every) {}

    int first;
    int last;
    int step;
};

// The bus cycles that a slow chip adds to an access.
enum class IoWait {
    None,
    Always,
    OncePerInstruction,  // free when the previous access was made without a fetch in between
};

// A chip's register table, built at compile time:
//
//     constinit const IoPage g_MmuPage = IoPage()
//         .Byte(0x01, Mmu_ReadConfig, Mmu_WriteConfig)
//         .Word(0x00, Mmu_ReadConfig, Mmu_WriteConfig);
//
// A register that is not listed reads all ones and ignores writes; a later line replaces an earlier one.
struct IoPage {
    constexpr explicit IoPage(IoWait waitRule = IoWait::None) : wait(waitRule) {
        readByte.fill(Io_ReadUnmapped);
        writeByte.fill(Io_IgnoreWrite);
        readWord.fill(Io_ReadUnmapped);
        writeWord.fill(Io_IgnoreWrite);
    }

    constexpr IoPage& Byte(IoOffsets offsets, IoReadHandler read, IoWriteHandler write) {
        for (int offset = offsets.first; offset <= offsets.last; offset += offsets.step) {
            readByte[offset] = read;
            writeByte[offset] = write;
        }
        return *this;
    }

    constexpr IoPage& Word(IoOffsets offsets, IoReadHandler read, IoWriteHandler write) {
        for (int offset = offsets.first; offset <= offsets.last; offset += offsets.step) {
            readWord[offset / 2] = read;
            writeWord[offset / 2] = write;
        }
        return *this;
    }

    // A register that answers to a byte access and to the word access that covers it.
    constexpr IoPage& ByteOrWord(IoOffsets offsets, IoReadHandler read, IoWriteHandler write) {
        return Byte(offsets, read, write).Word(offsets, read, write);
    }

    IoWait wait;
    std::array<IoReadHandler, IO_PAGE_BYTES> readByte{};
    std::array<IoWriteHandler, IO_PAGE_BYTES> writeByte{};
    std::array<IoReadHandler, IO_PAGE_BYTES / 2> readWord{};  // by offset / 2
    std::array<IoWriteHandler, IO_PAGE_BYTES / 2> writeWord{};
};

// An address is spread over every second byte from highRegister on, bits 23-16 first.
constexpr int Io_AddressShift(int highRegister, IoAccess access) {
    return 16 - 8 * (access.offset / 2 - highRegister / 2);
}

constexpr void Io_StoreAddressByte(uint32_t& address, int highRegister, IoAccess access) {
    const int shift = Io_AddressShift(highRegister, access);
    address = (address & ~(0xFFu << shift)) | access.OddByte() << shift;
}

// The stored contents of a page, in 68000 byte order.
using IoMirror = std::array<uint8_t, IO_PAGE_BYTES>;

constexpr uint16_t Io_MirrorWord(const IoMirror& mirror, int evenOffset) {
    return mirror[evenOffset] << 8 | mirror[evenOffset + 1];
}

constexpr void Io_StoreInMirror(IoMirror& mirror, IoAccess access) {
    mirror[access.offset] = access.EvenByte();
    if (access.isWord) mirror[access.offset + 1] = access.OddByte();
}
