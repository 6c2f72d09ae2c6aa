// Big- and little-endian numbers in the bytes of a file. A reader's caller has checked the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

constexpr uint16_t Bytes_ReadBig16(std::span<const uint8_t> bytes, size_t offset) {
    // The bytes become int before the shift, so no bits are lost: 0x12, 0x34 gives 0x1234.
    return static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

constexpr uint32_t Bytes_ReadBig32(std::span<const uint8_t> bytes, size_t offset) {
    // The high half is widened to unsigned 32 bits first, so a value of 0x8000 or more does not
    // reach the sign bit of an int.
    return uint32_t{Bytes_ReadBig16(bytes, offset)} << 16 | Bytes_ReadBig16(bytes, offset + 2);
}

constexpr uint16_t Bytes_ReadLittle16(std::span<const uint8_t> bytes, size_t offset) {
    // The bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(bytes[offset + 1] << 8 | bytes[offset]);
}

inline void Bytes_AppendBig16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

inline void Bytes_AppendBig32(std::vector<uint8_t>& bytes, uint32_t value) {
    // High half first: 0x12345678 appends 12 34 56 78.
    Bytes_AppendBig16(bytes, static_cast<uint16_t>(value >> 16));
    Bytes_AppendBig16(bytes, static_cast<uint16_t>(value));
}

inline void Bytes_AppendLittle16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Bytes_AppendLittle32(std::vector<uint8_t>& bytes, uint32_t value) {
    // Low half first: 0x12345678 appends 78 56 34 12.
    Bytes_AppendLittle16(bytes, static_cast<uint16_t>(value));
    Bytes_AppendLittle16(bytes, static_cast<uint16_t>(value >> 16));
}

// No terminator is added.
inline void Bytes_AppendText(std::vector<uint8_t>& bytes, std::string_view text) {
    // The cast keeps the bit pattern where char is signed, so -1 becomes 0xFF.
    for (const char character : text) bytes.push_back(static_cast<uint8_t>(character));
}
