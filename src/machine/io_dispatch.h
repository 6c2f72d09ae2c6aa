// The I/O region 0xFF8000-0xFFFFFF: finds the chip by the page of the address, the register by the offset.
#pragma once

#include <cstdint>

#include "cpu/regions.h"

// The power-on state of the one register that belongs to no chip.
void Io_Init();

uint32_t Io_ReadByte(uint32_t address, const MemRegion& region, int32_t now);
uint32_t Io_ReadWord(uint32_t address, const MemRegion& region, int32_t now);
void Io_WriteByte(uint32_t address, uint32_t value, const MemRegion& region, int32_t now);
void Io_WriteWord(uint32_t address, uint32_t value, const MemRegion& region, int32_t now);
