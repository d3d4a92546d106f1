#include "minorplanets/positions/minor_planet_positions.h"

#include "core/math/state_vector.h"
#include "ephemlib/ephemlib.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double SafeMarginDays = 100.0;
constexpr double TwoPi = 6.283185307179586;

void RotateAboutX(double state[6], double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int k = 0; k < 6; k += 3) {
        const double y = state[k + 1];
        const double z = state[k + 2];
        state[k + 1] = y * c + z * s;
        state[k + 2] = z * c - y * s;
    }
}

bool InSet(const MinorPlanetSet& set, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < set.records.size();
}

TabulatedState Row(const Matrix& states, std::int64_t row, double jd)
{
    const std::int64_t last = std::max(states.rows - 1, 0);
    row = std::clamp<std::int64_t>(row, 0, last);
    TabulatedState result;
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(states.columns);
    for (std::size_t k = 0; k < 6 && first + k < states.data.size(); ++k)
        result.state[k] = states.data[first + k];
    result.jd = jd;
    return result;
}

} // namespace

void MinorPlanetEquatorToEcliptic(double state[6])
{
    RotateAboutX(state, MinorPlanetObliquity);
}

void MinorPlanetEclipticToEquator(double state[6])
{
    RotateAboutX(state, -MinorPlanetObliquity);
}

TabulatedState NearestTabulatedState(const MinorPlanetSet& set, int index, double jd)
{
    const Matrix& states = set.records[static_cast<std::size_t>(index)].states;
    if (set.integrated == 0)
        return Row(states, 0, set.epoch);
    if (jd >= set.end)
        return Row(states, states.rows - 1, set.end);
    if (!(jd > set.start))  // a date that is not a number included
        return Row(states, 0, set.start);
    const std::int64_t f = static_cast<std::int64_t>(jd - set.start) / 20;
    const double d = set.start + MinorPlanetRowStepDays * static_cast<double>(f);
    if (d + MinorPlanetRowStepDays - jd < jd - d)
        return Row(states, f + 1, d + MinorPlanetRowStepDays);
    return Row(states, f, d);
}

double MinorPlanetGM(int number)
{
    switch (number) {
    case 1: return 0.00029591220846019;
    case 2: return 0.00029591220831759;
    case 4: return 0.00029591220832639;
    case 7: return 0.00029591220828719;
    case 324: return 0.00029591220828819;
    default: return 0.0002959122082855911;
    }
}

double MinorPlanetGaussianConstant(int number)
{
    switch (number) {
    case 1: return 0.01720209896014924;
    case 2: return 0.01720209895185955;
    case 4: return 0.01720209895237217;
    default: return 0.01720209895;
    }
}

bool MinorPlanetState(int index, bool equatorial, double jd, double out[8], const MinorPlanetSet& set)
{
    ClearStateVector(out);
    if (!InSet(set, index))
        return true;
    const TabulatedState nearest = NearestTabulatedState(set, index, jd);
    if (jd != nearest.jd) {
        const int number = set.records[static_cast<std::size_t>(index)].number;
        if (UniVar(jd, nearest.jd, MinorPlanetGM(number), nearest.state.data(), out)) {
            ClearStateVector(out);
            return true;
        }
    } else {
        std::copy(nearest.state.begin(), nearest.state.end(), out);
    }
    if (!equatorial)
        MinorPlanetEquatorToEcliptic(out);
    SetStateNorms(out);
    return false;
}

std::optional<double> OrbitalPeriodDays(int index, const MinorPlanetSet& set)
{
    if (!InSet(set, index))
        return std::nullopt;
    const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
    const TabulatedState first = Row(record.states, 0, 0.0);
    const double* s = first.state.data();
    const double k = MinorPlanetGaussianConstant(record.number);
    const double w = std::sqrt((s[3] / k) * (s[3] / k) + (s[4] / k) * (s[4] / k) + (s[5] / k) * (s[5] / k));
    const double r = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    const double inverseA = 2.0 / r - w * w;
    if (!(inverseA > 0.0) || !std::isfinite(inverseA))
        return std::nullopt;
    return TwoPi / (k * std::sqrt(inverseA * inverseA * inverseA));
}

bool StateFromElements(int number, const double elements[6], double out[6])
{
    const double mu = MinorPlanetGM(number);
    double el[7];
    std::copy(elements, elements + 6, el);
    el[6] = elements[0] > 0.0 ? std::sqrt(mu / (elements[0] * elements[0] * elements[0])) : 0.0;
    if (Posvel(el, out, mu)) {
        std::fill(out, out + 6, 0.0);
        return true;
    }
    MinorPlanetEclipticToEquator(out);
    return false;
}

bool IsSafeMinorPlanetDate(const MinorPlanetSet& set, double jd)
{
    if (set.integrated != 0)
        return set.start - SafeMarginDays <= jd && jd <= set.end + SafeMarginDays;
    return set.epoch - SafeMarginDays <= jd && jd <= set.epoch + SafeMarginDays;
}
