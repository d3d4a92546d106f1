// The precession dialog's worksheets on the recording writer: the 19-row
// precession sheet and the 24-row precession, nutation and obliquity sheet,
// their matrices against ERFA (eraPrec76, eraNut80, eraObl80, eraNumat for
// the IAU model; eraBp00 and eraNut00a for the IERS one), and Meeus'
// example 22.a (nutation and obliquity on 1987 Apr 10, 0h TD) with the
// equation of the equinoxes of his example 12.b.
#include "ephemeris/physical/precession_sheets.h"

#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using testing_support::RecordingWorksheetWriter;

double Value(const RecordingWorksheetWriter& w, int col, int row)
{
    const std::string text = w.Text(col, row);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_NE(end, text.c_str()) << "not a number at (" << col << ", " << row << "): '" << text << "'";
    return value;
}

void ExpectMatrixAt(const RecordingWorksheetWriter& w, int firstRow, const double expected[3][3], double tolerance)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(Value(w, j + 1, firstRow + i), expected[i][j], tolerance)
                << "row " << firstRow + i << " column " << j + 1;
}

// The IAU 1976 precession matrix between two dates from ERFA's angles.
void ErfaPrecession76(double from, double to, double r[3][3])
{
    double zeta = 0.0, z = 0.0, theta = 0.0;
    eraPrec76(from, 0.0, to, 0.0, &zeta, &z, &theta);
    eraIr(r);
    eraRz(-zeta, r);
    eraRy(theta, r);
    eraRz(-z, r);
}

TEST(PrecessionSheet, NineteenRowsOfMatricesAndQuantities)
{
    RecordingWorksheetWriter w;
    const double from = 2451545.0;
    const double to = 2462088.69;  // 2028 Nov 13.19 TD
    WritePrecessionSheet(w, InstantFromJD(TimeScaleTT, from), InstantFromJD(TimeScaleTT, to));
    EXPECT_EQ(w.kind, KindPlainTable);
    EXPECT_EQ(w.columns, 7);
    EXPECT_EQ(w.rows, 19);
    EXPECT_TRUE(w.writesOutside.empty());
    EXPECT_EQ(w.TitleTexts(), (std::vector<std::string>{"Precession from2451545.00000 to 2462088.69000"}));
    EXPECT_EQ(w.Text(0, 1), "Equator Matrix");
    EXPECT_EQ(w.Text(4, 1), "Coefficients");
    EXPECT_EQ(w.Text(0, 10), "Ecliptic Matrix");
    // The title line's join, then the three of the sheet.
    EXPECT_EQ(w.joins, (std::vector<testing_support::RecordedJoin>{
                           {0, 0, 6, 0}, {0, 1, 3, 1}, {4, 1, 6, 1}, {0, 10, 3, 10}}));
    EXPECT_EQ(w.Text(0, 2), "IAU 77");
    EXPECT_EQ(w.Text(0, 6), "IERS 96");
    EXPECT_EQ(w.Text(0, 11), "IAU 77");
    EXPECT_EQ(w.Text(0, 15), "IERS 96");
    EXPECT_EQ(w.RowTexts(2), (std::vector<std::string>{"IAU 77", "(1)", "(2)", "(3)", " ", "IAU 77", "IERS 96"}));
    EXPECT_EQ(w.Text(0, 5), "(3)");
    EXPECT_EQ(w.Text(5, 3), " \" ");
    EXPECT_EQ(w.Text(4, 4), "sin.sin");
    EXPECT_EQ(w.Text(4, 8), "p");
    EXPECT_EQ(w.CopiedText(4, 10), "zeta");
    EXPECT_EQ(w.StyleAt(4, 10), PresetStyle::SymbolLabel);
    EXPECT_EQ(w.CopiedText(4, 15), "chi");
    EXPECT_EQ(w.Text(4, 18), " ");

    double expected[3][3];
    ErfaPrecession76(from, to, expected);
    ExpectMatrixAt(w, 3, expected, 1e-9);
    // The IERS model: the IAU 1976 precession with ERFA's rate corrections.
    double rb[3][3], rp[3][3], rbp[3][3];
    eraBp00(to, 0.0, rb, rp, rbp);
    ExpectMatrixAt(w, 7, rp, 1e-9);

    // theta, zeta and z (quantities 5 to 7) in rows 9 to 11, in seconds of arc.
    double zeta = 0.0, z = 0.0, theta = 0.0;
    eraPrec76(from, 0.0, to, 0.0, &zeta, &z, &theta);
    EXPECT_NEAR(Value(w, 5, 10), zeta * 206264.80624709636, 1e-5);
    EXPECT_NEAR(Value(w, 5, 11), z * 206264.80624709636, 1e-5);
    EXPECT_NEAR(Value(w, 5, 9), theta * 206264.80624709636, 1e-5);
}

TEST(PrecessionSheet, EclipticMatrixDescribesTheSameEquinoxes)
{
    // The ecliptic matrix is R1(eps_to) P R1(-eps_from) of the equator matrix.
    RecordingWorksheetWriter w;
    const double from = 2433282.42346;
    const double to = 2451545.0;
    WritePrecessionSheet(w, InstantFromJD(TimeScaleTT, from), InstantFromJD(TimeScaleTT, to));
    double p[3][3];
    ErfaPrecession76(from, to, p);
    double r[3][3];
    eraIr(r);
    eraRx(-eraObl80(from, 0.0), r);
    eraRxr(p, r, r);
    eraRx(eraObl80(to, 0.0), r);
    ExpectMatrixAt(w, 12, r, 1e-9);
}

