// A small machine around the 68000, shaped like the ST: RAM, a ROM, and an I/O region that records what it
// sees.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "cpu/cpu.h"

using Words = std::vector<uint16_t>;

constexpr uint16_t NOP = 0x4E71;
constexpr uint16_t RTE = 0x4E73;
constexpr uint16_t STOP = 0x4E72;

struct IoAccess {
    char kind;  // r or w for a byte, R or W for a word.
    uint32_t address;
    int32_t time;
    uint32_t value = 0;

    bool operator==(const IoAccess&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const IoAccess& access) {
        return out << access.kind << std::hex << ' ' << access.address << '=' << access.value << std::dec
                   << " at " << access.time;
    }
};

class CpuTest : public testing::Test {
protected:
    static constexpr uint32_t RAM_SIZE = 0x10000;
    static constexpr uint32_t ROM = 0xFC0000;
    static constexpr uint32_t ROM_SIZE = 0x100;
    static constexpr uint32_t IO = 0xFF8000;
    static constexpr uint32_t NOWHERE = 0x500000;
    static constexpr uint32_t PROGRAM = 0x1000;
    static constexpr uint32_t DATA = 0x3000;
    static constexpr uint32_t STACK = 0x8000;
    static constexpr uint32_t USER_STACK = 0x7000;
    static constexpr uint32_t IO_VALUE = 0x1234;

    // Every vector leads to its own run of NOPs.
    static constexpr uint32_t Handler(uint32_t vector) { return 0x4000 + vector * 0x20; }

    CpuTest() {
        Cpu_BuildOpcodeTable();
        Load({});
    }

    // Starts afresh: supervisor mode with mask 7, the program followed by NOPs, and A0-A6 pointing at DATA.
    void Load(const Words& program) {
        for (uint32_t address = 0; address < RAM_SIZE; address += 2) Poke(address, {NOP});
        for (uint32_t vector = 2; vector < 256; ++vector) PokeLong(vector * 4, Handler(vector));
        PokeLong(0, STACK);
        PokeLong(4, PROGRAM);
        Poke(PROGRAM, program);
        ioLog.clear();
        onIo = [] {};

        g_CpuContext = {};
        g_CpuSupervisorLists = {fetch.data(), readByte.data(), readWord.data(), writeByte.data(),
                                writeWord.data()};
        g_CpuUserLists = g_CpuSupervisorLists;
        Cpu_Reset();
        for (int reg = 0; reg < CPU_STACK_REGISTER; ++reg) g_CpuAddrRegs[reg] = DATA;
        g_CpuInactiveSp = USER_STACK;
    }

    static void EnterUserMode() {
        g_CpuSr &= ~CPU_SR_SUPERVISOR;
        std::swap(Sp(), g_CpuInactiveSp);
        g_CpuCurrentLists = g_CpuUserLists;
        Cpu_RegionsChanged();
    }

    // Returns the cycles that the slice took.
    static int32_t RunSlice(int32_t budget) {
        const int32_t before = g_CpuCycleCounter;
        EXPECT_EQ(Cpu_Execute(budget), CPU_EXEC_DONE);
        return g_CpuCycleCounter - before;
    }

    static int32_t Step() { return RunSlice(CPU_BUS_GRID); }
    static uint32_t& Sp() { return g_CpuAddrRegs[CPU_STACK_REGISTER]; }

    uint16_t& Word(uint32_t address) {
        return address >= ROM ? rom.at((address - ROM) / 2) : ram.at(address / 2);
    }
    uint32_t Long(uint32_t address) { return uint32_t{Word(address)} << 16 | Word(address + 2); }

    void Poke(uint32_t address, const Words& words) {
        for (const uint16_t word : words) Word(std::exchange(address, address + 2)) = word;
    }

    void PokeLong(uint32_t address, uint32_t value) {
        Poke(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }

    // The processor stands at the start of a vector's handler, with a short frame on the stack.
    void ExpectException(uint32_t vector, uint32_t stackedPc, uint16_t stackedSr = 0x2700) {
        EXPECT_EQ(g_CpuPc, Handler(vector));
        EXPECT_EQ(Sp(), STACK - 6);
        EXPECT_EQ(Word(STACK - 6), stackedSr);
        EXPECT_EQ(Long(STACK - 4), stackedPc);
    }

    // The same for the long frame of a bus or address error.
    void ExpectFault(uint32_t vector, uint32_t address, uint32_t stackedPc, uint16_t stackedSr = 0x2700) {
        EXPECT_EQ(g_CpuPc, Handler(vector));
        EXPECT_EQ(Sp(), STACK - 14);
        EXPECT_EQ(Word(STACK - 14), 0);
        EXPECT_EQ(Long(STACK - 12), address);
        EXPECT_EQ(Word(STACK - 8), 0);
        EXPECT_EQ(Word(STACK - 6), stackedSr);
        EXPECT_EQ(Long(STACK - 4), stackedPc);
    }

    // The I/O region asks for a bus error at its nth read, counting from 1.
    static void RefuseIoRead(int n) {
        onIo = [n] {
            const bool read = ioLog.back().kind == 'R';
            if (read && std::ranges::count(ioLog, 'R', &IoAccess::kind) == n) Cpu_RequestBusError();
        };
    }

    template <char KIND>
    static uint32_t ReadIo(uint32_t address, const MemRegion&, int32_t time) {
        ioLog.push_back({KIND, address, time});
        onIo();
        return IO_VALUE;
    }

    template <char KIND>
    static void WriteIo(uint32_t address, uint32_t value, const MemRegion&, int32_t time) {
        ioLog.push_back({KIND, address, time, value});
        onIo();
    }

    static uint8_t* Host(Words& memory) { return reinterpret_cast<uint8_t*>(memory.data()); }

    std::vector<MemRegion> ReadList(MemReadHandler io) {
        return {{0, RAM_SIZE - 1, nullptr, Host(ram)},
                {ROM, ROM + ROM_SIZE - 1, nullptr, Host(rom)},
                {IO, CPU_ADDRESS_MASK, io},
                {}};
    }

    std::vector<MemRegion> WriteList(MemWriteHandler io) {
        return {{0, 0, io}, {8, RAM_SIZE - 1, nullptr, Host(ram) + 8}, {IO, CPU_ADDRESS_MASK, io}, {}};
    }

    static inline std::vector<IoAccess> ioLog;
    static inline std::function<void()> onIo;

    // Each is allocated to the byte, so that the address sanitizer sees any access past a region.
    Words ram = Words(RAM_SIZE / 2);
    Words rom = Words(ROM_SIZE / 2);

    std::vector<FetchRegion> fetch = {{0, RAM_SIZE - 1, Cpu_HostOffset(Host(ram), 0)},
                                      {ROM, ROM + ROM_SIZE - 1, Cpu_HostOffset(Host(rom), ROM)},
                                      {}};
    std::vector<MemRegion> readByte = ReadList(ReadIo<'r'>);
    std::vector<MemRegion> readWord = ReadList(ReadIo<'R'>);
    std::vector<MemRegion> writeByte = WriteList(WriteIo<'w'>);
    std::vector<MemRegion> writeWord = WriteList(WriteIo<'W'>);
};
