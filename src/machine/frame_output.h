// What a finished frame gives the host: its picture and its sound.
#pragma once

// Draws the frame with the messages and the oscilloscope over it, and presents it.
void Frame_ShowPicture();

// Mixes the frame, feeds the music recorder and plays it. In the default sync mode this paces the emulation.
void Frame_PlaySound();
