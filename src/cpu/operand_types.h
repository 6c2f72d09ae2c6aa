// Bytes, words and longs. The templates of the core know them as uint8_t, uint16_t and uint32_t.
#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "Emulated memory and registers are little-endian");

constexpr uint32_t CPU_WORD_BYTES = sizeof(uint16_t);
constexpr uint32_t CPU_LONG_BYTES = sizeof(uint32_t);

template <typename T>
constexpr int BITS_OF = sizeof(T) * CHAR_BIT;
template <typename T>
constexpr bool IS_LONG = sizeof(T) == CPU_LONG_BYTES;
constexpr int CPU_WORD_BITS = BITS_OF<uint16_t>;

// The one of three alternatives that suits T.
template <typename T, typename Byte, typename Word, typename Long>
constexpr auto BySize(Byte forByte, Word forWord, Long forLong) {
    return std::get<std::countr_zero(sizeof(T))>(std::tuple(forByte, forWord, forLong));
}

template <typename T>
constexpr std::make_signed_t<T> AsSigned(T value) {
    return static_cast<std::make_signed_t<T>>(value);
}

template <typename T>
constexpr uint32_t SignExtend(T value) {
    return static_cast<uint32_t>(AsSigned(value));
}

constexpr bool IsOdd(uint32_t address) {
    return address & 1;
}

constexpr uint32_t JoinWords(uint16_t high, uint16_t low) {
    return uint32_t{high} << CPU_WORD_BITS | low;
}

constexpr uint32_t SwapWords(uint32_t value) {
    return std::rotl(value, CPU_WORD_BITS);
}

template <typename T>
T LoadHost(const void* host) {
    T value;
    std::memcpy(&value, host, sizeof value);
    return value;
}

// Stored into a register, a byte or a word leaves the upper bits alone.
template <typename T>
void StoreHost(void* host, T value) {
    std::memcpy(host, &value, sizeof value);
}
