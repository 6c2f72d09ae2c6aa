// A bare 68000 for the debugger's tests: RAM from address 0, a little ROM after it, and nothing beyond.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "cpu/context.h"

class DebuggerTest : public testing::Test {
protected:
    static constexpr uint32_t CODE = 0x1000;
    static constexpr uint32_t ROM = 0x2000;
    static constexpr uint32_t UNMAPPED = 0x3000;

    // Clearing the context first leaves only these two lists filled: words can be read and bytes
    // written.
    DebuggerTest() {
        g_CpuContext = {};
        g_CpuSupervisorLists.readWord = readable_.data();
        g_CpuSupervisorLists.writeByte = writable_.data();
    }

    ~DebuggerTest() override { g_CpuContext = {}; }

    // Goes past the region lists, so it can fill ROM too. The address must be even and the words
    // must end before UNMAPPED.
    void Store(uint32_t address, const std::vector<uint16_t>& words) {
        std::ranges::copy(words, memory_.begin() + address / 2);
    }

    uint16_t WordAt(uint32_t address) const { return memory_[address / 2]; }

private:
    uint8_t* Host() { return reinterpret_cast<uint8_t*>(memory_.data()); }

    // Must be declared before the regions, whose initializers take its address through Host().
    std::vector<uint16_t> memory_ = std::vector<uint16_t>(UNMAPPED / 2);
    // The second entry stays zeroed and marks the end of the list.
    std::array<MemRegion, 2> readable_ = {{{0, UNMAPPED - 1, nullptr, Host()}}};
    std::array<MemRegion, 2> writable_ = {{{0, ROM - 1, nullptr, Host()}}};
};
