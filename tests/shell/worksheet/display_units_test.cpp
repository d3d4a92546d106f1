// Display units: the ephemeris row texts in every form and unit, the
// column-header texts of each kind and the header toggles' cycles.
#include "shell/worksheet/column_header_texts.h"
#include "shell/worksheet/column_name_tables.h"
#include "shell/worksheet/display_units.h"
#include "shell/worksheet/ephemeris_row_format.h"

#include "core/text/number_text.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Used to turn degrees into radians, both when building test bodies in Spherical and when building
// the expected radian texts.
constexpr double Pi = 3.14159265358979323846;

// Builds an expected text with the same ten decimals the row uses for AU values (1.0 shows as
// "1.0000000000"). The radians test can then compare against FixedText's own rounding instead of a
// hand-typed string.
std::string FixedText10(double x)
{
    return FixedText(x, 10);
}

// One formatted ephemeris row, with a text for each of the eight values Spherical fills: position
// x, y, z, rate x, y, z, distance and speed.
struct Row {
    std::string t[8];
};

// FormatEphemerisRow writes into the row's fixed array. Returning a fresh Row keeps each call's
// texts apart from the last.
Row Format(const double v[8], bool equator, DisplayUnits u)
{
    Row r;
    FormatEphemerisRow(r.t, v, equator, u);
    return r;
}

// The codes used below: form 0 is XYZ, -1 is unit XYZ, 1 is sexagesimal, 2 is decimal and 3 is
// radians. Distance and rate distance use 0 for AU and 1 for km. Rate time uses 0 for day, 1 for
// hour and 2 for second.
DisplayUnits Units(int form, int distance = 0, int rateDistance = 0, int rateTime = 0)
{
    DisplayUnits u;
    u.coordinateForm = form;
    u.distanceUnit = distance;
    u.rateDistanceUnit = rateDistance;
    u.rateTimeUnit = rateTime;
    return u;
}

// A body at longitude l and latitude b (degrees), distance d, moving only
// in longitude at rate w (radians per day) and outward at rate dr.
void Spherical(double l, double b, double d, double w, double dr, double v[8])
{
    // The trigonometry needs radians, so both angles are converted first. For example, 30 degrees
    // becomes Pi/6.
    const double L = l * Pi / 180, B = b * Pi / 180;
    const double ux = std::cos(B) * std::cos(L), uy = std::cos(B) * std::sin(L), uz = std::sin(B);
    v[0] = d * ux;
    v[1] = d * uy;
    v[2] = d * uz;
    // d/dt of the position: outward plus the longitude turn.
    v[3] = dr * ux - d * std::cos(B) * std::sin(L) * w;
    // The derivative of cos B sin L in L is cos B cos L. This is why the turn adds here and
    // subtracts in x.
    v[4] = dr * uy + d * std::cos(B) * std::cos(L) * w;
    // Latitude is held fixed, so z changes only with the outward motion.
    v[5] = dr * uz;
    v[6] = d;
    // Speed is the length of the velocity. With d = 2, b = 12.5 and w = 0.01, it comes to about 2
    // · cos 12.5° · 0.01 ≈ 0.0195.
    v[7] = std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5]);
}

TEST(FormatEphemerisRow, RectangularInAuAndKm)
{
    // The values are chosen so conversions come out round. For example, 0.864 AU per day is
    // exactly 0.00001 AU per second, since 0.864 / 86400 = 1e-5.
    const double v[8] = {1.0, -2.0, 0.5, 0.024, 0.0, -0.864, 2.5, 0.864};
    const Row au = Format(v, false, Units(0));
    EXPECT_EQ(au.t[0], "1.0000000000");
    EXPECT_EQ(au.t[1], "-2.0000000000");
    EXPECT_EQ(au.t[2], "0.5000000000");
    EXPECT_EQ(au.t[3], "0.0240000000");
    EXPECT_EQ(au.t[5], "-0.8640000000");
    EXPECT_EQ(au.t[6], "2.5000000000");
    EXPECT_EQ(au.t[7], "0.8640000000");

    const Row km = Format(v, false, Units(0, 1, 1, 0));
    // One AU is 149597870.66 km here, and km texts carry three decimals. The distance 2.5 AU gives
    // 373994676.650.
    EXPECT_EQ(km.t[0], "149597870.660");
    EXPECT_EQ(km.t[6], "373994676.650");
    EXPECT_EQ(km.t[3], "3590348.896");  // 0.024 x 149597870.66 per day

    const Row kmPerHour = Format(v, false, Units(0, 0, 1, 1));
    EXPECT_EQ(kmPerHour.t[0], "1.0000000000");  // distances stay in AU
    // The rate is 0.024 AU per day, or 3590348.896 km per day. Divided by 24, that gives
    // 149597.871 km per hour.
    EXPECT_EQ(kmPerHour.t[3], "149597.871");
    const Row auPerSecond = Format(v, false, Units(0, 0, 0, 2));
    EXPECT_EQ(auPerSecond.t[5], "-0.0000100000");
    EXPECT_EQ(auPerSecond.t[7], "0.0000100000");
}

