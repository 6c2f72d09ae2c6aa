/*
 * Feeds mouse and keyboard events to the in-memory host, pumps messages until they have taken
 * effect, and reads the outcome from the controls or the screen's pixels. A modal dialog holds up
 * the call that opens it, so its answer is queued beforehand: WhenModal stores a script, and the
 * host's idle callback has RunScript play the oldest one on the active dialog. Scripts and
 * recorded boxes belong to one driver, but the windows and messages it works on are global.
 */
#include "support/gui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gui/canvas.h"
#include "platform/gui/caret.h"
#include "platform/gui/controls/row_view.h"
#include "platform/gui/text.h"
#include "platform/host/memory_host.h"
#include "platform/screen.h"

namespace {

// A key or button changes once in a pump, and a double click changes its button four times.
constexpr int PUMPS_TO_SETTLE = 4;

uint16_t ScreenPixel(POINT point) {
    return Screen_Pixels()[point.y * SCREEN_WIDTH + point.x];
}

// The cell's last pixel is taken for the paper.
bool CellHolds(POINT cell, char character) {
    const Glyph& glyph = Host_Glyph(FontFace::Fixed, character);
    const RECT ink = RectAt({glyph.left, glyph.top}, glyph.width, glyph.height);
    const uint16_t paper = ScreenPixel({cell.x + FIXED_CELL_WIDTH - 1, cell.y + FIXED_CELL_HEIGHT - 1});
    for (int y = 0; y < FIXED_CELL_HEIGHT; ++y) {
        for (int x = 0; x < FIXED_CELL_WIDTH; ++x) {
            const bool inked =
                PtInRect(ink, {x, y}) && glyph.coverage[(y - ink.top) * glyph.width + x - ink.left] != 0;
            // Inked pixels must differ from the paper and the others must equal it; a single
            // mismatch rules the character out.
            if (inked == (ScreenPixel({cell.x + x, cell.y + y}) == paper)) return false;
        }
    }
    return true;
}

char ReadCell(POINT cell) {
    for (char character = ' '; character <= '~'; ++character) {
        if (CellHolds(cell, character)) return character;
    }
    return '?';
}

}  // namespace

GuiDriver::GuiDriver(std::function<void()> pump) : pump_(std::move(pump)) {}

GuiDriver::~GuiDriver() {
    EXPECT_TRUE(scripts_.empty()) << "A modal dialog did not come.";
    while (GetActiveWindow()) DestroyWindow(GetActiveWindow());
    // Left-over messages are dropped, not dispatched, since the windows they were meant for are
    // gone.
    for (MSG message; PeekMessage(message);) continue;
}

void GuiDriver::DispatchAll() {
    for (MSG message; PeekMessage(message);) {
        // The quit message goes back for an outer loop to find. Without the return, this loop
        // would fetch it again for ever.
        if (message.message == WM_QUIT) return PostMessage(message.hwnd, message);
        DispatchMessage(message);
    }
}

// The program's own pump never runs inside a modal loop.
void GuiDriver::Settle() {
    const bool modal = GetActiveWindow() && GetActiveWindow()->IsModal();
    for (int pump = 0; pump < PUMPS_TO_SETTLE; ++pump) modal ? DispatchAll() : pump_();
}

void GuiDriver::MoveTo(HWND window, POINT point) {
    MemoryHost_MoveMouseTo(ClientToScreen(window, point));
    Settle();
}

void GuiDriver::ClickAt(HWND window, POINT point, int clicks) {
    MemoryHost_Click(ClientToScreen(window, point), clicks);
    Settle();
}

void GuiDriver::Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    // A failure here leaves only this function; the calling test runs on, marked as failed.
    ASSERT_NE(control, nullptr) << "No control " << id;
    ClickAt(nullptr, RectCentre(control->Bounds()));
}

