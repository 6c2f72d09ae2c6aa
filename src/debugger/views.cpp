/*
 * Paints the debugger's titles, registers, disassembly and memory dump as text in a grid of 8 by
 * 16 pixel cells, and maps points back to lines and bytes. Each painter makes a View, which takes
 * its origin from a dialog control and draws through its own device context. Cells are overwritten
 * in place without an erase, so text that can shrink is padded to a fixed width. Drawing and
 * hit-testing share the layout constants, so a change to one of those moves both.
 */
#include "debugger/views.h"

#include <string>
#include <string_view>

#include "cpu/cpu.h"
#include "debugger/address.h"
#include "debugger/breakpoints.h"
#include "debugger/code_window.h"
#include "debugger/disassembler.h"
#include "debugger/memory_editor.h"
#include "platform/format.h"
#include "platform/gui/caret.h"
#include "platform/gui/dialog.h"
#include "resources/debug_dialog.h"

namespace {

// The views are laid out in the cells of the fixed font.
constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 16;

// The register view.
constexpr int FLAGS_COLUMN = 3;
constexpr int ADDRESS_REGS_COLUMN = 13;
constexpr int POINTED_AT_COLUMN = 25;
constexpr int SR_ROW = 8;
constexpr int PC_ROW = 9;
constexpr int CYCLES_ROW = 10;
constexpr int POINTED_AT_WORDS = 5;
// Five times a blank and four digits: 25 columns.
constexpr size_t POINTED_AT_COLUMNS = POINTED_AT_WORDS * std::string_view(" 0000").size();

// The letters of SR's bits, from bit 0.
constexpr std::string_view g_DbgFlagLegend = "CVZNX        S T";

// The other two views have the address in their margin.
constexpr int MARGIN_COLUMNS = 8;
constexpr size_t DBG_DISASM_COLUMNS = 44;
constexpr RECT DISC = {51, 2, 61, 12};  // In pixels from the start of the line.
constexpr int COLUMNS_PER_BYTE = 3;
constexpr int CHARACTERS_COLUMN = 33;

constexpr uint8_t FIRST_PRINTABLE = 0x20;
constexpr uint8_t FIRST_NON_ASCII = 0x80;

// Writes in the grid of cells that begins at a control's top-left corner.
class View {
public:
    // ClientToScreen turns the control's corner into screen coordinates and ScreenToClient turns
    // those into the page's, since the drawing goes to the page and not to the control.
    View(HWND page, int controlId)
        : dc_(GetDC(page)), origin_(ScreenToClient(page, ClientToScreen(GetDlgItem(page, controlId), {}))) {
        SelectObject(dc_, ANSI_FIXED_FONT);
        SelectObject(dc_, Brush{COLOR_DBG_BREAKPOINT});
        // Opaque text paints its own background, so new text covers the old without an erase.
        SetBkMode(dc_, OPAQUE);
        Highlight(false);
    }

    void UseTitleFont() { SelectObject(dc_, ANSI_VAR_FONT); }
    void Highlight(bool lit) { SetBkColor(dc_, lit ? COLOR_DBG_HIGHLIGHT : BLACK_BRUSH.colour); }

    POINT Cell(int column, int row) const {
        return {origin_.x + column * CELL_WIDTH, origin_.y + row * CELL_HEIGHT};
    }

    void Write(int column, int row, std::string_view text, COLORREF colour = COLOR_DBG_TEXT) {
        const POINT cell = Cell(column, row);
        SetTextColor(dc_, colour);
        TextOut(dc_, cell.x, cell.y, text);
    }

    void DrawDisc(int row) {
        const POINT line = Cell(0, row);
        Ellipse(dc_, line.x + DISC.left, line.y + DISC.top, line.x + DISC.right, line.y + DISC.bottom);
    }

private:
    DeviceContext dc_;
    POINT origin_;
};

// Blanks wipe out what a longer text left behind.
std::string Fitted(std::string text, size_t columns) {
    // This also cuts text that is too long, so a long instruction cannot run past its columns.
    text.resize(columns, ' ');
    return text;
}

void DrawTitle(HWND page, int controlId, std::string_view title, bool lit) {
    View view(page, controlId);
    view.UseTitleFont();
    view.Highlight(lit);
    view.Write(0, 0, title);
}

// An odd address shows its byte in place of the first word.
std::string WordsAt(uint32_t address) {
    std::string text;
    for (int word = 0; word < POINTED_AT_WORDS; ++word) {
        // A byte takes two digits rather than four, so the row comes out shorter and DrawPointer
        // has to pad it.
        text += address & 1 ? Format(" %02X", Dbg_ReadByte(address))
                            : Format(" %04X", static_cast<uint16_t>(Cpu_DebugReadWord(address)));
        // Steps to the next even address: 0x1000 and 0x1001 both lead to 0x1002, so no item after
        // the first can be a byte.
        address = (address | 1) + 1;
    }
    return text;
}

void DrawPointer(View& view, int row, const std::string& label, uint32_t address) {
    view.Write(ADDRESS_REGS_COLUMN, row, label + Format("%08X", address));
    view.Write(POINTED_AT_COLUMN, row, Fitted(WordsAt(address), POINTED_AT_COLUMNS));
}

void DrawFlags(View& view) {
    int column = FLAGS_COLUMN;
    // Goes from bit 15 down, so the letters read T S X N Z V C. Blanks in the legend are skipped
    // without using up a column, which puts the seven flags in columns 3-9.
    for (int bit = g_DbgFlagLegend.size() - 1; bit >= 0; --bit) {
        if (g_DbgFlagLegend[bit] == ' ') continue;
        const COLORREF colour = g_CpuSr >> bit & 1 ? COLOR_DBG_TEXT : COLOR_DBG_FLAG_CLEAR;
        view.Write(column++, PC_ROW, g_DbgFlagLegend.substr(bit, 1), colour);
    }
}

int DigitsColumn(int offset) {
    // Offset 10 is the third byte of its row: 8 + 3 * 2 = column 14.
    return MARGIN_COLUMNS + COLUMNS_PER_BYTE * (offset % DBG_ROW_BYTES);
}

void DrawDigits(View& view, int offset, uint8_t value) {
    view.Write(DigitsColumn(offset), offset / DBG_ROW_BYTES, Format("%02X", value));
}

void DrawCharacter(View& view, int offset, uint8_t value) {
    const std::string character(1, value < FIRST_PRINTABLE ? '.' : static_cast<char>(value));
    view.Write(CHARACTERS_COLUMN + offset % DBG_ROW_BYTES, offset / DBG_ROW_BYTES, character);
}

void ShowCaretAtDigit(HWND page, int digit) {
    const int offset = Dbg_CursorOffset();
    const POINT cell = View(page, IDC_DBG_MEMORY).Cell(DigitsColumn(offset) + digit, offset / DBG_ROW_BYTES);
    SetCaretPos(page, cell.x, cell.y);
    ShowCaret(page);
}

// Whether a point of a view lies in these columns of one of its lines.
bool IsInColumns(POINT point, int first, int count) {
    return point.x >= first * CELL_WIDTH && point.x < (first + count) * CELL_WIDTH && point.y >= 0 &&
           point.y < DBG_VIEW_LINES * CELL_HEIGHT;
}

}  // namespace

