/*
 * Text comes in and goes out as UTF-8 but is sorted, measured and wrapped as whole characters.
 * Text_Decode and Text_Encode loop over a helper that handles one character at a time.
 * Text_Precedes and Text_Wrap decode first, while the prefix test stays with the bytes. Widths are
 * sums of the advances of the host's glyphs, and nothing is kept between calls.
 */
#include "platform/gui/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr int MAX_SEQUENCE_BYTES = 4;
constexpr int CONTINUATION_BITS = 6;
constexpr uint8_t CONTINUATION_MARK = 0x80;
constexpr uint8_t CONTINUATION_MASK = 0x3F;

// U+00C0 to U+00FF by the letter on which each is written, so that a name with É sorts among those with E.
// A blank stands for a sign (the multiplication and division signs), which keeps its own place.
constexpr char32_t FIRST_MARKED_LETTER = 0xC0;
constexpr std::string_view PLAIN_LETTERS = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO OUUUUYTY";

// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits tell the bytes apart: none for ASCII, one for a continuation byte, two
    // to four for the start of a sequence.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length < 2 || length > MAX_SEQUENCE_BYTES || length - 1 > text.size()) return lead;

    // For é, C3 A9, the length is 2: C3 & 3F leaves 3, and 3 << 6 | 29 is E9.
    char32_t character = lead & (UINT8_MAX >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (std::countl_one(static_cast<uint8_t>(byte)) != 1) return lead;
        character = character << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
    }
    // Only a complete sequence gets here. After an early return the bytes behind the lead are
    // still in the text and are decoded on their own.
    text.remove_prefix(length - 1);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int continuations = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
    // One continuation gives ~3F, whose low byte is C0; the cast to char drops the bits above it.
    const int leadMark = continuations == 0 ? 0 : ~(INT8_MAX >> continuations);
    text += static_cast<char>(leadMark | character >> (continuations * CONTINUATION_BITS));
    for (int left = continuations - 1; left >= 0; --left) {
        text += static_cast<char>(CONTINUATION_MARK |
                                  (character >> (left * CONTINUATION_BITS) & CONTINUATION_MASK));
    }
}

char32_t CapitalOfByte(char byte) {
    // Without the cast a byte above 7F could become negative, and then a huge character.
    return Text_Capital(static_cast<uint8_t>(byte));
}

char32_t PlainCapital(char32_t character) {
    // For é this is E9 - C0 = 41, an E in the table. Below U+00C0 it wraps round, so the range is
    // tested before the table is read.
    const size_t index = character - FIRST_MARKED_LETTER;
    if (character < FIRST_MARKED_LETTER || index >= PLAIN_LETTERS.size() || PLAIN_LETTERS[index] == ' ') {
        return Text_Capital(character);
    }
    return static_cast<uint8_t>(PLAIN_LETTERS[index]);
}

}  // namespace

std::u32string Text_Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Text_Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) AppendCharacter(bytes, character);
    return bytes;
}

char32_t Text_Capital(char32_t character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

bool Text_Precedes(std::string_view a, std::string_view b) {
    const std::u32string first = Text_Decode(a);
    const std::u32string second = Text_Decode(b);
    if (std::ranges::lexicographical_compare(first, second, {}, PlainCapital, PlainCapital)) return true;
    if (std::ranges::lexicographical_compare(second, first, {}, PlainCapital, PlainCapital)) return false;
    // Only the marks tell them apart: the plain letter comes first.
    return std::ranges::lexicographical_compare(first, second, {}, Text_Capital, Text_Capital);
}

bool Text_StartsWith(std::string_view text, std::string_view start) {
    // A text shorter than the start differs from it in length, which gives false. An empty start
    // fits every text.
    return std::ranges::equal(text.substr(0, start.size()), start, {}, CapitalOfByte, CapitalOfByte);
}

int Text_Width(std::u32string_view text, FontFace face) {
    int width = 0;
    for (const char32_t character : text) width += Host_Glyph(face, character).advance;
    return width;
}

std::vector<std::u32string> Text_Wrap(std::string_view text, int width) {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : Text_Decode(text)) {
        if (character == '\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        line += character;
        // A blank never causes a break, so blanks at the end of a line may reach beyond the width.
        if (character == ' ' || Text_Width(line) <= width) continue;

        const size_t blank = line.rfind(' ');
        // If the last letter of "ab cde" is too much, blank is 2 and cut is 3: "ab" stays and
        // "cde" moves down. Without a blank only the last character moves.
        const size_t cut = blank == line.npos ? line.size() - 1 : blank + 1;
        std::u32string rest = line.substr(cut);
        line.resize(std::min(cut, blank));
        lines.push_back(std::move(rest));
    }
    return lines;
}
