#include "tests/ephemeris/eclipses/eclipse_2017_fixture.h"
#include "tests/ephemeris/eclipses/nasa_besselian_elements.h"

#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"
#include "ephemeris/eclipses/solar_eclipse_path.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

using namespace eclipse;

double Cell(const Matrix& m, int row, int column) { return m.data[row * m.columns + column]; }
double RowTime(const SolarEclipse& e, int row) { return e.circumstances.data[row * 3]; }

// Great-circle distance in km (Earth radius 6378.14 km).
double DistanceKm(double lon1, double lat1, double lon2, double lat2)
{
    const double c = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon2 - lon1);
    return 6378.14 * std::acos(std::min(1.0, c));
}

TEST_F(Eclipse2017, CentralPathHasARowForEveryUTMinuteOfTheCentralLine)
{
    CentralPathTable(eclipse);
    const Matrix& path = eclipse.centralPath;
    const double dT = 70.3 / 86400.0;
    const double beginsUT = RowTime(eclipse, CentreLineBeginsRow) - dT;
    const double endsUT = RowTime(eclipse, CentreLineEndsRow) - dT;
    ASSERT_EQ(path.columns, CentralPathColumns);
    const int expectedRows =
        static_cast<int>(std::floor(endsUT * 1440.0) - std::floor(beginsUT * 1440.0));
    ASSERT_EQ(path.rows, expectedRows);
    // NASA: the central line runs from 16:48 to 20:02 UT, about 194 minutes.
    EXPECT_NEAR(path.rows, 194, 3);
    EXPECT_GT(Cell(path, 0, PathUT), beginsUT);
    EXPECT_LE(Cell(path, 0, PathUT) - beginsUT, 1.0 / 1440.0);
    EXPECT_LE(Cell(path, path.rows - 1, PathUT), endsUT);
    for (int i = 0; i < path.rows; ++i) {
        const double minutes = Cell(path, i, PathUT) * 1440.0;
        EXPECT_NEAR(minutes, std::round(minutes), 1e-4) << "row " << i << " is not on a whole minute";
        if (i > 0) {
            EXPECT_NEAR(minutes - Cell(path, i - 1, PathUT) * 1440.0, 1.0, 1e-4) << "row " << i;
        }
        for (int c : {PathNorthLongitude, PathCentreLongitude, PathSouthLongitude}) {
            const double lon = Cell(path, i, c);
            if (lon == DBL_MAX)
                continue;
            EXPECT_GT(lon, -Pi) << "row " << i << " column " << c;
            EXPECT_LE(lon, Pi) << "row " << i << " column " << c;
        }
    }
}

TEST_F(Eclipse2017, CentralLineFollowsNasasElements)
{
    // NASA's central line from its own Besselian elements (x, y, d, mu);
    // NASA's mu is the hour angle on the ephemeris meridian, dT east of
    // Greenwich. What remains (0.3 km) is NASA's aberration and apparent
    // sidereal time, which our elements leave out.
    nasa::Eclipse n;
    for (const nasa::Eclipse& candidate : nasa::LoadEclipses())
        if (candidate.dayJD == 2457986.5)
            n = candidate;
    ASSERT_EQ(n.dayJD, 2457986.5) << "NASA's elements missing";
    CentralPathTable(eclipse);
    const Matrix& path = eclipse.centralPath;
    int compared = 0;
    for (int i = 0; i < path.rows; ++i) {
        if (Cell(path, i, PathCentreLongitude) == DBL_MAX || Cell(path, i, PathSunAltitude) < 10.0)
            continue;
        const double tt = Cell(path, i, PathUT) + 70.3 / 86400.0;
        const double h = n.Hours(tt);
        const double x = nasa::Eclipse::At(n.x, h);
        const double d = nasa::Eclipse::At(n.d, h) * RadiansPerDegree;
        const double mu = (nasa::Eclipse::At(n.mu, h) - 70.3 * HourAnglePerDeltaTSecond) * RadiansPerDegree;
        // Our Moon's declination is lowered by the shift, which moves y by
        // the shift times z.
        const double sinF1 = n.tanF1 / std::sqrt(1 + n.tanF1 * n.tanF1);
        const double z = nasa::Eclipse::At(n.l1, h) / n.tanF1 - nasa::PenumbraMoonRadius / sinF1;
        const double eta1 = (nasa::Eclipse::At(n.y, h) - MoonDeclinationShift * z) / Rho1(d);
        const EclipseGeoPoint ref = FundamentalToGeographic(x, eta1, std::sqrt(1 - x * x - eta1 * eta1), mu, d);
        const double km = DistanceKm(Cell(path, i, PathCentreLongitude), Cell(path, i, PathCentreLatitude),
                                     ref.longitude, ref.latitude);
        EXPECT_LT(km, 0.5) << "minute " << i;
        ++compared;
        // The limits straddle the central line.
        if (Cell(path, i, PathNorthLatitude) != DBL_MAX && Cell(path, i, PathSouthLatitude) != DBL_MAX) {
            EXPECT_GT(Cell(path, i, PathNorthLatitude), Cell(path, i, PathCentreLatitude)) << "minute " << i;
            EXPECT_LT(Cell(path, i, PathSouthLatitude), Cell(path, i, PathCentreLatitude)) << "minute " << i;
        }
    }
    EXPECT_GT(compared, 120);
}

