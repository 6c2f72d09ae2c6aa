// The program from start-up to shutdown.
#pragma once

constexpr int EXIT_DEVICE_FAILED = -1;

// Runs until the user quits. The result is 0, also when the start is refused, or EXIT_DEVICE_FAILED.
int WinMain();

// The start-up that follows Machine_Init: settings, images, window and devices. It leaves the program ready
// for its main loop, or returns false when a device is missing. Machine_Shutdown is due either way.
bool Program_Start();

// Releases the devices, the windows and the machine's memory.
void Machine_Shutdown();
