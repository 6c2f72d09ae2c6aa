// A main window that forwards its keys to one page, as the program's does, and a record of what both get.
#pragma once

#include <gmock/gmock.h>

#include "platform/host/memory_host.h"
#include "support/gui_driver.h"

class GuiFixture : public testing::Test {
protected:
    void SetUp() override {
        MemoryHost_Reset();
        // MainProc and Pump are static and find the fixture through this pointer, so it must be
        // set before CreateWindow and ShowWindow can send a message.
        current_ = this;
        main_ = CreateWindow({MainProc}, "Test");
        ShowWindow(main_, SW_SHOWMAXIMIZED);
    }

    void OpenPage(std::initializer_list<ControlTemplate> controls, DLGPROC procedure = DefWindowProc) {
        const DialogTemplate layout{{0, 44, 532, 326}, controls};
        page_ = CreateDialog(layout, main_, [this, procedure](HWND page, const MSG& message) {
            // Recorded before the procedure runs, so a command counts even if the procedure then
            // destroys the page.
            if (message.message == WM_COMMAND) commands_.push_back(message.controlId);
            procedure(page, message);
        });
        ShowWindow(page_, SW_SHOWNORMAL);
        user_.Settle();
    }

    HWND Item(int id) const { return GetDlgItem(page_, id); }

    GuiDriver user_{Pump};
    HWND main_ = nullptr;
    HWND page_ = nullptr;
    std::vector<int> commands_;
    std::vector<MSG> activations_;
    bool quit_ = false;

private:
    static void MainProc(HWND window, const MSG& message) {
        if (message.message == WM_ACTIVATE) current_->activations_.push_back(message);
        // Posted, so that the quit passes through the queue, where Pump can see it.
        if (message.message == WM_CLOSE) PostMessage(window, {.message = WM_QUIT});
        if (message.message == WM_KEYDOWN) SendMessage(current_->page_, message);
    }

    static void Pump() {
        for (MSG message; PeekMessage(message);) {
            // The page gets first refusal, and what it does not take is dispatched. A quit is
            // noted either way, and the |= keeps it noted through later messages.
            if (!IsDialogMessage(current_->page_, message)) DispatchMessage(message);
            current_->quit_ |= message.message == WM_QUIT;
        }
    }

    static inline GuiFixture* current_ = nullptr;
};
