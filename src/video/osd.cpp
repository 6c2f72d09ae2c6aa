#include "video/osd.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/clock.h"
#include "platform/screen.h"
#include "resources/osd_font.h"

namespace {

constexpr size_t MAX_TEXT_LENGTH = 138;

// A dot of the font is two pixels wide and lies on every second row, like a pixel of the ST.
constexpr int DOT_SIZE = 2;
constexpr int CELL_SIZE = OSD_GLYPH_SIZE * DOT_SIZE;
constexpr int LEFT_MARGIN = 16;
constexpr uint8_t LEFTMOST_DOT = 0x80;
constexpr uint16_t WHITE = 0xFFFF;

// A blinking line is hidden while this bit of the millisecond clock is set.
constexpr uint32_t BLINK_BIT = 0x80;

struct OsdSlot {
    bool active = false;
    std::array<char, MAX_TEXT_LENGTH + 1> text{};  // ends with a zero
    std::optional<uint32_t> expiryMs;
    bool blink = false;
};

std::array<OsdSlot, OSD_SLOT_COUNT> g_OsdSlots;

bool IsActive(int slot) {
    return slot >= 0 && slot < OSD_SLOT_COUNT && g_OsdSlots[slot].active;
}

// By the signed difference, which stays right when the clock wraps round.
bool HasExpired(const OsdSlot& message, uint32_t now) {
    return message.expiryMs && static_cast<int32_t>(now - *message.expiryMs) >= 0;
}

void DrawGlyph(const OsdGlyph& glyph, uint16_t* cell, int rowLength) {
    for (int row = 0; row < OSD_GLYPH_SIZE; ++row) {
        for (int dot = 0; dot < OSD_GLYPH_SIZE; ++dot) {
            if (glyph[row] & LEFTMOST_DOT >> dot) {
                std::fill_n(cell + (row * rowLength + dot) * DOT_SIZE, DOT_SIZE, WHITE);
            }
        }
    }
}

// A character without a glyph leaves a gap.
void Osd_DrawLine(int slot, uint16_t* pixels, int rowLength) {
    uint16_t* line = pixels + slot * CELL_SIZE * rowLength;
    const char* text = g_OsdSlots[slot].text.data();
    for (int x = LEFT_MARGIN; *text && x < SCREEN_WIDTH; ++text, x += CELL_SIZE) {
        if (*text >= OSD_FIRST_CHARACTER && *text <= OSD_LAST_CHARACTER) {
            DrawGlyph(OSD_FONT[*text - OSD_FIRST_CHARACTER], line + x, rowLength);
        }
    }
}

}  // namespace

void Osd_Clear() {
    g_OsdSlots = {};
}

int Osd_Add(std::string_view text, int32_t durationMs, bool blink) {
    const auto unused = std::ranges::find(g_OsdSlots, false, &OsdSlot::active);
    const int slot = unused != g_OsdSlots.end() ? unused - g_OsdSlots.begin() : 0;
    g_OsdSlots[slot] = {.active = true, .blink = blink};
    if (durationMs >= 0) g_OsdSlots[slot].expiryMs = timeGetTime() + durationMs;
    Osd_SetText(slot, text);
    return slot;
}

void Osd_SetText(int slot, std::string_view text) {
    if (!IsActive(slot)) return;
    auto& stored = g_OsdSlots[slot].text;
    stored[text.copy(stored.data(), MAX_TEXT_LENGTH)] = '\0';
}

void Osd_Remove(int slot) {
    if (IsActive(slot)) g_OsdSlots[slot].active = false;
}

void Osd_Draw(uint16_t* pixels, int rowLength) {
    const uint32_t now = timeGetTime();
    for (int slot = 0; slot < OSD_SLOT_COUNT; ++slot) {
        OsdSlot& message = g_OsdSlots[slot];
        if (!message.active) continue;
        if (!message.blink || !(now & BLINK_BIT)) Osd_DrawLine(slot, pixels, rowLength);
        if (HasExpired(message, now)) message.active = false;
    }
}
