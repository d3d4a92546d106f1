/*
 * Checks how a four-letter frame code and a centre body become three description texts, and which
 * output table each code selects. FrameDescription overwrites or extends three strings passed in
 * by reference; each case starts them as "old q", "old r" and "old s" so a case can show which
 * texts a kind keeps. Per the cases, the first letter is the kind, the second the plane (D being
 * tangential), the third the precession and nutation choice and the fourth the light-time and
 * aberration choice. TableOfFrame reads the kind before the plane.
 */
#include "ephemeris/positions/frame_description.h"

#include <gtest/gtest.h>

namespace {

// One expected outcome: the three texts FrameDescription should leave after starting from the
// fixed old texts.
struct DescriptionCase {
    // Centre body; it changes only the centre wording, for example Sun gives "Heliocentric" and
    // Mars gives "Mars-centric".
    BodyId centre;
    // Passed through MakeFrameCode, so it is a frame code's letters rather than a free string.
    const char* code;
    const char* frameText;
    const char* titleLine;
    const char* subtitleLine;
};

// The texts a code gives, starting from "old q", "old r", "old s".
const DescriptionCase Cases[] = {
    // The worked example: geocentric, ecliptic, true, apparent.
    {EarthId, "0ENA", "Geocentric apparent coordinates, referred to true Ecliptic.",
     "Center : Earth, Plane: Ecliptic", "Corrected for Precession and Nutation, Light-Time and Aberration."},
    {EarthId, "0EP0", "Geocentric geometric coordinates, referred to mean Ecliptic.",
     "Center : Earth, Plane: Ecliptic", "Corrected for Precession"},
    {SunId, "0000", "Heliocentric geometric coordinates, referred to J2000 Equator.",
     "Center : Sun, Plane: Equator", "Geometric J2000 Coordinates"},
    {BarycentreId, "000L", "Barycentric astrometric coordinates, referred to J2000 Equator.",
     "Center : Barycenter, Plane: Equator", "Corrected for Light-Time."},
    {MarsId, "0HPL", "Mars-centric astrometric coordinates, referred to mean Horizon.",
     "Center : Mars, Plane: Horizon", "Corrected for Precession, Light-Time."},
    {EarthId, "THNA", "Topocentric apparent coordinates, referred to true Horizon.",
     "Topocentric Coordinates, Plane: Horizon", "Corrected for Precession and Nutation, Light-Time and Aberration."},
    {EarthId, "0DNA", " Tangential Geocentric", " True Apparent Coordinates", "Z +|- : satellite behind|in front"},
    {EarthId, "TD0L", " Tangential Topocentric", " J2000 Astrometric Coordinates",
     "Z +|- : satellite behind|in front"},
    {EarthId, "0DP0", " Tangential Geocentric", " Mean Geometric Coordinates", "Z +|- : satellite behind|in front"},
    {EarthId, "N0NA", "Topocentric data for Navigation", "Topocentric data for Navigation", ""},
    // Navigation and rising/setting go by their kind letter, whatever the plane.
    {EarthId, "NDNA", "Topocentric data for Navigation", "Topocentric data for Navigation", ""},
    {SunId, "O000", "Orbital Elements referred to the ecliptic of J2000", "Heliocentric Osculating Orbital Elements",
     "referred to the Mean Ecliptic and Equinox of J2000"},
    {SunId, "O100", "Orbital Elements referred to the ecliptic of Date", "Heliocentric Osculating Orbital Elements",
     "referred to the Mean Ecliptic and Equinox of the Date"},
    {EarthId, "RHNA", "Rising, transit, setting", "old r", "old s"},
    {EarthId, "RDNA", "Rising, transit, setting", "old r", "old s"},
    // An unknown kind keeps the texts it finds and appends to them.
    {EarthId, "X0P0", "old qgeometric coordinates, referred to mean Equator.", "old r, Plane: Equator",
     "Corrected for Precession"},
};

} // namespace

TEST(FrameDescription, TextsOfEveryKindPlaneAxesAndCorrection)
{
    for (const DescriptionCase& c : Cases) {
        // Reset on every pass because some kinds keep or append to the incoming texts: "RHNA"
        // keeps r and s, and "X0P0" appends to q and r.
        std::string q = "old q", r = "old r", s = "old s";
        FrameDescription(c.centre, MakeFrameCode(c.code), q, r, s);
        // Streaming the code names the failing case, since one loop covers all cases.
        EXPECT_EQ(q, c.frameText) << c.code;
        EXPECT_EQ(r, c.titleLine) << c.code;
        EXPECT_EQ(s, c.subtitleLine) << c.code;
    }
}

// The kind letter wins over the tangential plane D: "RDNA" and "NDNA" keep their kind's table, and
// only kinds 0 and T with plane D give satellite data.
TEST(FrameCode, TablesGoByKindBeforeTheTangentialPlane)
{
    EXPECT_EQ(TableOfFrame(MakeFrameCode("O000")), FrameTable::Elements);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("RHNA")), FrameTable::RiseSet);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("RDNA")), FrameTable::RiseSet);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("NDNA")), FrameTable::Navigation);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("N0NA")), FrameTable::Navigation);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("TDNA")), FrameTable::SatelliteData);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("0DNA")), FrameTable::SatelliteData);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("THNA")), FrameTable::General);
    EXPECT_EQ(TableOfFrame(MakeFrameCode("0ENA")), FrameTable::General);
}
