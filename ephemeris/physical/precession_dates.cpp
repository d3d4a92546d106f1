/*
 * Reads and switches the precession dialog's date fields. A text that passes IsPlainNumberText is
 * taken as a TT Julian day, and any other text is parsed as a date in TT. SwitchDateForm turns
 * either form into the other and returns the JD the field stands for along with the new text.
 */
#include "ephemeris/physical/precession_dates.h"

#include "core/text/date_format.h"
#include "core/text/date_parse.h"
#include "core/text/text_helpers.h"
#include "core/time/julian_day.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// atof's reading, with anything not finite taken as 0.
double PlainNumber(const std::string& text)
{
    // strtod with a null end pointer ignores any trailing text. Overflow gives infinity, and "inf"
    // or "nan" texts give non-finite values; all of these read as 0.
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

double BesselianYearJD(int year)
{
    // For example, year 1950 gives 50 x 365.242198781 + 2415020.31352 = 2433282.42345905.
    return (year - 1900) * 365.242198781 + 2415020.31352;
}

std::string JdFieldText(double jd)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%17.5f", jd);
    return buffer;
}

Instant InstantFromDateField(const std::string& text)
{
    if (IsPlainNumberText(text))
        return InstantFromJD(TimeScaleTT, PlainNumber(text));
    return InstantFromText(text, TimeScaleTT);
}

SwitchedDateField SwitchDateForm(const std::string& text)
{
    SwitchedDateField out;
    if (IsPlainNumberText(text)) {
        out.jd = PlainNumber(text);
        out.text = FormatDate(nullptr, InstantFromJD(TimeScaleTT, out.jd));
        return out;
    }
    out.jd = InstantToJD(InstantFromText(text, TimeScaleTT));
    out.text = JdFieldText(out.jd);
    return out;
}
