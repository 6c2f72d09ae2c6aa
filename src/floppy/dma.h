// The DMA chip at 0xFF8600: the 68000's only way to the floppy controller, and the controller's way to RAM.
#pragma once

#include "machine/bus/io_page.h"

extern const IoPage g_FdcPage;

// Puts the DMA chip and the controller behind it into their power-on state.
void Dma_Init();
