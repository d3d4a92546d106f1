// NASA's Besselian elements of the solar eclipses of 1500 to 2500 (F.
// Espenak, NASA GSFC), as the npm package astronomy-bundle 7.7.7 tabulates
// them: one JSON file per eclipse in solarEclipse/besselianElements, named
// by the JD of 0h TT of its day, holding [greatest eclipse JD (TT, to 0.001
// day), t0 (hour TT), dT (s), x, y, d (deg), l1, l2, mu (deg) as cubic
// polynomials in hours from t0, tan f1, tan f2, latitude and longitude of
// greatest eclipse (deg)].
#pragma once

#include "core/time/calendar.h"
#include "core/time/julian_day.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace nasa {

using Cubic = std::array<double, 4>;

// NASA's lunar radii for the penumbra and the umbra.
inline constexpr double PenumbraMoonRadius = 0.272488;
inline constexpr double UmbraMoonRadius = 0.272281;

struct Eclipse {
    double dayJD = 0.0;
    double greatestRounded = 0.0;
    double t0Hour = 0.0;
    double deltaT = 0.0;
    Cubic x{}, y{}, d{}, l1{}, l2{}, mu{};
    double tanF1 = 0.0;
    double tanF2 = 0.0;
    double latitude = 0.0;
    double longitude = 0.0;

    // JD (TT) of t0: the hour t0 of the day nearest greatest eclipse (the
    // file's day is the civil date, which may be the day before).
    double T0() const
    {
        double t = std::floor(greatestRounded - 0.5) + 0.5 + t0Hour / 24.0;
        if (t - greatestRounded > 0.5)
            t -= 1.0;
        else if (t - greatestRounded < -0.5)
            t += 1.0;
        return t;
    }
    static double At(const Cubic& c, double hours) { return c[0] + hours * (c[1] + hours * (c[2] + hours * c[3])); }
    static double RateAt(const Cubic& c, double hours) { return c[1] + hours * (2.0 * c[2] + hours * 3.0 * c[3]); }
    double Hours(double jd) const { return (jd - T0()) * 24.0; }

    // Greatest eclipse: the zero of x x' + y y' of the polynomials, by
    // Newton's method from the rounded instant (numerical derivative).
    double Greatest() const
    {
        auto f = [this](double h) { return At(x, h) * RateAt(x, h) + At(y, h) * RateAt(y, h); };
        double h = Hours(greatestRounded);
        for (int i = 0; i < 50; ++i) {
            const double step = 1e-4;
            const double slope = (f(h + step) - f(h - step)) / (2 * step);
            const double next = h - f(h) / slope;
            if (std::fabs(next - h) < 1e-10)
                return T0() + next / 24.0;
            h = next;
        }
        return T0() + h / 24.0;
    }

    // "YYYY-MM-DD" of the eclipse's day.
    std::string Label() const
    {
        const DecomposedDateFields f = CalendarFieldsOf(InstantFromJD(TimeScaleTT, dayJD + 0.5));
        char text[32];
        std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", f.sign < 0 ? "-" : "", f.year, f.month, f.day);
        return text;
    }
};

inline std::vector<double> ParseNumbers(const std::string& text)
{
    std::vector<double> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || std::isdigit(static_cast<unsigned char>(*p))) {
            char* end = nullptr;
            const double value = std::strtod(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// Every eclipse of the package in time order; empty when the folder is
// missing.
inline std::vector<Eclipse> LoadEclipses()
{
    std::vector<Eclipse> eclipses;
    const std::filesystem::path folder(KELVANE_BESSELIAN_ELEMENTS_DIR);
    if (!std::filesystem::is_directory(folder))
        return eclipses;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<double> v = ParseNumbers(text);
        if (v.size() != 31)
            continue;
        Eclipse e;
        e.dayJD = std::stod(entry.path().stem().string());
        e.greatestRounded = v[0];
        e.t0Hour = v[1];
        e.deltaT = v[2];
        Cubic* cubics[] = {&e.x, &e.y, &e.d, &e.l1, &e.l2, &e.mu};
        for (int c = 0; c < 6; ++c)
            for (int i = 0; i < 4; ++i)
                (*cubics[c])[i] = v[3 + 4 * c + i];
        e.tanF1 = v[27];
        e.tanF2 = v[28];
        e.latitude = v[29];
        e.longitude = v[30];
        eclipses.push_back(e);
    }
    std::sort(eclipses.begin(), eclipses.end(), [](const Eclipse& a, const Eclipse& b) { return a.dayJD < b.dayJD; });
    return eclipses;
}

} // namespace nasa
