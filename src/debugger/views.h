// The painters of the Debug page. Each draws its view from scratch, straight onto the page, at the place of
// an empty control of the page's dialog.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gui/gdi.h"

constexpr COLORREF COLOR_DBG_TEXT = RGB(200, 200, 255);
constexpr COLORREF COLOR_DBG_HIGHLIGHT = RGB(50, 50, 63);
constexpr COLORREF COLOR_DBG_FLAG_CLEAR = RGB(66, 66, 85);
constexpr COLORREF COLOR_DBG_BREAKPOINT = RGB(255, 0, 0);

enum class DbgView { Disassembly, Memory };

// The view that takes the keys. Its title is lit.
inline DbgView g_DbgFocusView = DbgView::Disassembly;

void Dbg_DrawViewTitles(HWND page);
void Dbg_DrawRegisters(HWND page);
void Dbg_DrawDisassembly(HWND page);
void Dbg_DrawMemoryDump(HWND page);

// Repaints the one byte that was just edited, and reads no other: they may be I/O registers.
void Dbg_DrawEditedByte(HWND page, int offset, uint8_t value);

// Puts the page's caret before the digit that is typed next.
void Dbg_PlaceCaret(HWND page);

// The line whose address or breakpoint disc lies at a point of the disassembly view.
std::optional<int> Dbg_MarginLineAt(POINT point);

// The offset of the byte whose digits lie at a point of the memory view.
std::optional<int> Dbg_ByteOffsetAt(POINT point);