void Dbg_DrawViewTitles(HWND page) {
    DrawTitle(page, IDC_DBG_MEMORY_TITLE, "  Memory Dump :  ", g_DbgFocusView == DbgView::Memory);
    DrawTitle(page, IDC_DBG_DISASSEMBLY_TITLE, "  Disassemlbly :  ", g_DbgFocusView == DbgView::Disassembly);
    DrawTitle(page, IDC_DBG_REGISTERS_TITLE, "  Registers :  ", false);
}

void Dbg_DrawRegisters(HWND page) {
    View view(page, IDC_DBG_REGISTERS);
    for (int reg = 0; reg < CPU_REGISTERS_PER_BANK; ++reg) {
        view.Write(0, reg, Format("D%d %08X", reg, g_CpuDataRegs[reg]));
        DrawPointer(view, reg, Format("A%d ", reg), g_CpuAddrRegs[reg]);
    }
    view.Write(0, SR_ROW, Format("SR %04X", g_CpuSr));
    // The prime takes the place of the blank in "A7 ", so the addresses stay aligned.
    DrawPointer(view, SR_ROW, "A7'", g_CpuInactiveSp);
    DrawFlags(view);
    view.Write(ADDRESS_REGS_COLUMN, PC_ROW, Format("PC %08X", g_CpuPc));
    view.Write(ADDRESS_REGS_COLUMN, CYCLES_ROW, Format("CS %08X", g_CpuCycleCounter));
}

void Dbg_DrawDisassembly(HWND page) {
    View view(page, IDC_DBG_DISASSEMBLY);
    Dis_SetAddress(g_DbgDisasmTop);
    for (int line = 0; line < DBG_VIEW_LINES; ++line) {
        // Taken before Dis_Instruction, which moves the disassembler on to the next instruction.
        const uint32_t address = Dis_GetAddress();
        // The background colour stays set in the view, so it is chosen anew for each line.
        view.Highlight(address == g_CpuPc);
        view.Write(0, line, Fitted(Dbg_FormatAddress(address), MARGIN_COLUMNS));
        view.Write(MARGIN_COLUMNS, line, Fitted(Dis_Instruction(), DBG_DISASM_COLUMNS));
        // Drawn after the text, whose opaque background would cover it. The disc spans pixels
        // 51-61, inside the 64 pixel margin.
        if (Dbg_IsBreakpoint(address)) view.DrawDisc(line);
    }
}

void Dbg_DrawMemoryDump(HWND page) {
    View view(page, IDC_DBG_MEMORY);
    HideCaret(page);
    for (int offset = 0; offset < DBG_VIEW_BYTES; ++offset) {
        const uint32_t address = g_DbgMemStart + offset;
        if (offset % DBG_ROW_BYTES == 0) view.Write(0, offset / DBG_ROW_BYTES, Dbg_FormatAddress(address));
        DrawDigits(view, offset, Dbg_ReadByte(address));
        const uint8_t character = Dbg_ReadByte(address);
        DrawCharacter(view, offset, character < FIRST_NON_ASCII ? character : '.');
    }
    ShowCaretAtDigit(page, 0);
}

void Dbg_DrawEditedByte(HWND page, int offset, uint8_t value) {
    View view(page, IDC_DBG_MEMORY);
    HideCaret(page);
    DrawDigits(view, offset, value);
    DrawCharacter(view, offset, value);
}

void Dbg_PlaceCaret(HWND page) {
    HideCaret(page);
    // The caret stands one cell further right once the high digit has been typed.
    ShowCaretAtDigit(page, g_DbgLowNibble ? 1 : 0);
}

std::optional<int> Dbg_MarginLineAt(POINT point) {
    if (!IsInColumns(point, 0, MARGIN_COLUMNS)) return std::nullopt;
    return point.y / CELL_HEIGHT;
}

std::optional<int> Dbg_ByteOffsetAt(POINT point) {
    if (!IsInColumns(point, MARGIN_COLUMNS, DBG_ROW_BYTES * COLUMNS_PER_BYTE)) return std::nullopt;
    return point.y / CELL_HEIGHT * DBG_ROW_BYTES + (point.x / CELL_WIDTH - MARGIN_COLUMNS) / COLUMNS_PER_BYTE;
}
