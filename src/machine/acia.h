// The two 6850 ACIAs at 0xFFFC00. The first is the line to the keyboard processor; the second is the MIDI
// port, to which nothing is connected.
#pragma once

#include <cstdint>

#include "machine/bus/io_page.h"

extern const IoPage g_AciaPage;

// The power-on state.
void Acia_Init();

// A byte arrives from the keyboard processor. It replaces one that has not been read.
void Acia_Receive(uint8_t byte);
