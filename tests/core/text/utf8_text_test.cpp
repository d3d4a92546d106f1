#include "core/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Text, ValidAndInvalidSequences)
{
    const std::pair<std::string, bool> table[] = {
        {"", true},
        {"Ceres", true},
        {"\xC3\x96pik", true},              // Ö
        {"\xE2\x82\xAC", true},             // euro sign
        {"\xF0\x9F\x9A\x80", true},         // U+1F680
        {"\xD6pik", false},                 // Latin-1 Ö
        {"\xC3", false},                    // cut short
        {"\xC0\xAF", false},                // overlong
        {"\xE0\x80\xAF", false},            // overlong
        {"\xED\xA0\x80", false},            // surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\x80", false},                    // continuation alone
        {"\xFF", false},
    };
    for (const auto& [bytes, valid] : table)
        EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
}

TEST(Utf8Text, Latin1FallbackOnlyForInvalidText)
{
    EXPECT_EQ(Utf8OrLatin1("\xC3\x96pik"), "\xC3\x96pik");
    EXPECT_EQ(Utf8OrLatin1("\xD6pik"), "\xC3\x96pik");
    EXPECT_EQ(Utf8OrLatin1("Br\xFChl \xA9"), "Br\xC3\xBChl \xC2\xA9");
    EXPECT_EQ(Latin1ToUtf8("plain"), "plain");
}

}  // namespace