TEST(FormatEphemerisRow, UnitVectors)
{
    // A 3-4-5 triangle: dividing by the length 5 gives the direction 0.6, 0.8, 0.
    const double v[8] = {3.0, 4.0, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0};
    const Row r = Format(v, false, Units(-1));
    EXPECT_EQ(r.t[0], "0.6000000000");
    EXPECT_EQ(r.t[1], "0.8000000000");
    EXPECT_EQ(r.t[2], "0.0000000000");
    // A zero velocity has no direction: it stays zero rather than NaN.
    EXPECT_EQ(r.t[3], "0.0000000000");
    EXPECT_EQ(r.t[6], "5.0000000000");
    // In km, the length 5 AU becomes 5 × 149597870.66 = 747989353.300.
    EXPECT_EQ(Format(v, false, Units(-1, 1)).t[6], "747989353.300");
}

TEST(FormatEphemerisRow, DecimalDegreesAndHours)
{
    double v[8];
    // A body at rest at longitude 30 and latitude 12.5, 2 AU away, so every angle has an exact
    // decimal.
    Spherical(30.0, 12.5, 2.0, 0.0, 0.0, v);
    {
        ShowUnitsGuard units(true);
        DisplayUnits u = Units(2);
        const Row ecl = Format(v, false, u);
        // With units shown, the degree sign goes before the decimal point, followed by eight
        // decimals.
        EXPECT_EQ(ecl.t[0], "30\u00B0.00000000");
        EXPECT_EQ(ecl.t[1], "12\u00B0.50000000");
        EXPECT_EQ(ecl.t[2], "2.0000000000");
        const Row equ = Format(v, true, u);
        // In equatorial form the first angle is read in hours: 30 / 15 = 2h, with nine decimals.
        EXPECT_EQ(equ.t[0], "2h.000000000");
        EXPECT_EQ(equ.t[1], "12\u00B0.50000000");
    }
    {
        // Both the guard and the units' own showUnits are turned off, so no symbol is inserted at
        // all.
        ShowUnitsGuard units(false);
        DisplayUnits u = Units(2);
        u.showUnits = false;
        EXPECT_EQ(Format(v, false, u).t[1], "12.50000000");
        EXPECT_EQ(Format(v, true, u).t[0], "2.000000000");
    }
}

TEST(FormatEphemerisRow, SexagesimalAndRadians)
{
    ShowUnitsGuard units(true);
    double v[8];
    Spherical(30.0, 12.5, 2.0, 0.01, 0.0, v);
    const Row sexEcl = Format(v, false, Units(1));
    EXPECT_EQ(sexEcl.t[0], "30\u00B000'00\".00");
    EXPECT_EQ(sexEcl.t[1], "12\u00B030'00\".00");
    const Row sexEqu = Format(v, true, Units(1));
    // Right ascension is shown sexagesimally as hours, minutes and seconds, with three decimals of
    // seconds.
    EXPECT_EQ(sexEqu.t[0], "02:00:00.000");
    EXPECT_EQ(sexEqu.t[1], "12\u00B030'00\".00");

    const Row rad = Format(v, false, Units(3, 1, 0, 1));
    EXPECT_EQ(rad.t[0], FixedText10(30.0 * Pi / 180));
    EXPECT_EQ(rad.t[1], FixedText10(12.5 * Pi / 180));
    // The longitude rate of 0.01 radian per day, shown per hour, is 0.01 / 24 = 0.0004166667.
    EXPECT_EQ(rad.t[3], "0.0004166667");  // 0.01 rad/day per hour
    // Two AU becomes 2 × 149597870.66 = 299195741.320 km.
    EXPECT_EQ(rad.t[2], "299195741.320");  // distance in km
}

