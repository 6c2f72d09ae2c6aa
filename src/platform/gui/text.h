// UTF-8, and the measuring and wrapping of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/fonts.h"

// A byte that is not part of a UTF-8 sequence is taken as Latin-1.
std::u32string Text_Decode(std::string_view text);
std::string Text_Encode(std::u32string_view text);

// These ignore the case of ASCII letters.
char32_t Text_Capital(char32_t character);
bool Text_StartsWith(std::string_view text, std::string_view start);
// The order of names in the lists. It also puts a Latin letter with a mark, such as é, beside its plain
// letter.
bool Text_Precedes(std::string_view a, std::string_view b);

int Text_Width(std::u32string_view text, FontFace face = FontFace::Sans);
// Breaks at line feeds, at blanks, and inside a word that is wider than a line.
std::vector<std::u32string> Text_Wrap(std::string_view text, int width);
