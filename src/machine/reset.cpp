/*
 * Zeroes the RAM beyond the reset vectors if cold, then resets the processor, the chips and the
 * synthesiser in turn.
 */
#include "machine/reset.h"

#include <algorithm>

#include "audio/ym2149.h"
#include "cpu/cpu.h"
#include "machine/bus/memory.h"
#include "machine/mfp.h"
#include "video/shifter.h"

void Machine_Reset(bool cold) {
    if (cold) std::fill(g_RamBase + RESET_VECTOR_BYTES, g_RamBase + RAM_AREA_BYTES, uint8_t{0});
    Cpu_Reset();
    Io_Reset();
    Ym_Reset(g_Ym);
}

void Io_Reset() {
    Mfp_Reset();
    Shifter_Reset();
}
