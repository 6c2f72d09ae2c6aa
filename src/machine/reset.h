// The reset button and the 68000's RESET line.
#pragma once

// Resets the 68000, the I/O chips and the synthesiser; a cold reset clears the RAM first. The frame in
// progress, the floppy controller and the keyboard processor carry on.
void Machine_Reset(bool cold);

// What the RESET instruction does: resets the MFP and the shifter.
void Io_Reset();
