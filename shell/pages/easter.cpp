#include "shell/pages/easter.h"

#include "core/time/calendar.h"
#include "core/text/date_format.h"

namespace {

// Division and remainder rounding toward minus infinity, so the cycles of
// the rules run on through year 0 and the years before it.
long long FloorDiv(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

long long FloorMod(long long a, long long b)
{
    return a - b * FloorDiv(a, b);
}

} // namespace

MonthDay JulianEaster(int year)
{
    const long long y = year;
    const long long a = FloorMod(y, 4);
    const long long b = FloorMod(y, 7);
    const long long c = FloorMod(y, 19);
    const long long d = FloorMod(19 * c + 15, 30);
    const long long e = FloorMod(2 * a + 4 * b - d + 34, 7);
    const long long n = d + e + 114;
    return {static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

MonthDay GregorianEaster(int year)
{
    const long long y = year;
    const long long g = FloorMod(y, 19);
    const long long c = FloorDiv(y, 100);
    const long long h = FloorMod(c - FloorDiv(c, 4) - FloorDiv(c - FloorDiv(c - 17, 25), 3)
                                     + 19 * g + 15,
                                 30);
    const long long i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const long long j = FloorMod(y + FloorDiv(y, 4) + i + 2 - c + FloorDiv(c, 4), 7);
    const long long l = i - j;
    const long long month = 3 + FloorDiv(l + 40, 44);
    const long long day = l + 28 - 31 * FloorDiv(month, 4);
    return {static_cast<int>(month), static_cast<int>(day)};
}

MonthDay EasterDate(int year)
{
    return year < 1583 ? JulianEaster(year) : GregorianEaster(year);
}

std::string EasterMessage(int firstYear, int count)
{
    std::string text = "Date of Easter : Sunday\n";
    for (int k = 1; k <= count; ++k) {
        const int year = firstYear + k - 1;
        const MonthDay easter = EasterDate(year);
        const Instant date = InstantFromCalendar(year, easter.month, easter.day, 0, 0, 0.0, TimeScaleTT);
        text += FormatDate("%textM %D, %Y", date);
        text += k % 4 == 0 ? '\n' : '\t';
    }
    return text;
}
