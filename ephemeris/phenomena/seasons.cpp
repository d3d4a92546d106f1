#include "ephemeris/phenomena/seasons.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/phenomena/new_year.h"

#include "core/engine/body_state.h"
#include "core/engine/position_engine.h"
#include "core/math/interpolation.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/text/date_format.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Meeus, Astronomical Algorithms (2nd ed.), Table 27.C: A, B (degrees),
// C (degrees per Julian century).
struct SeasonTerm {
    double A, B, C;
};
constexpr SeasonTerm SeasonTermsInDegrees[24] = {
    {485, 324.96, 1934.136},   {203, 337.23, 32964.467}, {199, 342.08, 20.186},    {182, 27.85, 445267.112},
    {156, 73.14, 45036.886},   {136, 171.52, 22518.443}, {77, 222.54, 65928.934},  {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},   {44, 325.15, 31555.956},  {29, 60.93, 4443.417},    {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},    {16, 198.04, 62894.029},  {14, 199.76, 31436.921},  {12, 95.39, 14577.848},
    {12, 287.11, 31931.756},   {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

// The corrections of the Earth's perihelion and aphelion (Meeus, ch. 38,
// Table 38.A's terms for the Earth):
// coefficient (days) of the perihelion and of the aphelion, and the angle
// phase + rate k (radians).
struct EarthApsisTerm {
    double perihelion, aphelion, phase, rate;
};
constexpr EarthApsisTerm EarthApsisTerms[5] = {
    {1.278, -1.352, 5.73183579647, 2.31759801731}, {-0.055, 0.061, 5.51750936433, 10.2084858251},
    {-0.091, 0.062, 6.0423298704, 7.86062676566},  {-0.056, 0.029, 2.39022841061, 11.5070733412},
    {-0.045, 0.031, 4.35494554958, 5.75353666189},
};

// Meeus, Tables 27.A (years -1000 to 1000) and 27.B (1000 to 3000).
constexpr double MeanSeasonsBefore1000[4][5] = {
    {1721139.29189, 365242.1374, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
};
constexpr double MeanSeasonsFrom1000[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.0003},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

constexpr int FirstDataRow = 3;

// The date of a TT JD in Universal Time, in the date code.
std::string UniversalDateText(const char* code, double jd)
{
    return FormatDate(code, ConvertToUT(InstantFromJD(TimeScaleTT, jd)));
}

void WriteEventCell(WorksheetWriter& writer, int col, int row, const char* code, double jd)
{
    if (jd == DBL_MAX) {
        writer.WriteStyledCell(col, row, PresetStyle::Plain, " ", " ");
        return;
    }
    writer.WriteStyledCell(col, row, PresetStyle::Plain, UniversalDateText(code, jd), PrintfText("%.5f", jd));
}

// The apsides of a year in one cell, joined by '/' when it holds two; a
// blank cell when it holds none.
void WriteApsesCell(WorksheetWriter& writer, int col, int row, const std::vector<double>& jds)
{
    if (jds.empty()) {
        WriteEventCell(writer, col, row, "", DBL_MAX);
        return;
    }
    std::string text;
    std::string extra;
    for (double jd : jds) {
        text += (text.empty() ? "" : "/") + UniversalDateText("%textM %D %hm", jd);
        extra += (extra.empty() ? "" : "/") + PrintfText("%.5f", jd);
    }
    writer.WriteStyledCell(col, row, PresetStyle::Plain, text, extra);
}

// The calendar year of the Universal Time of a TT JD, as the cells show it.
int UniversalYear(double jdTT)
{
    const DecomposedDateFields fields = CalendarFieldsOf(ConvertToUT(InstantFromJD(TimeScaleTT, jdTT)));
    return fields.sign * fields.year;
}

}  // namespace

int CalendarYearTT(Instant t)
{
    const DecomposedDateFields fields = CalendarFieldsOf(ConvertToTT(t));
    return fields.sign * fields.year;
}

double MeanSeasonJd(int year, SeasonEvent event)
{
    const bool early = year < 1000;
    const double Y = early ? year / 1000.0 : (year - 2000) / 1000.0;
    const double* c = (early ? MeanSeasonsBefore1000 : MeanSeasonsFrom1000)[static_cast<int>(event)];
    return c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
}

void EquinoxPeriodicCorrection(double& jd)
{
    const double T = (jd - 2451545.0) * 2.7378507871321012e-05;
    const double W = 628.307587504 * T - 0.0431096325243;
    const double dLambda = 1.0 + 0.0334 * std::cos(W) + 0.0007 * std::cos(2.0 * W);
    double S = 0.0;
    for (const SeasonTerm& term : SeasonTermsInDegrees)
        S += term.A * std::cos((term.B + term.C * T) * RadiansPerDegree);
    jd += S / (dLambda * 100000.0);
}

double SeasonJd(int year, SeasonEvent event)
{
    double jd = MeanSeasonJd(year, event);
    EquinoxPeriodicCorrection(jd);
    double state[8];
    if (ComputeBodyState(InstantFromJD(TimeScaleTT, jd), SunId, EarthId, "0ENA", state))
        return jd;
    double spherical[6];
    CartesianToSphericalRates(state, spherical, SphericalRadians);
    const double target = static_cast<int>(event) * (Pi / 2.0);
    if (spherical[3] != 0.0)
        jd += std::sin(target - spherical[0]) / spherical[3];
    return jd;
}

double SunDistanceAt(double jd)
{
    double state[8];
    if (BodyState(EarthId, state, InstantFromJD(TimeScaleTT, jd)))
        return 0.0;
    return state[6];
}

double EarthApsisSeedJd(double k, bool aphelion)
{
    double jde = 2451547.507 + k * (365.2596358 + 1.56e-08 * k);
    for (const EarthApsisTerm& term : EarthApsisTerms)
        jde += (aphelion ? term.aphelion : term.perihelion) * std::sin(term.phase + term.rate * k);
    return jde;
}

double RefinedEarthApsisJd(double seed)
{
    // The extremum of the distance by three-point fits centred on the last
    // estimate, over +-0.3 day until it moves less than a minute, then over
    // +-0.02 day (where the fit's bias is well under a second) until it
    // moves less than a second.
    constexpr double Second = 1.0 / 86400.0;
    double jd = seed;
    double halfWidth = 0.3;
    for (int i = 0; i < 40; ++i) {
        double distance = 0.0;
        const double next = Interpolate3Extremum(SunDistanceAt, distance, jd - halfWidth, jd + halfWidth);
        if (next == DBL_MAX || std::fabs(next - seed) > 3.0)
            return DBL_MAX;
        const double move = std::fabs(next - jd);
        jd = next;
        if (move < (halfWidth > 0.02 ? 60.0 * Second : Second)) {
            if (halfWidth <= 0.02)
                return jd;
            halfWidth = 0.02;
        }
    }
    return DBL_MAX;
}

std::vector<double> EarthApsesInYear(int year, bool aphelion)
{
    std::vector<double> found;
    // The cycles about the year's; the one numbered for it may fall in the
    // year before or after.
    const double near = std::floor((NewYearJdTT(year) - 2451547.507) / 365.2596358);
    for (double k = near - 1.0; k <= near + 2.0; k += 1.0) {
        const double jd = RefinedEarthApsisJd(EarthApsisSeedJd(k + (aphelion ? 0.5 : 0.0), aphelion));
        if (jd != DBL_MAX && UniversalYear(jd) == year)
            found.push_back(jd);
    }
    return found;
}

void WriteSeasonsSheet(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    const int years = dates.empty() ? 0 : std::max(0, writer.dateCount);
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 7, years + FirstDataRow);
    SetTitleLine(writer, "<<>> SUN - The Seasons (Universal Time)", 0);
    const char* const top[7] = {"    ", "Sun at", "      ", "Spring", "Summer", "Automn", "Winter"};
    const char* const bottom[7] = {"Year", "Perigee", "Apogee", "Equinox", "Solstice", "Equinox", "Solstice"};
    for (int col = 0; col < 7; ++col) {
        writer.WriteStyledCell(col, 1, PresetStyle::Heading, top[col]);
        writer.WriteStyledCell(col, 2, PresetStyle::Heading, bottom[col]);
    }
    if (years == 0)
        return;

    const int firstYear = CalendarYearTT(dates.front());
    for (int i = 0; i < years; ++i) {
        // Cancelled: the years written so far.
        if (!RunGoesOn(writer, i, years)) {
            writer.SetRowCount(FirstDataRow + i);
            return;
        }
        const int year = firstYear + i;
        const int row = FirstDataRow + i;
        writer.WriteStyledCell(0, row, PresetStyle::Number, std::to_string(year));
        WriteApsesCell(writer, 1, row, EarthApsesInYear(year, false));
        WriteApsesCell(writer, 2, row, EarthApsesInYear(year, true));
        for (int e = 0; e < 4; ++e)
            WriteEventCell(writer, 3 + e, row, "%textM %D %hms", SeasonJd(year, static_cast<SeasonEvent>(e)));
    }
}