TEST(PnoSheet, TwentyFourRowsOfMeeus22a)
{
    ShowUnitsGuard units(false);
    RecordingWorksheetWriter w;
    const double jd = 2446895.5;  // 1987 Apr 10, 0h TD
    WritePNOSheet(w, InstantFromJD(TimeScaleTT, jd));
    EXPECT_EQ(w.kind, KindPlainTable);
    EXPECT_EQ(w.columns, 4);
    EXPECT_EQ(w.rows, 24);
    EXPECT_EQ(w.headingRowCount, 2);
    EXPECT_TRUE(w.writesOutside.empty());
    ASSERT_EQ(w.TitleTexts().size(), 2u);
    EXPECT_EQ(w.TitleTexts()[0], "Precession, Nutation, Obliquity");
    EXPECT_EQ(w.TitleTexts()[1].rfind("2446895.50000 1987", 0), 0u) << w.TitleTexts()[1];
    EXPECT_EQ(w.RowTexts(2), (std::vector<std::string>{"     ", "Precess", "Obliquity of Ecliptic", " "}));
    EXPECT_EQ(w.RowTexts(3), (std::vector<std::string>{"     ", "in Long", "Apparent", "Mean"}));
    EXPECT_EQ(w.RowTexts(6), (std::vector<std::string>{"     ", "Nutation", " ", "Equinox"}));
    EXPECT_EQ(w.CopiedText(1, 7), "Long.");
    EXPECT_EQ(w.CopiedText(2, 7), "Obl.");
    EXPECT_EQ(w.Text(3, 7), "Equation");
    EXPECT_EQ(w.RowTexts(10), (std::vector<std::string>{"     ", "Equatorial Nutation Matrix", " ", " "}));
    EXPECT_EQ(w.RowTexts(17), (std::vector<std::string>{"     ", "Ecliptic Nutation Matrix", " ", " "}));
    for (int row : {4, 8, 11, 18})
        EXPECT_EQ(w.Text(0, row), "IAU77") << row;
    for (int row : {5, 9, 14, 21})
        EXPECT_EQ(w.Text(0, row), "IERS96") << row;
    for (int row : {12, 13, 15, 16, 19, 20, 22, 23})
        EXPECT_EQ(w.Text(0, row), " ") << row;

    // Meeus 22.a: dpsi = -3.788", deps = +9.443", eps0 = 23 26 27.407,
    // eps = 23 26 36.850; the equation of the equinoxes -0.2317 s (12.b).
    EXPECT_EQ(w.Text(1, 8), "-3.788   ");
    // (the full series gives 9.4425", Meeus' shortened one 9.443")
    EXPECT_NEAR(Value(w, 2, 8), 9.443, 0.001);
    EXPECT_EQ(w.Text(2, 8).substr(w.Text(2, 8).size() - 3), "   ");
    EXPECT_EQ(w.Text(3, 3 + 1), "23 26 27.407");
    EXPECT_EQ(w.Text(2, 4), "23 26 36.850");
    EXPECT_EQ(w.Text(3, 8), "-0.2317   ");

    // The matrices against ERFA.
    double dpsi = 0.0, deps = 0.0;
    eraNut80(jd, 0.0, &dpsi, &deps);
    double n[3][3];
    eraNumat(eraObl80(jd, 0.0), dpsi, deps, n);
    ExpectMatrixAt(w, 11, n, 1e-11);
    std::vector<double> d = {std::floor(jd), jd - std::floor(jd)};
    double dpsi00 = 0.0, deps00 = 0.0;
    eraNut00a(jd, 0.0, &dpsi00, &deps00);
    eraNumat(IERSmeanEps(d), dpsi00, deps00, n);
    ExpectMatrixAt(w, 14, n, 1e-11);
    EXPECT_EQ(w.Text(1, 11).substr(0, 8), "0.999999");  // a diagonal element, "%.12f"
    EXPECT_EQ(w.Text(1, 11).size(), 14u);
    EXPECT_NE(w.Text(2, 11).find('e'), std::string::npos);  // the others "%.9e"
}

TEST(PnoSheet, EquationOfTheEquinoxesCarriesItsUnitWhenUnitsAreShown)
{
    ShowUnitsGuard units(true);
    RecordingWorksheetWriter w;
    WritePNOSheet(w, InstantFromJD(TimeScaleTT, 2446895.5));
    EXPECT_EQ(w.Text(3, 8), "-0s.2317   ");
}

TEST(PnoSheet, GeneralPrecessionInLongitude)
{
    EXPECT_EQ(GeneralPrecessionInLongitude(0.0, false), 0.0);
    // One millennium: 50288.2 + 111.2022 + 0.0773 - 0.2353 - 0.0018 + 0.0002.
    EXPECT_NEAR(GeneralPrecessionInLongitude(1.0, false), 50399.2426, 1e-9);
    EXPECT_NEAR(GeneralPrecessionInLongitude(1.0, true) - GeneralPrecessionInLongitude(1.0, false), 0.00108, 1e-9);
}

}  // namespace
