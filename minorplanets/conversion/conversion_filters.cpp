/*
 * Applies the selection tests to a converted body: the closest approach of its orbit to the
 * Earth's orbit, the ranges of its size and orbit, and its brightness at opposition. The range
 * tests run from a table of flag, limit index, value and comparison, and each set flag checks one
 * derived value against one entry of the limits. An OppositionSearch holds the Earth's positions
 * at 401 dates around an epoch. Only when Available() is true can OppositionMagnitude move a body
 * along its Kepler ellipse and look for the date where its heliocentric right ascension passes the
 * Earth's.
 */
#include "minorplanets/conversion/conversion_filters.h"

#include "minorplanets/conversion/kepler_position.h"
#include "minorplanets/conversion/orbit_near_earth_orbit.h"

#include "core/bodies/body_id.h"
#include "core/engine/analytic_theory.h"
#include "core/text/number_text.h"
#include "core/time/time_types.h"
#include "ephemlib/ephemlib.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double RadiansToDegrees = 57.29577951308232;
// The Gaussian constant: k / n is the period in years.
constexpr double GaussianConstant = 0.01720209895;
// k runs from 0 to 400, so date k is epoch - 402 + 2k. At step 201 the offset is -402 + 402 = 0,
// which is the epoch itself.
constexpr double SearchStepDays = 2.0;
constexpr int SearchSteps = 400;     // steps from epoch - 402 to epoch + 398
constexpr double SearchFirstOffset = -402.0;
constexpr int EpochStep = 201;       // the step at the epoch

// Any comparison with NaN is false, so a NaN value fails both bounds.
bool AtMost(double value, double limit) { return value <= limit; }
bool AtLeast(double value, double limit) { return value >= limit; }

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const double a[3])
{
    return std::sqrt(Dot(a, a));
}

// The angle from -pi to pi the first direction lies east of the second.
double RightAscensionDifference(double alpha, double beta)
{
    // std::remainder wraps the result into [-pi, pi], so a difference of 350 degrees reads as -10.
    return std::remainder(alpha - beta, 2.0 * std::numbers::pi);
}

double HgMagnitudeAt(const CatalogueBody& body, const double position[3], const double earth[3])
{
    const double toEarth[3] = {earth[0] - position[0], earth[1] - position[1], earth[2] - position[2]};
    const double toSun[3] = {-position[0], -position[1], -position[2]};
    const double r = Norm(position);
    const double delta = Norm(toEarth);
    // The phase angle is measured at the body between the directions to the Sun and to the Earth.
    // The clamp keeps rounding from pushing acos out of its domain.
    const double cosPhase = std::clamp(Dot(toSun, toEarth) / (r * delta), -1.0, 1.0);
    const double halfTan = std::tan(std::acos(cosPhase) / 2.0);
    const double phi1 = std::exp(-3.33 * std::pow(halfTan, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(halfTan, 1.22));
    // This is the H-G law, with r and delta in AU and the two phase functions weighted by G.
    return body.H + 5.0 * std::log10(r * delta) - 2.5 * std::log10((1.0 - body.G) * phi1 + body.G * phi2);
}

} // namespace

bool PassesClosestApproach(const CatalogueBody& body, double limit)
{
    const double a = body.elements[0];
    const double e = body.elements[1];
    // The test is written as a negation so that a NaN perihelion is also rejected. For perihelia
    // beyond 1.3 AU, the distance is never computed.
    if (!(a * (1.0 - e) <= ApproachLargestPerihelion))
        return false;
    // Only a, e, inclination and argument of perihelion are passed; the node is left out.
    const double elements[4] = {a, e, body.elements[2], body.elements[4]};
    return LeastDistanceToEarthOrbit(elements) <= limit;
}

