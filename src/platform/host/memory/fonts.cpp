// Stand-in glyphs that need no font: a bar, and beside it the bits of the character's number.
#include "platform/host/fonts.h"

#include <map>
#include <utility>

namespace {

constexpr int SANS_ADVANCE = 5;
constexpr int INK_WIDTH = 4;
constexpr int INK_HEIGHT = 8;
constexpr uint8_t INK = 255;

Glyph Draw(FontFace face, char32_t character) {
    const bool fixed = face == FontFace::Fixed;
    const int advance = fixed ? FIXED_CELL_WIDTH : SANS_ADVANCE + (face == FontFace::SansBold);
    if (character == U' ') return {advance};

    Glyph glyph{advance, 0, (fixed ? FIXED_BASELINE : SANS_BASELINE) - INK_HEIGHT, INK_WIDTH, INK_HEIGHT};
    for (int row = 0; row < INK_HEIGHT; ++row) {
        glyph.coverage.push_back(INK);
        // The shift goes on across rows, three bits to a row, lowest first. 'A' is 65, binary
        // 1000001, so row 0 has ink in column 1, row 1 in none of the three and row 2 in column 1
        // again. Eight rows hold 24 bits, enough for any code point.
        for (int column = 1; column < INK_WIDTH; ++column, character >>= 1) {
            glyph.coverage.push_back(character & 1 ? INK : 0);
        }
    }
    return glyph;
}

std::map<std::pair<FontFace, char32_t>, Glyph> g_Glyphs;

}  // namespace

const Glyph& Host_Glyph(FontFace face, char32_t character) {
    // A glyph is drawn on its first request only. Map entries do not move when others are added,
    // so references handed out earlier stay valid.
    const auto [entry, isNew] = g_Glyphs.try_emplace({face, character});
    if (isNew) entry->second = Draw(face, character);
    return entry->second;
}
