// Runs the outside programs that judge Vexil's output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// What a shell command prints. The test fails unless the command succeeds.
inline std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start: " << command;
        return output;
    }
    char block[4096];
    while (const size_t size = std::fread(block, 1, sizeof block, pipe)) output.append(block, size);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}