TEST_F(Eclipse2017, PathNearGreatestEclipseHasNasasWidthAndDuration)
{
    CentralPathTable(eclipse);
    const Matrix& path = eclipse.centralPath;
    // The row nearest greatest eclipse (18:25:30 UT).
    int nearest = 0;
    for (int i = 0; i < path.rows; ++i)
        if (std::fabs(Cell(path, i, PathUT) + 70.3 / 86400 - eclipse.tGreatest) <
            std::fabs(Cell(path, nearest, PathUT) + 70.3 / 86400 - eclipse.tGreatest))
            nearest = i;
    // NASA: 37.0 N, 87.7 W, Sun at altitude 64 deg, azimuth 198 deg, path
    // 114.7 km wide, totality 2m40.2s (ours slightly more: our lunar
    // radius is larger than NASA's umbral one).
    EXPECT_NEAR(Cell(path, nearest, PathCentreLatitude) * DegreesPerRadian, 37.0, 0.3);
    EXPECT_NEAR(Cell(path, nearest, PathCentreLongitude) * DegreesPerRadian, -87.7, 0.3);
    EXPECT_NEAR(Cell(path, nearest, PathSunAltitude), 64.0, 1.0);
    EXPECT_NEAR(Cell(path, nearest, PathSunAzimuth), 198.0, 1.5);
    EXPECT_NEAR(Cell(path, nearest, PathDurationHours) * 3600.0, 160.2, 10.0);
    const double width = DistanceKm(Cell(path, nearest, PathNorthLongitude), Cell(path, nearest, PathNorthLatitude),
                                    Cell(path, nearest, PathSouthLongitude), Cell(path, nearest, PathSouthLatitude));
    EXPECT_NEAR(width, 116.0, 3.0);
}

TEST_F(Eclipse2017, CentralPathIsEmptyWithoutBothEndsOfTheCentralLine)
{
    for (int row : {CentreLineBeginsRow, CentreLineEndsRow}) {
        SolarEclipse copy = eclipse;
        MatrixAt(copy.circumstances, row, 0) = DBL_MAX;
        CentralPathTable(copy);
        EXPECT_EQ(copy.centralPath.rows, 0) << "row " << row;
    }
    // A central line shorter than a minute, inside one UT minute.
    SolarEclipse copy = eclipse;
    const double begins = std::floor((RowTime(eclipse, CentreLineBeginsRow) - 70.3 / 86400) * 1440.0) / 1440.0;
    MatrixAt(copy.circumstances, CentreLineBeginsRow, 0) = begins + 70.3 / 86400 + 5.0 / 86400;
    MatrixAt(copy.circumstances, CentreLineEndsRow, 0) = begins + 70.3 / 86400 + 50.0 / 86400;
    CentralPathTable(copy);
    EXPECT_EQ(copy.centralPath.rows, 0);
}

} // namespace
