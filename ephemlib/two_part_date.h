// A two-part Julian date as the library's functions receive it, and the
// time arguments the theories are written in.
#pragma once

#include <vector>

namespace ephemlib {

inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kDaysPerCentury = 36525.0;
inline constexpr double kArcsecond = 4.848136811095359935899141e-6;

struct TwoPartDate {
    double whole = kJ2000;
    double fraction = 0.0;
};

// Missing elements read as zero, so a short vector never reads past its end.
inline TwoPartDate ReadDate(const std::vector<double>& d)
{
    return {d.empty() ? 0.0 : d[0], d.size() < 2 ? 0.0 : d[1]};
}

inline TwoPartDate Shifted(TwoPartDate d, double days)
{
    return {d.whole, d.fraction + days};
}

inline double CenturiesSinceJ2000(TwoPartDate d)
{
    return ((d.whole - kJ2000) + d.fraction) / kDaysPerCentury;
}

inline double CenturiesBetween(TwoPartDate from, TwoPartDate to)
{
    return ((to.whole - from.whole) + (to.fraction - from.fraction)) / kDaysPerCentury;
}

} // namespace ephemlib
