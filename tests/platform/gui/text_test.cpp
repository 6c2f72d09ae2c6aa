/*
 * Checks the text helpers: decoding and encoding UTF-8, the order of names in a list, and the
 * wrapping of lines to a width.
 */
#include "platform/gui/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

TEST(Text, DecodesUtf8AndTakesStrayBytesAsLatin1) {
    EXPECT_EQ(Text_Decode("aé€𝄞"), U"aé€𝄞");
    EXPECT_EQ(Text_Encode(U"aé€𝄞"), "aé€𝄞");
    // \xE9 is followed by no continuation byte, \x80 continues nothing, and \xE2\x82 is a
    // three-byte sequence cut short, so each byte becomes the character of its own value.
    EXPECT_EQ(Text_Decode("\xE9tt\x80\xFF\xE2\x82"), U"étt\u0080ÿâ\u0082");
}

TEST(Text, SortsWithoutRegardToCaseAndPutsAMarkedLetterBesideItsPlainOne) {
    std::vector<std::string> names = {"zoë.st", "Émile", "emma", "Eliza", "b",     "Àpres",
                                      "Apple",  "×",     "Z",    "émile", "Emile", "Øresund"};
    std::ranges::sort(names, Text_Precedes);
    EXPECT_THAT(names, testing::ElementsAre("Apple", "Àpres", "b", "Eliza", "Emile", "Émile", "émile", "emma",
                                            "Øresund", "Z", "zoë.st", "×"));
}

TEST(Text, WrapsAtLineFeedsAtBlanksAndInsideLongWords) {
    // "cd ef gh" breaks at the blank, which is dropped; "ijklmnop" has none and is cut after five
    // letters.
    EXPECT_THAT(Text_Wrap("ab\ncd ef gh\nijklmnop", Text_Width(U"12345")),
                testing::ElementsAre(U"ab", U"cd ef", U"gh", U"ijklm", U"nop"));
}

}  // namespace
