// The keyboard processor: it obeys the ST's commands and queues reports of the keys, the joystick, the mouse
// and the time. A machine reset does not reach it.
#pragma once

#include <cstdint>

// The power-on state, with nothing queued.
void Ikbd_Init();

// A command or parameter byte from the ST.
void Ikbd_WriteByte(uint8_t byte);

// Reads the host's keyboard and mouse, and queues what has changed.
void Ikbd_ScanInput();

bool Ikbd_ByteReady();

// The oldest queued byte, or 0 when there is none.
uint8_t Ikbd_PopByte();
