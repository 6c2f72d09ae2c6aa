// A fresh in-memory host, and files in its home directory, which is drive H:.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/host/memory_host.h"

class PlatformFixture : public testing::Test {
protected:
    // Done in the constructor, so the host is fresh before a derived SetUp runs.
    PlatformFixture() { MemoryHost_Reset(); }

    static std::filesystem::path Home() { return Host_HomeDirectory(); }

    static void Put(const std::filesystem::path& path, const std::string& contents = "") {
        std::filesystem::create_directories((Home() / path).parent_path());
        // Replaces an existing file. The temporary stream closes at the end of the statement, so
        // the contents are written when Put returns.
        std::ofstream(Home() / path, std::ios::binary) << contents;
    }

    // A missing file reads as an empty string.
    static std::string Get(const std::filesystem::path& path) {
        std::ifstream file(Home() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};