void GuiDriver::ClickRow(HWND dialog, int id, std::string_view text, int clicks) {
    const std::vector<std::string> rows = Rows(dialog, id);
    const auto row = static_cast<int>(std::ranges::find(rows, text) - rows.begin());
    // A text that is not found gives the index one past the last row. Of equal texts, the first is
    // clicked.
    ASSERT_LT(row, std::ssize(rows)) << "No row " << text;
    auto& list = GetDlgItem<RowView>(dialog, id);
    // Scrolling comes first because it can move the row, and the bounds must be those it has
    // afterwards.
    list.EnsureVisible(row);
    const RECT bounds = list.RowBounds(row);
    ClickAt(nullptr, {bounds.right - 1, RectCentre(bounds).y}, clicks);
}

void GuiDriver::Press(uint8_t key) {
    MemoryHost_TapKey(key);
    Settle();
}

void GuiDriver::Holding(uint8_t modifier, const std::function<void()>& action) {
    MemoryHost_Key(modifier, true);
    // Driver calls in the action settle while the modifier is still down.
    action();
    MemoryHost_Key(modifier, false);
    Settle();
}

void GuiDriver::Press(uint8_t modifier, uint8_t key) {
    // The tap is not settled by itself: modifier down, tap and modifier up are all sent before
    // Holding settles once.
    Holding(modifier, [key] { MemoryHost_TapKey(key); });
}

void GuiDriver::Type(std::string_view text) {
    MemoryHost_Type(Text_Decode(text));
    Settle();
}

void GuiDriver::WhenModal(std::function<void(HWND dialog)> script) {
    scripts_.push_back(std::move(script));
    // One callback goes with each script. It keeps a pointer to the driver, which must still exist
    // when the host calls it.
    MemoryHost_WhenIdle([this] { RunScript(); });
}

// The program's main loop waits for events too, and then the script waits for its dialog.
void GuiDriver::RunScript() {
    HWND dialog = GetActiveWindow();
    if (!dialog || !dialog->IsModal()) return MemoryHost_WhenIdle([this] { RunScript(); });
    // Taken off the queue before it runs, because the script may pump and open a further dialog,
    // whose callback must find the next script at the front.
    const auto script = std::move(scripts_.front());
    scripts_.pop_front();
    script(dialog);
}

void GuiDriver::AnswerBox(int button) {
    WhenModal([this, button](HWND box) {
        // Recorded before the click, which may destroy the box.
        boxes_.push_back({box->Text(), GetDlgItemText(box, IDC_STATIC)});
        Click(box, button);
    });
}

void GuiDriver::AnswerWithText(std::string_view text) {
    // The text is copied, as the caller's view may no longer be valid when the dialog comes.
    WhenModal([this, answer = std::string(text)](HWND) {
        Type(answer);
        Press(VK_RETURN);
    });
}

std::vector<std::string> GuiDriver::Rows(HWND dialog, int id) {
    const auto& list = GetDlgItem<RowView>(dialog, id);
    std::vector<std::string> rows;
    // No row is skipped, since ClickRow uses a position in this list as the row number.
    for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowText(row));
    return rows;
}

COLORREF GuiDriver::PixelAt(HWND window, POINT point) {
    // Otherwise a caret over the point would be read in place of the colour beneath it.
    Caret_Erase();
    return Colour_FromPixel(ScreenPixel(ClientToScreen(window, point)));
}

COLORREF GuiDriver::AsShown(COLORREF colour) {
    return Colour_FromPixel(Colour_ToPixel(colour));
}

std::string GuiDriver::FixedTextAt(HWND window, POINT point, int length) {
    Caret_Erase();
    std::string text;
    for (int cell = 0; cell < length; ++cell) {
        // The point must be the top left corner of a cell, or the glyphs will not line up with
        // those ReadCell compares.
        text += ReadCell(ClientToScreen(window, {point.x + cell * FIXED_CELL_WIDTH, point.y}));
    }
    return text;
}