bool PassesRangeFilters(const CatalogueBody& body, std::uint32_t flags, const ConversionLimits& limits)
{
    const double a = body.elements[0];
    const double e = body.elements[1];
    const double n = body.elements[6];
    struct Test {
        std::uint32_t flag;
        int limit;
        double value;
        bool (*passes)(double, double);
    };
    // The period in years is k / n, so n = 0.0172 rad/day gives about 1.
    const Test tests[] = {
        {ConvertDiameterAtMost, 2, body.diameter, AtMost},
        {ConvertDiameterAtLeast, 3, body.diameter, AtLeast},
        {ConvertAxisAtMost, 4, a, AtMost},
        {ConvertAxisAtLeast, 5, a, AtLeast},
        {ConvertEccentricityAtMost, 6, e, AtMost},
        {ConvertEccentricityAtLeast, 7, e, AtLeast},
        {ConvertInclinationAtMost, 8, std::fabs(body.elements[2] * RadiansToDegrees), AtMost},
        {ConvertInclinationAtLeast, 9, std::fabs(body.elements[2] * RadiansToDegrees), AtLeast},
        {ConvertPerihelionAtMost, 10, a * (1.0 - e), AtMost},
        {ConvertPerihelionAtLeast, 11, a * (1.0 - e), AtLeast},
        {ConvertAphelionAtMost, 12, a * (1.0 + e), AtMost},
        {ConvertAphelionAtLeast, 13, a * (1.0 + e), AtLeast},
        {ConvertPeriodAtMost, 14, GaussianConstant / n, AtMost},
        {ConvertPeriodAtLeast, 15, GaussianConstant / n, AtLeast},
    };
    for (const Test& test : tests)
        if ((flags & test.flag) != 0 && !test.passes(test.value, limits[static_cast<std::size_t>(test.limit)]))
            return false;
    return true;
}

OppositionSearch::OppositionSearch(double epoch) : epoch_(epoch)
{
    // There is one slot per date, 401 in all.
    earth_.reserve(SearchSteps + 1);
    for (int k = 0; k <= SearchSteps; ++k) {
        const double jd = epoch + SearchFirstOffset + SearchStepDays * k;
        TwoPartJD d = {std::floor(jd), jd - std::floor(jd)};
        double state[6];
        // The scan reads the Earth of the analytic theories, whatever the
        // engine uses: outside their span it has no place.
        if (!IsWithinAnalyticTheorySpan(jd) || Planet(d, EarthId, state)) {
            // A single missing date empties the whole table, and Available() then reports false.
            earth_.clear();
            return;
        }
        earth_.push_back({state[0], state[1], state[2]});
    }
}

double OppositionSearch::OppositionMagnitude(const CatalogueBody& body) const
{
    // Times run from the body's own elements epoch: dt is epoch_ - elementsEpoch plus the date's
    // offset.
    const double offset = epoch_ - body.elementsEpoch;
    const auto difference = [&](int k, double position[3]) {
        const double dt = offset + SearchFirstOffset + SearchStepDays * k;
        const double alpha = KeplerPosition(body.elements, dt, position);
        const double earthAlpha = std::atan2(earth_[k][1], earth_[k][0]);
        return RightAscensionDifference(earthAlpha, alpha);
    };
    // The magnitude at the first opposition of steps first .. last, or
    // nothing; position is left at the last step scanned.
    double position[3];
    const auto search = [&](int first, int last) -> std::optional<double> {
        // Each scan starts one step early so the crossing test has a previous value; as a result,
        // the second scan reads step 200 again.
        double previous = difference(first - 1, position);
        for (int k = first; k <= last; ++k) {
            const double current = difference(k, position);
            // At opposition the Earth lies between the Sun and the body, so the difference turns
            // from negative to non-negative. The same sign change occurs when the difference wraps
            // from -pi to pi with the body beyond the Sun, and the positive dot product rules that
            // case out.
            if (previous < 0.0 && current >= 0.0 && Dot(earth_[k].data(), position) >= 0.0)
                return HgMagnitudeAt(body, position, earth_[k].data());
            previous = current;
        }
        return std::nullopt;
    };
    // Steps 1 to 200 start from step 0 and cover epoch - 402 to epoch - 2. Steps 201 to 400 are
    // scanned only if this finds nothing.
    if (std::optional<double> before = search(1, EpochStep - 1))
        return *before;
    if (std::optional<double> after = search(EpochStep, SearchSteps))
        return *after;
    // When no crossing is found, position holds the body at step 400, paired with the Earth at
    // that same date.
    return HgMagnitudeAt(body, position, earth_[SearchSteps].data());
}

std::string OppositionEarthMissingMessage(double epoch)
{
    // The date range matches the one the constructor's table covers.
    return "Magnitude at Opposition: the Earth's positions cannot be computed from JD "
        + FixedText(epoch + SearchFirstOffset, 1) + " to JD "
        + FixedText(epoch + SearchFirstOffset + SearchStepDays * SearchSteps, 1) + ".\nNo conversion made.";
}
