// Plays the user on the in-memory host. Every action goes in as host events and is pumped to its end.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialog.h"

struct ShownBox {
    std::string title;
    std::string text;

    bool operator==(const ShownBox&) const = default;
};

class GuiDriver {
public:
    // `pump` drains the message queue as the program does; the default only dispatches.
    explicit GuiDriver(std::function<void()> pump = DispatchAll);
    GuiDriver(const GuiDriver&) = delete;
    GuiDriver& operator=(const GuiDriver&) = delete;
    // Destroys the windows that are left. A modal dialog that was expected and never came fails the test.
    ~GuiDriver();

    // Pumps until the events are used up and the windows are painted.
    void Settle();

    // Points are in the window's client coordinates.
    void MoveTo(HWND window, POINT point);
    void ClickAt(HWND window, POINT point, int clicks = 1);
    void Click(HWND dialog, int id);
    // In a list box, list view or tree view; scrolls to the row first.
    void ClickRow(HWND dialog, int id, std::string_view text, int clicks = 1);

    void Press(uint8_t key);
    // Holds VK_LCONTROL, VK_LSHIFT or VK_LMENU during the action.
    void Holding(uint8_t modifier, const std::function<void()>& action);
    void Press(uint8_t modifier, uint8_t key);
    // Characters for an edit box, without key messages.
    void Type(std::string_view text);

    // These three come BEFORE the action that opens the modal dialog, once for each that it will open.
    // The script may use the driver, and must close the dialog.
    void WhenModal(std::function<void(HWND dialog)> script);
    // Clicks that button of a message box, and adds the box to Boxes().
    void AnswerBox(int button = IDOK);
    // Types into the focused edit box, of the open-file dialog for one, and presses Enter.
    void AnswerWithText(std::string_view text);
    const std::vector<ShownBox>& Boxes() const { return boxes_; }

    // The first column of a list box, list view or tree view, as far as it is expanded.
    static std::vector<std::string> Rows(HWND dialog, int id);

    // What PixelAt gives for a colour, after the screen has rounded it.
    static COLORREF AsShown(COLORREF colour);
    // These two read the screen's pixels, so they tell what is still to be seen.
    static COLORREF PixelAt(HWND window, POINT point);
    // So many cells of the fixed font; "?" for one that holds no ASCII character.
    static std::string FixedTextAt(HWND window, POINT point, int length);

private:
    static void DispatchAll();
    void RunScript();

    std::function<void()> pump_;
    std::vector<ShownBox> boxes_;
    std::deque<std::function<void(HWND)>> scripts_;
};
