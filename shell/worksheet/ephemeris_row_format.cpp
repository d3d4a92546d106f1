#include "shell/worksheet/ephemeris_row_format.h"

#include "core/text/angle_text.h"
#include "core/text/circle_text.h"
#include "core/time/julian_day.h"
#include "core/text/number_text.h"
#include "core/math/spherical.h"
#include "core/text/time_text.h"

#include <cmath>

namespace {

constexpr const char* DegreeSign = "\xC2\xB0";

struct Scales {
    double distance = 1.0;  // AU -> shown distance unit
    double rate = 1.0;      // AU/day -> shown rate unit
    int distanceDecimals = 10;
    int rateDecimals = 10;
};

Scales ScalesFor(const DisplayUnits& u)
{
    Scales s;
    if (u.distanceUnit == 1) {
        s.distance = KilometresPerAU;
        s.distanceDecimals = 3;
    }
    if (u.rateDistanceUnit == 1) {
        s.rate = KilometresPerAU;
        s.rateDecimals = 3;
    }
    if (u.rateTimeUnit == 1)
        s.rate /= 24.0;
    else if (u.rateTimeUnit == 2)
        s.rate /= 86400.0;
    return s;
}

// The time-unit divisor alone, for the angular rates.
double PerTimeUnit(const DisplayUnits& u)
{
    return u.rateTimeUnit == 1 ? 24.0 : u.rateTimeUnit == 2 ? 86400.0 : 1.0;
}

void Normalise(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0.0 && std::isfinite(length)) {
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
    }
}

std::string DecimalAngle(double value, int decimals, bool showUnits, std::string_view symbol)
{
    std::string text = FixedText(value, decimals);
    if (showUnits)
        InsertUnitSymbol(text, symbol);
    return text;
}

// The longitude or right ascension with its decimals: one that rounds up to
// the full turn shows as 0.
std::string DecimalLongitude(double value, double fullTurn, int decimals, bool showUnits,
                             std::string_view symbol)
{
    return TextOnCircle(value, fullTurn,
                        [&](double v) { return DecimalAngle(v, decimals, showUnits, symbol); });
}

std::string HoursAsTime(double hours)
{
    return FormatDuration(DurationFromDays(hours / 24.0), "hms.3");
}

std::string DegreesAsAngle(double degrees)
{
    return FormatAngle("dms.2", AngleFromDecimal(degrees));
}

std::string RightAscensionAsTime(double hours)
{
    return FormatDurationOnCircle(DurationFromDays(hours / 24.0), "hms.3", DurationFromDays(1.0));
}

std::string LongitudeAsAngle(double degrees)
{
    return FormatAngleOnCircle("dms.2", AngleFromDecimal(degrees));
}

} // namespace

void InsertUnitSymbol(std::string& text, std::string_view symbol)
{
    const std::size_t point = text.find('.');
    text.insert(point == std::string::npos ? text.size() : point, symbol);
}

void FormatEphemerisRow(std::string out[8], const double values[8], bool equator, const DisplayUnits& units)
{
    const Scales s = ScalesFor(units);
    double v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = values[i];

    const int form = units.coordinateForm >= -1 && units.coordinateForm <= 3 ? units.coordinateForm : 0;
    if (form <= 0) {
        if (form == -1) {
            Normalise(v);
            Normalise(v + 3);
            for (int i = 0; i < 6; ++i)
                out[i] = FixedText(v[i], 10);
        } else {
            for (int i = 0; i < 3; ++i) {
                out[i] = FixedText(v[i] * s.distance, s.distanceDecimals);
                out[i + 3] = FixedText(v[i + 3] * s.rate, s.rateDecimals);
            }
        }
        out[6] = FixedText(v[6] * s.distance, s.distanceDecimals);
        out[7] = FixedText(v[7] * s.rate, s.rateDecimals);
        return;
    }

    double sph[6];
    const int mode = form == 3 ? SphericalRadians : equator ? SphericalHoursDegrees : SphericalDegrees;
    CartesianToSphericalRates(v, sph, mode);
    const double perTime = PerTimeUnit(units);
    const double longitude = sph[0], latitude = sph[1];
    const double longitudeRate = sph[3] / perTime, latitudeRate = sph[4] / perTime;

    out[2] = FixedText(sph[2] * s.distance, s.distanceDecimals);
    out[5] = FixedText(sph[5] * s.rate, s.rateDecimals);
    out[6] = FixedText(v[6] * s.distance, s.distanceDecimals);
    out[7] = FixedText(v[7] * s.rate, s.rateDecimals);

    if (form == 3) {
        out[0] = FixedText(longitude, 10);
        out[1] = FixedText(latitude, 10);
        out[3] = FixedText(longitudeRate, 10);
        out[4] = FixedText(latitudeRate, 10);
    } else if (form == 2) {
        const int longitudeDecimals = equator ? 9 : 8;
        const std::string_view longitudeSymbol = equator ? std::string_view("h") : std::string_view(DegreeSign);
        out[0] = DecimalLongitude(longitude, equator ? 24.0 : 360.0, longitudeDecimals, units.showUnits,
                                  longitudeSymbol);
        out[1] = DecimalAngle(latitude, 8, units.showUnits, DegreeSign);
        out[3] = DecimalAngle(longitudeRate, longitudeDecimals, units.showUnits, longitudeSymbol);
        out[4] = DecimalAngle(latitudeRate, 8, units.showUnits, DegreeSign);
    } else {
        out[0] = equator ? RightAscensionAsTime(longitude) : LongitudeAsAngle(longitude);
        out[1] = DegreesAsAngle(latitude);
        out[3] = equator ? HoursAsTime(longitudeRate) : DegreesAsAngle(longitudeRate);
        out[4] = DegreesAsAngle(latitudeRate);
    }
}
