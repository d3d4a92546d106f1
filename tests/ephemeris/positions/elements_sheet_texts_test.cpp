// The texts of the elements worksheet's rows and its run title.
#include "ephemeris/positions/elements_sheet_texts.h"

#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Radians per degree. The expected texts are in degrees, so every angle is given in radians here.
constexpr double Degree = 3.14159265358979323846 / 180.0;

// The angle fields go in as radians; the formatter turns them back into the degree texts checked
// below.
OrbitalElements MarsLike()
{
    return {1.52367898871, 0.0933941, 1.849691 * Degree, 49.5595 * Degree, 286.4968 * Degree, 19.3730 * Degree,
            0.5240329 * Degree};
}

}  // namespace

TEST(ElementsSheetTexts, RowsWithAndWithoutUnitSymbols)
{
    const OrbitalElements el = MarsLike();
    // v[0] is an angle (355.4293°) and v[1] is the semi-major axis. The other four are plain
    // numbers printed with seven decimals.
    const double v[6] = {355.4293 * Degree, el.a, 0.0853133, -0.0378067, 0.0104705, 0.0122863};
    {
        ShowUnitsGuard units(true);
        const ElementsRowTexts row = FormatElementsRow(MarsId, el, v);
        // With units on, the degree sign goes between the integer part and the decimals: 49.5595°
        // gives "49°.559500". Distance and eccentricity keep seven decimals and no sign.
        EXPECT_EQ(row.classical, (std::vector<std::string>{"1.5236790", "0.0933941", "1\u00B0.849691", "49\u00B0.559500",
                                                           "286\u00B0.496800", "19\u00B0.373000", "0\u00B0.524033"}));
        EXPECT_EQ(row.equinoctial, (std::vector<std::string>{"355\u00B0.429300", "1.5236790", "0.0853133", "-0.0378067",
                                                             "0.0104705", "0.0122863", "0\u00B0.524033"}));
    }
    {
        ShowUnitsGuard units(false);
        const ElementsRowTexts row = FormatElementsRow(MarsId, el, v);
        // With units off the digits stay the same and only the degree sign is dropped.
        EXPECT_EQ(row.classical, (std::vector<std::string>{"1.5236790", "0.0933941", "1.849691", "49.559500",
                                                           "286.496800", "19.373000", "0.524033"}));
        EXPECT_EQ(row.equinoctial[0], "355.429300");
    }
}

TEST(ElementsSheetTexts, TextsAreTheFormattedDoubles)
{
    ShowUnitsGuard units(false);
    const OrbitalElements el = {2.76661904465, 0.0786357569, 0.18477, 1.40091, 1.28337, 5.83510, 0.00376};
    const double v[6] = {2.23, 2.76661904465, -0.0123456789, 0.0776, 0.0905, 0.0892};
    const ElementsRowTexts row = FormatElementsRow(CeresId, el, v);
    char text[64];
    // The semi-major axis is printed with "%.7f". Angles are radians times 57.29577951308232
    // (degrees per radian) printed with "%.6f".
    std::snprintf(text, sizeof text, "%.7f", el.a);
    EXPECT_EQ(row.classical[0], text);
    std::snprintf(text, sizeof text, "%.6f", el.node * 57.29577951308232);
    EXPECT_EQ(row.classical[3], text);
    std::snprintf(text, sizeof text, "%.6f", el.meanMotion * 57.29577951308232);
    EXPECT_EQ(row.classical[6], text);
    std::snprintf(text, sizeof text, "%.7f", v[2]);
    EXPECT_EQ(row.equinoctial[2], text);
}

TEST(ElementsSheetTexts, TheMoonShowsThreeDecimalsAndNoMeanMotion)
{
    ShowUnitsGuard units(true);
    const OrbitalElements el = {383397.7725, 0.0554, 5.16 * Degree, 125.04 * Degree, 318.15 * Degree, 134.96 * Degree,
                                218.32 * Degree};
    const double v[6] = {218.32 * Degree, el.a, 0.04, -0.04, 0.04, 0.02};
    const ElementsRowTexts row = FormatElementsRow(MoonId, el, v);
    // For the Moon, 383397.7725 is shown with three decimals and rounds to "383397.773".
    EXPECT_EQ(row.classical[0], "383397.773");
    // The mean-motion column holds "...." in both tables for the Moon.
    EXPECT_EQ(row.classical[6], "....");
    EXPECT_EQ(row.equinoctial[1], "383397.773");
    EXPECT_EQ(row.equinoctial[6], "....");
}

TEST(ElementsSheetTexts, BlankRowAndRunTitles)
{
    const ElementsRowTexts blank = BlankElementsRow();
    // A blank row has seven empty strings in each table, the same width as a formatted row.
    EXPECT_EQ(blank.classical, std::vector<std::string>(7));
    EXPECT_EQ(blank.equinoctial, std::vector<std::string>(7));
    // A single body gives its own name and several bodies give "Planetary". O000 gives "(J2000)",
    // O100 gives "(Date)", and the barycentre is written "EMB".
    EXPECT_EQ(ElementsRunTitle({MarsId}, "O000"), "Mars Osculating Orbital Elements (J2000)");
    EXPECT_EQ(ElementsRunTitle({MarsId, JupiterId}, "O100"), "Planetary Osculating Orbital Elements (Date)");
    EXPECT_EQ(ElementsRunTitle({EarthMoonBarycentreId}, "O100"), "EMB Osculating Orbital Elements (Date)");
}
