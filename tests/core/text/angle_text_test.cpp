#include "core/text/angle_text.h"

#include "core/text/utf8_text.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 12°34'56.7"
constexpr Angle Sample = ((12LL * 3600 + 34 * 60 + 56) * 1'000'000) + 700'000;

struct AngleCase {
    const char* code;
    Angle angle;
    const char* on;
    const char* off;
};

const AngleCase Cases[] = {
    {"dms", Sample, "12\u00B034'57\"", "12 34 57"},
    {nullptr, Sample, "12\u00B034'57\"", "12 34 57"},
    {"dms.2", Sample, "12\u00B034'56\".70", "12 34 56.70"},
    {"dm", Sample, "12\u00B035'", "12 35 "},
    {"dm.1", Sample, "12\u00B034'.9", "12 34.9"},
    {"d", Sample, "13\u00B0", "13 "},
    {"d.3", Sample, "12\u00B0.582", "12.582"},
    {"ms.1", Sample, "754'56\".7", "754 56.7"},
    {"ms", Sample, "754'57\"", "754 57"},
    {"s.2", Sample, "45296\".70", "45296.70"},
    {"dms", -Sample, "-12\u00B034'57\"", "-12 34 57"},
    // The worked examples of the text forms, each from its own angle.
    {"dm.1", AngleFromDecimal(12 + 34.5 / 60), "12\u00B034'.5", "12 34.5"},
    {"d.3", AngleFromDecimal(12.576), "12\u00B0.576", "12.576"},
    // Zero decimals: two-digit seconds with the mark after the number.
    {"dms.0", Sample, "12\u00B034'57\"", "12 34 57"},
    {"dm.0", Sample, "12\u00B035'", "12 35"},
    {"d.0", Sample, "13\u00B0", "13"},
    // An hour code keeps its first ':' (only "dm" marks degrees).
    {"hms", Sample, "12:34'57\"", "12:34 57"},
};

TEST(FormatAngle, EveryCodeWithTheMarksOnAndOff)
{
    for (const AngleCase& k : Cases) {
        const std::string label = k.code ? k.code : "(null)";
        ExpectWithUnitsOnAndOff([&] { return FormatAngle(k.code, k.angle); }, k.on, k.off, label);
    }
}

TEST(FormatAngle, TheDegreeSignIsOneCharacter)
{
    ShowUnitsGuard on(true);
    const std::string text = FormatAngle("dms", Sample);
    EXPECT_EQ(text, "12\xC2\xB0" "34'57\"");
    EXPECT_EQ(CharacterCount(text), 9u);
}

TEST(FormatAngle, LeavesTheFlagAsItWas)
{
    ShowUnitsGuard off(false);
    FormatAngle("dms", Sample);
    EXPECT_FALSE(ShowUnitsFlag);
}

TEST(FormatAngleDms, BuildsTheCodeFromTheDecimals)
{
    ShowUnitsGuard on(true);
    EXPECT_EQ(FormatAngleDms(Sample, 0), "12\u00B034'57\"");
    EXPECT_EQ(FormatAngleDms(Sample, 2), "12\u00B034'56\".70");
}

TEST(FormatArcseconds, PicksTheCodeByMagnitude)
{
    ShowUnitsGuard on(true);
    EXPECT_EQ(FormatArcseconds(3600.5, 1), "01\u00B000'00\".5");  // "dms.1"
    EXPECT_EQ(FormatArcseconds(61, 2), "1'01\".00");               // "ms.2"
    EXPECT_EQ(FormatArcseconds(-61, 2), "-1'01\".00");
    EXPECT_EQ(FormatArcseconds(30.25, 2), "30\".25");              // "s.2"
    EXPECT_EQ(FormatArcseconds(3700, 0), "01\u00B001'40\"");       // "dms.0"
}

TEST(FormatAngleOnCircle, AnAngleThatRoundsUpToTheFullTurnShowsAsZero)
{
    ShowUnitsGuard on(true);
    const Angle turn = 360LL * 3600 * 1'000'000;
    // 359°59'59".6 is 0°00'00" to the nearest second, never 360°00'00".
    const Angle nearlyTurn = turn - 400'000;
    EXPECT_EQ(FormatAngle("dms", nearlyTurn), "360\u00B000'00\"");
    EXPECT_EQ(FormatAngleOnCircle("dms", nearlyTurn), "00\u00B000'00\"");
    EXPECT_EQ(FormatAngleOnCircle("d.2", nearlyTurn), "0\u00B0.00");
    EXPECT_EQ(FormatAngleOnCircle("dms.2", nearlyTurn), "359\u00B059'59\".60");
    EXPECT_EQ(FormatAngleOnCircle("dms", turn - 600'000), "359\u00B059'59\"");
    EXPECT_EQ(FormatAngleOnCircle("dm", AngleFromDecimal(12.5)), "12\u00B030'");
    // Hours held as an angle turn at 24.
    const Angle day = 24LL * 3600 * 1'000'000;
    EXPECT_EQ(FormatAngleOnCircle("hms.1", day - 40'000, day), "00:00'00\".0");
    EXPECT_EQ(FormatAngleOnCircle("hms.1", day - 60'000, day), "23:59'59\".9");
}

TEST(PlaceUnitSymbol, GoesInFrontOfThePointOrOfTheText)
{
    std::string withPoint = "12.5";
    PlaceUnitSymbol('s', withPoint);
    EXPECT_EQ(withPoint, "12s.5");

    std::string withoutPoint = "125";
    PlaceUnitSymbol('s', withoutPoint);
    EXPECT_EQ(withoutPoint, "s125");

    std::string none = "12.5";
    PlaceUnitSymbol('-', none);
    EXPECT_EQ(none, "12.5");

    std::string degree = "12.5";
    PlaceUnitSymbol("\u00B0", degree);
    EXPECT_EQ(degree, "12\u00B0.5");
}

} // namespace