TEST(FormatEphemerisRow, ALongitudeJustShortOfTheFullTurnShowsAsZero)
{
    ShowUnitsGuard units(true);
    double v[8];
    // 1e-10 degree short of 360 degrees (0.36 microsecond of arc).
    Spherical(-1e-10, 12.5, 2.0, 0.0, 0.0, v);
    // At this precision the angle rounds to the full turn, and it must read as zero rather than
    // 360 degrees or 24 hours.
    EXPECT_EQ(Format(v, false, Units(1)).t[0], "00\u00B000'00\".00");
    EXPECT_EQ(Format(v, true, Units(1)).t[0], "00:00:00.000");
    EXPECT_EQ(Format(v, false, Units(2)).t[0], "0\u00B0.00000000");
    EXPECT_EQ(Format(v, true, Units(2)).t[0], "0h.000000000");
}

TEST(InsertUnitSymbol, BeforeThePointOrAtTheEnd)
{
    // The symbol goes before the first decimal point, or at the end when there is none. A leading
    // sign stays in front, so "-0.25" becomes "-0h.25".
    std::string a = "12.5";
    InsertUnitSymbol(a, "\u00B0");
    EXPECT_EQ(a, "12\u00B0.5");
    std::string b = "12";
    InsertUnitSymbol(b, "h");
    EXPECT_EQ(b, "12h");
    std::string c = "-0.25";
    InsertUnitSymbol(c, "h");
    EXPECT_EQ(c, "-0h.25");
}

TEST(ColumnHeaderTexts, EveryKind)
{
    DisplayUnits u;
    u.coordinateForm = 2;
    u.distanceUnit = 1;
    u.rateDistanceUnit = 1;
    u.rateTimeUnit = 1;
    u.groupByName = 0;
    using Cells = std::vector<std::pair<int, std::string>>;
    // Each cell pairs a column index with its text. With these settings the headers show the
    // grouping (By Date for 0), the decimal form, "d km" for distance and "km/hr" for the rate.
    EXPECT_EQ(ColumnHeaderTexts(1, 9, 3, u, 10, 3),
              (Cells{{0, "Apply"}, {1, "By Date"}, {2, "Y,M,D"}, {3, "UT"}, {4, "Decimal"}, {5, "d km"},
                     {6, "km/hr"}}));
    // One body: no grouping choice.
    EXPECT_EQ(ColumnHeaderTexts(2, 9, 4, u, 10, 1)[1], (std::pair<int, std::string>{1, " "}));
    EXPECT_EQ(ColumnHeaderTexts(2, 9, 4, u, 10, 1)[2], (std::pair<int, std::string>{2, "JD"}));
    EXPECT_EQ(ColumnHeaderTexts(2, 9, 4, u, 10, 1)[3], (std::pair<int, std::string>{3, "ZT"}));
    u.groupByName = 1;
    EXPECT_EQ(ColumnHeaderTexts(3, 6, 0, u, 2, 2),
              (Cells{{0, "Apply"}, {1, "By Name"}, {2, "JD"}, {3, "TT"}, {4, " "}, {5, " "}}));
    EXPECT_EQ(ColumnHeaderTexts(4, 5, 5, u, 2, 2),
              (Cells{{0, "Apply"}, {1, "By Name"}, {2, "Y,M,D"}, {3, " "}, {4, " "}}));
    // Kinds zero and below, and the negative ones listed, give no header cells.
    for (int kind : {-10, -3, -2, -1, 0})
        EXPECT_TRUE(ColumnHeaderTexts(kind, 9, 1, u, 2, 2).empty()) << kind;
}

