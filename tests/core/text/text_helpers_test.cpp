#include "core/text/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

TEST(SplitAtChar, KeepsEmptyFieldsButNotAnEmptyLastOne)
{
    Fields fields{"left over"};
    EXPECT_EQ(SplitAtChar("a,,b", fields, ','), 3);
    EXPECT_EQ(fields, (Fields{"a", "", "b"}));

    EXPECT_EQ(SplitAtChar("a,b,", fields, ','), 2);
    EXPECT_EQ(fields, (Fields{"a", "b"}));

    EXPECT_EQ(SplitAtChar(",a", fields, ','), 2);
    EXPECT_EQ(fields, (Fields{"", "a"}));

    EXPECT_EQ(SplitAtChar("", fields, ','), 0);
    EXPECT_TRUE(fields.empty());
}

TEST(SplitAtChar, IgnoresCarriageReturnsAndLineFeeds)
{
    Fields fields;
    EXPECT_EQ(SplitAtChar("1;Ceres;2.77\r\n", fields, ';'), 3);
    EXPECT_EQ(fields, (Fields{"1", "Ceres", "2.77"}));
}

TEST(SplitAtChar, KeepsAFieldLongerThanAnyBufferWhole)
{
    const std::string longField(1000, 'x');
    Fields fields;
    EXPECT_EQ(SplitAtChar("a\t" + longField + "\tb", fields, '\t'), 3);
    EXPECT_EQ(fields[1], longField);
}

TEST(SplitByColumnRanges, StopsAtTheFirstRangeBeyondTheLine)
{
    Fields fields;
    EXPECT_EQ(SplitByColumnRanges({{1, 5}, {7, 12}, {0, 0}}, "0123456789", fields), 1);
    EXPECT_EQ(fields, (Fields{"01234"}));
}

TEST(SplitByColumnRanges, ReadsOneBasedInclusiveColumnsUpToTheEndMarker)
{
    Fields fields{"left over"};
    const ColumnRanges ranges{{1, 5}, {7, 12}, {14, 14}, {-1, -1}, {1, 2}};
    EXPECT_EQ(SplitByColumnRanges(ranges, "    1 Ceres  G", fields), 3);
    EXPECT_EQ(fields, (Fields{"    1", "Ceres ", "G"}));
}

TEST(SplitByColumnRanges, CountsCharactersNotBytes)
{
    Fields fields;
    EXPECT_EQ(SplitByColumnRanges({{1, 3}, {4, 6}, {-1, -1}}, "M\u00E9ntor", fields), 2);
    EXPECT_EQ(fields, (Fields{"M\u00E9n", "tor"}));
}

TEST(IsPlainNumberText, TellsAJulianDayFromADate)
{
    EXPECT_TRUE(IsPlainNumberText("  2451545.5  "));
    EXPECT_TRUE(IsPlainNumberText("2451545"));
    EXPECT_TRUE(IsPlainNumberText("-12.5"));
    EXPECT_TRUE(IsPlainNumberText("2.4e-5"));
    EXPECT_FALSE(IsPlainNumberText("2000/1/1"));
    EXPECT_FALSE(IsPlainNumberText("2000 1 1"));
    EXPECT_FALSE(IsPlainNumberText("12:00"));
    EXPECT_FALSE(IsPlainNumberText("2000-01-15"));
}

TEST(PadLeft, RightAlignsShorterTexts)
{
    std::string text = "ab";
    PadLeft(text, 5);
    EXPECT_EQ(text, "   ab");
    PadLeft(text, 3);
    EXPECT_EQ(text, "   ab");

    std::string degree = "5\u00B0";
    PadLeft(degree, 4);
    EXPECT_EQ(degree, "  5\u00B0");
}

TEST(PadCentre, PutsTheOddBlankOnTheRight)
{
    std::string text = "ab";
    PadCentre(7, text);
    EXPECT_EQ(text, "  ab   ");

    std::string even = "ab";
    PadCentre(6, even);
    EXPECT_EQ(even, "  ab  ");

    std::string longer = "abcdef";
    PadCentre(3, longer);
    EXPECT_EQ(longer, "abcdef");

    std::string degree = "5\u00B0";
    PadCentre(5, degree);
    EXPECT_EQ(degree, " 5\u00B0  ");
}

TEST(ReplaceTextRange, ReplacesCharactersAndStaysInTheText)
{
    std::string text = "2000/01/01";
    ReplaceTextRange(text, 4, 5, "-");
    EXPECT_EQ(text, "2000-01/01");

    ReplaceTextRange(text, 7, 100, "");
    EXPECT_EQ(text, "2000-01");

    std::string accented = "f\u00E9vrier";
    ReplaceTextRange(accented, 1, 2, "e");
    EXPECT_EQ(accented, "fevrier");

    std::string clamped = "abc";
    ReplaceTextRange(clamped, -3, 1, "X");
    EXPECT_EQ(clamped, "Xbc");
    ReplaceTextRange(clamped, 10, 2, "!");
    EXPECT_EQ(clamped, "Xbc!");
}

} // namespace
