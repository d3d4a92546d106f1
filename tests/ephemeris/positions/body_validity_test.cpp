#include "ephemeris/positions/body_validity.h"

#include <gtest/gtest.h>

TEST(IsBodyValid, WindowsCentreAndElements)
{
    struct Case {
        BodyId id;
        BodyId centre;
        const char* code;
        double first;
        double last;
        bool valid;
    };
    const Case cases[] = {
        {CeresId, SunId, "0000", 2444200.5, 2473500.5, true},   // both bounds included
        {CeresId, SunId, "0000", 2444200.4, 2473500.5, false},
        {VestaId, SunId, "0000", 2444200.5, 2473500.6, false},
        {JunoId, EarthId, "00NA", 2444200.4, 2451545.0, false},
        {PlutoId, SunId, "0000", 2341972.5, 2488092.5, true},
        {PlutoId, SunId, "0000", 2341972.4, 2451545.0, false},
        {PlutoId, SunId, "0000", 2451545.0, 2488092.6, false},
        {EarthId, EarthId, "0000", 2451545.0, 2451545.0, false},
        {SunId, EarthId, "O000", 2451545.0, 2451545.0, false},
        {BarycentreId, SunId, "O100", 2451545.0, 2451545.0, false},
        {EarthId, SunId, "O000", 2451545.0, 2451545.0, false},
        {MoonId, SunId, "O000", 2451545.0, 2451545.0, true},
        {EarthId, SunId, "0000", 2451545.0, 2451545.0, true},
        // A loaded minor planet has no window of its own.
        {1099, SunId, "0000", 2400000.5, 2500000.5, true},
        {MarsId, SunId, "0000", 2400000.5, 2500000.5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBodyValid(c.id, c.centre, MakeFrameCode(c.code), c.first, c.last), c.valid)
            << c.id << " " << c.code << " " << c.first << ".." << c.last;
}

TEST(IsBodyValid, WindowsHoldWhateverTheTheory)
{
    // The test looks at ids and dates only: the JPL file in use changes nothing.
    EXPECT_FALSE(IsBodyValid(PlutoId, SunId, MakeFrameCode("0000"), 2341972.4, 2341973.0));
    EXPECT_EQ(WindowMessage(PlutoId), std::string("Pluto from 1700/01/01 to 2100/01/24 only"));
    EXPECT_TRUE(WindowMessage(PallasId).has_value());
    EXPECT_FALSE(WindowMessage(MarsId).has_value());
}
