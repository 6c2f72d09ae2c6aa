/*
 * Turns the keys and mouse events of the Debug page into calls on the debugger, the CPU and the
 * run state, and redraws what they may have changed. The keys of the whole page are tried first,
 * and the others go to the view that has the focus. Keys come from the main window's procedure,
 * and mouse events as copies relayed by its message pump. The list box has to keep the same order
 * as the breakpoint table, because slot numbers are used as its row numbers.
 */
#include "app/debug_page.h"

#include <optional>

#include "app/address_dialog.h"
#include "app/main_window.h"
#include "app/page.h"
#include "cpu/cpu.h"
#include "debugger/address.h"
#include "debugger/breakpoints.h"
#include "debugger/code_window.h"
#include "debugger/disassembler.h"
#include "debugger/memory_editor.h"
#include "debugger/views.h"
#include "machine/run_state.h"
#include "machine/scheduler.h"
#include "platform/gui/caret.h"
#include "platform/gui/controls/list_box.h"
#include "platform/virtual_keys.h"
#include "resources/debug_dialog.h"

namespace {

constexpr int CARET_WIDTH = 2;
constexpr int CARET_HEIGHT = 14;
constexpr int CARET_BLINK_MS = 600;

// Valid while the page is open.
ListBox* g_DbgBreakListBox = nullptr;

void Open(HWND page) {
    g_DbgBreakListBox = &GetDlgItem<ListBox>(page, IDC_DBG_BREAKPOINTS);
    g_DbgBreakListBox->SetFont(ANSI_FIXED_FONT);
    // Filled in table order, which is what lets ToggleBreakpoint use a slot as a row number.
    for (const uint32_t address : g_DbgBreakpoints) g_DbgBreakListBox->AddString(Dbg_FormatAddress(address));
    Dbg_KeepPcVisible();

    CreateCaret(page, CARET_WIDTH, CARET_HEIGHT);
    SetCaretBlinkTime(CARET_BLINK_MS);
    ShowCaret(page);
}

void DbgPage_RedrawAll(HWND page) {
    Dbg_DrawViewTitles(page);
    Dbg_DrawRegisters(page);
    Dbg_DrawDisassembly(page);
    Dbg_DrawMemoryDump(page);
}

void FocusView(HWND page, DbgView view) {
    // A drag in the memory view comes through here with each mouse move, and this return spares it
    // a redraw of the whole page. A caller whose change must show even when the focus stays has to
    // draw it itself.
    if (view == g_DbgFocusView) return;
    g_DbgFocusView = view;
    DbgPage_RedrawAll(page);
    // Keys reach the page only by way of the main window.
    SetFocus(g_hMainWnd);
}

// ---- The keys of the whole page ----

void SwitchView(HWND page) {
    FocusView(page, g_DbgFocusView == DbgView::Memory ? DbgView::Disassembly : DbgView::Memory);
}

void AskForAddress(HWND page, void (*show)(uint32_t address)) {
    const std::optional<uint32_t> address = AddrDlg_Run(g_hMainWnd);
    if (!address) return;
    show(*address);
    DbgPage_RedrawAll(page);
}

// Nothing is executed here. The main loop acts on the new run state in its next pass, and by then
// the stop address is set and the page is closed.
void RunTo(uint32_t address) {
    g_DbgRunToAddress = address;
    Gui_ShowPage(PAGE_NONE);
    Machine_SetRunState(EMU_STATE_DEBUG_RUN);
}

void FollowPc(HWND page) {
    Dbg_KeepPcVisible();
    DbgPage_RedrawAll(page);
}

// Entering the handler of a new interrupt is a step of its own.
void Step(HWND page) {
    // Due events are serviced before the instruction, in the same order as in a debugger run, so
    // that stepping and running take the program along the same path.
    const int32_t due = Sched_ServiceEvents();
    if (due == SCHED_FRAME_ENDED) g_hMainWnd->Invalidate();  // The frame was presented over the windows.
    if (due == SCHED_CALL_AGAIN) {
        Cpu_TakeInterruptNow();
    } else {
        // The same budget that a debugger run gives to one pass, which comes to one instruction.
        Cpu_Execute(CPU_BUS_GRID);
    }
    FollowPc(page);
}

void Skip(HWND page) {
    // The instruction is passed over and not executed: just the program counter moves.
    Cpu_SetPc(Dis_NextAddress(g_CpuPc));
    FollowPc(page);
}

// ---- The keys of the disassembly view ----

void OnDisassemblyKey(HWND page, int key) {
    switch (key) {
        case VK_UP: Dbg_ScrollCode(-1); break;
        case VK_DOWN: Dbg_ScrollCode(1); break;
        case VK_PRIOR: Dbg_ScrollCode(-DBG_VIEW_LINES); break;
        case VK_NEXT: Dbg_ScrollCode(DBG_VIEW_LINES); break;
        case VK_HOME: Dbg_KeepPcVisible(); break;
        // A key without a meaning here leaves before the redraw below.
        default: return;
    }
    Dbg_DrawDisassembly(page);
}

// ---- The keys of the memory view ----

std::optional<unsigned> HexDigitOf(int key) {
    // The key codes of digits and letters equal their upper-case ASCII codes, so B gives 66 - 65 +
    // 10 = 11. The page's own keys G and M lie beyond F, so they do not clash with digits.
    if (key >= '0' && key <= '9') return key - '0';
    if (key >= 'A' && key <= 'F') return key - 'A' + 0xA;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return key - VK_NUMPAD0;
    return std::nullopt;
}

void EnterDigit(HWND page, unsigned digit) {
    // Read before the digit is entered, because the entry may move the cursor on, and it is the
    // edited byte that has to be redrawn.
    const int offset = Dbg_CursorOffset();
    const uint8_t stored = Dbg_EnterDigit(digit);
    // The byte may belong to an instruction in sight.
    Dbg_DrawDisassembly(page);
    Dbg_DrawEditedByte(page, offset, stored);
}

// False for a key that means nothing to the editor.
bool EditMemory(HWND page, int key) {
    if (const std::optional<unsigned> digit = HexDigitOf(key)) {
        EnterDigit(page, *digit);
        return true;
    }
    switch (key) {
        case VK_LEFT: Dbg_MoveCursorLeft(); break;
        case VK_RIGHT: Dbg_MoveCursor(1); break;
        case VK_UP: Dbg_MoveCursor(-DBG_ROW_BYTES); break;
        case VK_DOWN: Dbg_MoveCursor(DBG_ROW_BYTES); break;
        case VK_PRIOR: Dbg_ScrollMemory(-DBG_VIEW_BYTES); break;
        case VK_NEXT: Dbg_ScrollMemory(DBG_VIEW_BYTES); break;
        case VK_BACK:
        // Memory and the cursor stay as they are. Clearing the flag makes the next digit count as
        // the first of its byte again.
        case VK_DELETE: g_DbgLowNibble = false; break;
        default: return false;
    }
    return true;
}

void OnMemoryKey(HWND page, int key) {
    // Remembered to tell whether the key scrolled the view. If it did not, placing the caret is
    // enough, since EnterDigit has already drawn a changed byte. If it did, the whole dump has to
    // be drawn again.
    const uint32_t start = g_DbgMemStart;
    if (!EditMemory(page, key)) return;
    if (g_DbgMemStart == start) {
        Dbg_PlaceCaret(page);
    } else {
        Dbg_DrawMemoryDump(page);
    }
}

void OnKey(HWND page, const MSG& message) {
    switch (message.key) {
        case VK_TAB:
            // Tab ends here even without Ctrl, so it does not get as far as the views.
            if (message.control) SwitchView(page);
            return;
        case 'G': return AskForAddress(page, Dbg_ShowCodeAt);
        case 'M': return AskForAddress(page, Dbg_ShowMemoryAt);
        case VK_F5: return RunTo(DBG_NO_RUN_TO);
        case VK_F6: return Step(page);
        // Stops at the instruction that follows in memory, so a subroutine call runs through to
        // its return instead of being entered.
        case VK_F7: return RunTo(Dis_NextAddress(g_CpuPc));
        case VK_F8: return Skip(page);
    }
    if (g_DbgFocusView == DbgView::Memory) {
        OnMemoryKey(page, message.key);
    } else {
        OnDisassemblyKey(page, message.key);
    }
}

// ---- The mouse ----

void ToggleBreakpoint(HWND page, uint32_t address) {
    // There are three outcomes: the breakpoint was added, the table was full and nothing changed,
    // or the result is the slot that was freed. A result of 1 deletes the second row of the list
    // box.
    const int removedSlot = Dbg_ToggleBreakpoint(address);
    if (removedSlot == DBG_BP_ADDED) {
        g_DbgBreakListBox->AddString(Dbg_FormatAddress(address));
    } else if (removedSlot != DBG_BP_FULL) {
        g_DbgBreakListBox->DeleteString(removedSlot);
    }
    Dbg_DrawDisassembly(page);
}

void OnDisassemblyPress(HWND page, POINT point) {
    if (const std::optional<int> line = Dbg_MarginLineAt(point)) {
        ToggleBreakpoint(page, Dbg_LineAddress(*line));
    }
    FocusView(page, DbgView::Disassembly);
}

void OnMemoryPressOrDrag(HWND page, POINT point) {
    // A point that is not on a byte leaves the cursor where it is, but the view still takes the
    // focus.
    if (const std::optional<int> offset = Dbg_ByteOffsetAt(point)) {
        g_DbgMemCursor = g_DbgMemStart + *offset;
        Dbg_DrawMemoryDump(page);
    }
    FocusView(page, DbgView::Memory);
}

void OnRelayed(HWND page, const MSG& mouse) {
    if (!mouse.leftButton) return;
    // A double click counts as a press, so that two quick clicks in the margin toggle a breakpoint
    // twice. Drags count for the memory view alone: in the disassembly, each move along the margin
    // would toggle a breakpoint.
    const bool isPress = mouse.message == WM_LBUTTONDOWN || mouse.message == WM_LBUTTONDBLCLK;
    const bool isDrag = mouse.message == WM_MOUSEMOVE;
    if (mouse.hwnd == GetDlgItem(page, IDC_DBG_MEMORY) && (isPress || isDrag)) {
        OnMemoryPressOrDrag(page, mouse.point);
    } else if (mouse.hwnd == GetDlgItem(page, IDC_DBG_DISASSEMBLY) && isPress) {
        OnDisassemblyPress(page, mouse.point);
    }
}

}  // namespace

void DbgPage_Proc(HWND page, const MSG& message) {
    switch (message.message) {
        case WM_INITDIALOG: Open(page); break;
        case WM_PAINT:
        case WM_COMMAND: return DbgPage_RedrawAll(page);
        case WM_KEYDOWN: return OnKey(page, message);
        case WM_DLGMSG_RELAY: OnRelayed(page, *message.relayed); break;
    }
    Page_DefaultProc(page, message);
}
