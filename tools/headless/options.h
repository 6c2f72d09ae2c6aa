// The command line of the headless machine.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "machine/memory_map.h"

extern const char* const OPTIONS_HELP;

// A path is empty when its option is not given.
struct Options {
    std::string tos;
    std::string disk;
    std::string input;
    std::string shot;
    std::string wav;
    int32_t ramSizeIndex = g_RAMSizeIndex;
    int frames = 0;
};

// Throws std::invalid_argument for a command line that is not understood.
Options Options_Parse(std::span<const std::string> arguments);
