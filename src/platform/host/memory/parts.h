// What the files of the in-memory host need of each other.
#pragma once

#include <chrono>

#include "platform/host/memory_host.h"

MemoryWindow& MemoryDisplay_Window();
void MemoryDisplay_Reset();

void MemoryInput_Reset();

void MemoryAudio_Elapse(std::chrono::nanoseconds duration);
void MemoryAudio_Reset();
