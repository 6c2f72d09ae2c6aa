// What an opcode word says without reference to the interpreter: its size and condition fields, and the
// pattern notation in which the decode map and the disassembler write opcodes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// In the order of their encoding. Each odd condition is the opposite of the one before it.
enum class CpuCondition : uint8_t { T, F, Hi, Ls, Cc, Cs, Ne, Eq, Vc, Vs, Pl, Mi, Ge, Lt, Gt, Le };
constexpr size_t CPU_CONDITION_COUNT = 16;

enum class OpSize : uint8_t { Byte, Word, Long };

// Sixteen characters, bit 15 first, in four groups. Beside 0 and 1, these letters select a form:
//   ss       size: 00 byte, 01 word, 10 long      mmm rrr  effective address
//   s        size: 0 word, 1 long                 RRR MMM  MOVE's destination, which is data alterable
//   cccc     condition
// Any other letter is a field that the handler reads when it runs.
struct OpcodePattern {
    static constexpr size_t LENGTH = sizeof "0000 0000 0000 0000";
    std::array<char, LENGTH> text{};

    constexpr OpcodePattern(const char (&literal)[LENGTH]) { std::copy_n(literal, LENGTH, text.begin()); }

    // The bits that are written as `letter`.
    constexpr uint16_t Field(char letter) const {
        uint16_t field = 0;
        for (const char c : std::string_view(text.data())) {
            if (c != ' ') field = field << 1 | (c == letter);
        }
        return field;
    }
};