TEST(HeaderToggles, CyclesComeBackToTheirStart)
{
    DisplayUnits u;
    u.coordinateForm = 1;
    int dateDisplay = 1;
    // The form cycle runs decimal (2), radians (3), unit XYZ (-1), XYZ (0) and back to sexagesimal
    // (1). After five clicks, the form is where it began.
    std::string text = CoordinateFormName(u.coordinateForm);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // The toggle changes u in place as well as returning the new text, which is why
        // coordinateForm is checked after the loop.
        const HeaderToggle t = ToggleHeaderText(4, 1, text, u, dateDisplay, 3, 3);
        ASSERT_TRUE(t.handled);
        text = t.text;
        seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Decimal", "Radians", "UNIT XYZ", "XYZ", "Sexagesimal"}));
    EXPECT_EQ(u.coordinateForm, 1);

    text = "AU/day";
    seen.clear();
    // Rate units cycle with the time unit changing fastest (day, hour, second), then the distance
    // unit. Six clicks bring RateUnitIndex back to 0.
    for (int i = 0; i < 6; ++i) {
        text = ToggleHeaderText(6, 2, text, u, dateDisplay, 3, 3).text;
        seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"AU/hr", "AU/sec", "km/day", "km/hr", "km/sec", "AU/day"}));
    EXPECT_EQ(u.RateUnitIndex(), 0);

    text = "d AU";
    text = ToggleHeaderText(5, 1, text, u, dateDisplay, 3, 3).text;
    EXPECT_EQ(text, "d km");
    EXPECT_EQ(u.distanceUnit, 1);
    text = ToggleHeaderText(5, 1, text, u, dateDisplay, 3, 3).text;
    EXPECT_EQ(text, "d AU");
    EXPECT_EQ(u.distanceUnit, 0);
}

TEST(HeaderToggles, DatesScalesAndGrouping)
{
    DisplayUnits u;
    u.dateOutputType = 1;
    int dateDisplay = 1;
    // Switching the date column to JD sets dateDisplay to 0 and dateOutputType to 0. Switching
    // back to Y,M,D restores dateDisplay to 1.
    HeaderToggle t = ToggleHeaderText(2, 3, "Y,M,D", u, dateDisplay, 3, 3);
    EXPECT_EQ(t.text, "JD");
    EXPECT_EQ(u.dateOutputType, 0);
    EXPECT_EQ(dateDisplay, 0);
    t = ToggleHeaderText(2, 3, t.text, u, dateDisplay, 3, 3);
    EXPECT_EQ(t.text, "Y,M,D");
    EXPECT_EQ(dateDisplay, 1);

    std::vector<std::pair<std::string, int>> scales;
    std::string text = "TT";
    for (int i = 0; i < 3; ++i) {
        text = ToggleHeaderText(3, 1, text, u, dateDisplay, 3, 3).text;
        scales.emplace_back(text, u.dateOutputType);
    }
    // Each scale sets its own type: TT gives 1, UT gives 3 and ZT gives 5. The date display is
    // left as it was.
    EXPECT_EQ(scales, (std::vector<std::pair<std::string, int>>{{"UT", 3}, {"ZT", 5}, {"TT", 1}}));
    EXPECT_EQ(dateDisplay, 1);

    u.groupByName = 0;
    t = ToggleHeaderText(1, 1, "By Date", u, dateDisplay, 3, 3);
    EXPECT_EQ(t.text, "By Name");
    EXPECT_EQ(u.groupByName, 1);
    EXPECT_FALSE(ToggleHeaderText(1, 1, "By Name", u, dateDisplay, 1, 3).handled);  // one date
    EXPECT_FALSE(ToggleHeaderText(1, 1, "By Name", u, dateDisplay, 3, 1).handled);  // one group

    // Unit columns belong to the ephemeris kinds only; other kinds ignore clicks.
    EXPECT_FALSE(ToggleHeaderText(4, 3, " ", u, dateDisplay, 3, 3).handled);
    EXPECT_FALSE(ToggleHeaderText(2, 0, "JD", u, dateDisplay, 3, 3).handled);
    EXPECT_FALSE(ToggleHeaderText(7, 1, "", u, dateDisplay, 3, 3).handled);
    // A click on the Apply header asks for an immediate relayout.
    EXPECT_TRUE(ToggleHeaderText(0, -1, "Apply", u, dateDisplay, 3, 3).relayoutNow);
}

TEST(ColumnNames, SymbolsAndPlainNames)
{
    const ColumnNameTables& n = EphemerisColumnNames();
    EXPECT_STREQ(n.plainNames.At(0, 0), "X");
    EXPECT_STREQ(n.plainNames.At(2, 3), "RA'");
    EXPECT_STREQ(n.symbols.At(1, 0), "\u03BB");
    EXPECT_STREQ(n.symbols.At(2, 0), "\u211C\u0391");
    EXPECT_STREQ(n.symbols.At(2, 4), "\u03B4\u2032");
    // An empty string comes back, not a null pointer, which EXPECT_STREQ can compare.
    EXPECT_STREQ(n.symbols.At(3, 0), "");
}

} // namespace
