// The main loop, in which the window's messages and the emulation take turns on the program's one thread.
#pragma once

// Pumps the messages and then does what the run state asks for: one frame while the machine runs, one
// instruction in a debugger run. False when the program is to quit.
bool MainLoop_RunPass();
