// The whole program on the in-memory host. Its home directory, drive H:, is the current one.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/host/memory_host.h"
#include "support/gui_driver.h"

using Bytes = std::vector<uint8_t>;

// The test TOS counts in a long word of RAM for ever: an ADDQ at its entry, then a branch back.
constexpr uint32_t TEST_TOS_BASE = 0xFC0000;
constexpr uint32_t TEST_TOS_ENTRY = TEST_TOS_BASE + 0x30;
constexpr uint32_t TEST_TOS_BRANCH = TEST_TOS_ENTRY + 4;

class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Version 1.4 of 6 April 1989, for France.
    static Bytes Tos(uint32_t base = TEST_TOS_BASE, uint32_t entry = TEST_TOS_ENTRY);
    static Bytes Cartridge();
    static uint32_t TosCounter();

    // Makes the file and its directories under the home directory, and returns the program's path for it.
    static std::string Put(const std::string& name, const Bytes& bytes = {});
    static void StoreSettings(const std::vector<std::string>& lines);

    // Leaves the program on its first page.
    void Start();
    void StartWithTos(const Bytes& image = Tos());
    // Saves the settings, and leaves no trace of the run but them.
    void Quit();

    void RunPasses(int count = 1);
    void ClickToolbar(int id);
    void ClickRun();
    // Holds the key for some passes of the main loop, and lets the program see its release.
    void HoldKey(uint8_t key);

    static std::string Text(int id) { return GetDlgItemText(g_hPage, id); }
    static bool IsShown(int id) { return GetDlgItem(g_hPage, id)->IsVisible(); }

    bool quitSeen_ = false;
    GuiDriver user_{[this] { quitSeen_ |= Gui_PumpMessages(); }};

private:
    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
};
