#include "platform/gui/text.h"

#include <gmock/gmock.h>

namespace {

TEST(Text, DecodesUtf8AndTakesStrayBytesAsLatin1) {
    EXPECT_EQ(Text_Decode("aé€𝄞"), U"aé€𝄞");
    EXPECT_EQ(Text_Encode(U"aé€𝄞"), "aé€𝄞");
    EXPECT_EQ(Text_Decode("\xE9tt\x80\xFF\xE2\x82"), U"étt\u0080ÿâ\u0082");
}

TEST(Text, WrapsAtLineFeedsAtBlanksAndInsideLongWords) {
    EXPECT_THAT(Text_Wrap("ab\ncd ef gh\nijklmnop", Text_Width(U"12345")),
                testing::ElementsAre(U"ab", U"cd ef", U"gh", U"ijklm", U"nop"));
}

}  // namespace
