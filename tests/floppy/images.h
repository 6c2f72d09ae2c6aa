// Disk image files for the floppy tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "floppy/disk_format.h"
#include "platform/bytes.h"

using Bytes = std::vector<uint8_t>;

// Each word holds the number of its sector, so the boot sector describes nothing.
inline Bytes NumberedSectors(int count) {
    Bytes image;
    for (int word = 0; word < count * DISK_SECTOR_BYTES / 2; ++word) {
        Bytes_AppendBig16(image, word / (DISK_SECTOR_BYTES / 2));
    }
    return image;
}

inline Bytes Msa(std::initializer_list<uint16_t> header, std::initializer_list<Bytes> records = {}) {
    Bytes file;
    for (const uint16_t word : header) Bytes_AppendBig16(file, word);
    for (const Bytes& record : records) {
        Bytes_AppendBig16(file, record.size());
        for (const uint8_t byte : record) file.push_back(byte);
    }
    return file;
}
