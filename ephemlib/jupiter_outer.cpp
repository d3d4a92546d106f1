// JupiterFaint: Himalia, Elara, Pasiphae and Sinope by numerical
// integration about Jupiter (Jupiter-system GM, Jupiter's J2, the Sun's
// direct and indirect attraction) from osculating elements.
//
// Served from 1600 to 2400 (TT); other dates fail.
//
// Osculating jovicentric elements at JD 2451897.5 TDB (2000 Dec 19),
// referred to the J2000 ecliptic, from JPL's Horizons system as tabulated in
// the CelestiaContent catalogue (data/minormoons.ssc); the published periods
// fix the mean motions. Jupiter: GM of the system 126,712,764.8 km^3/s^2
// and J2 = 0.014736 with R = 71,492 km (JPL); pole alpha 268.056595,
// delta 64.495303 deg (IAU WGCCRE 2009). The Sun's position comes from
// Jupiter's mean heliocentric orbit, J. Meeus, Astronomical Algorithms,
// table 31.B (J2000 ecliptic).
// Integration: Gragg-Bulirsch-Stoer steps of fixed length (40 to 60 per
// period) from the epoch; velocities come from the integration. The states
// at every kCheckpointSteps-th step on either side of the epoch are kept
// once reached, so that a date costs at most that many steps; a state
// resumed from a checkpoint is the same to the bit as one integrated from
// the epoch.
#include "impl.h"
#include "satellite_support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace ephemlib::impl {

namespace {

using sat::Vec3;

struct Osculating {
    double stepsPerPeriod; // integration steps (more for the most eccentric)
    double periodDays;
    double aKm;
    double e;
    double inclinationDeg, nodeDeg, periapsisDeg, anomalyDeg;
};

constexpr double kEpoch = 2451897.5;
// Dates served: 1600 January 1 to 2400 January 1 (TT). Beyond them the
// integration from one set of osculating elements means nothing, and its
// cost grows with the distance from the epoch.
constexpr double kFirstDate = 2305447.5;
constexpr double kLastDate = 2597641.5;
constexpr Osculating kMoons[4] = {
    {40, 252.892366, 11528068.498, 0.141416, 30.505140, 63.928151, 330.084672, 215.283717},   // Himalia
    {40, 258.322533, 11692505.842, 0.222365, 29.549339, 110.859326, 137.161578, 111.055085},  // Elara
    {60, 732.361796, 23421597.993, 0.386853, 140.278187, 322.751488, 172.852154, 91.955945},  // Pasiphae
    {40, 720.794567, 23174323.848, 0.217313, 153.871116, 313.636136, 346.793901, 342.285462}}; // Sinope

constexpr double kSecondsPerDay = 86400.0;
constexpr double kJupiterGm = 126712764.8 * kSecondsPerDay * kSecondsPerDay;  // km^3/day^2
constexpr double kSunGm = 132712440018.0 * kSecondsPerDay * kSecondsPerDay;   // km^3/day^2
constexpr double kJupiterJ2 = 0.014736;
constexpr double kJupiterRadius = 71492.0;


// Jupiter's pole in the J2000 ecliptic.
Vec3 JupiterPoleEcliptic()
{
    const double ra = 268.056595 * sat::kDegree, dec = 64.495303 * sat::kDegree;
    const Vec3 equatorial{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    // J2000 equator to ecliptic: rotate the frame about x by the obliquity.
    return sat::Apply(sat::RotationX(84381.448 / 3600.0 * sat::kDegree), equatorial);
}

// Jupiter's mean heliocentric orbit (J2000 ecliptic), prepared once: the
// Sun relative to Jupiter (km) at a TT JD is minus the position on it.
class JupiterMeanOrbit {
public:
    JupiterMeanOrbit()
    {
        using sat::kDegree;
        const double i = 1.303267 * kDegree, node = 100.464407 * kDegree;
        // Orbit plane (x toward the node) to the ecliptic.
        toEcliptic_ = sat::Multiply(sat::RotationZ(-node), sat::RotationX(-i));
    }

    Vec3 SunFromJupiter(double jd) const
    {
        using sat::kDegree;
        const double T = (jd - sat::kJ2000) / 36525.0;
        const double node = 100.464407 * kDegree;
        const double perihelion = (14.331207 + 0.2155209 * T) * kDegree;
        const double M = (34.351519 + 3034.9056746 * T) * kDegree - perihelion;
        const double e = 0.04849793 + 0.000163225 * T;
        const double E = sat::SolveKepler(M, e);
        const double a = 5.202603209 * sat::kKmPerAu;
        const double xp = a * (std::cos(E) - e), yp = a * std::sqrt(1 - e * e) * std::sin(E);
        const double w = perihelion - node; // argument of perihelion
        const Vec3 inPlane{-(xp * std::cos(w) - yp * std::sin(w)), -(xp * std::sin(w) + yp * std::cos(w)), 0.0};
        return sat::Apply(toEcliptic_, inPlane);
    }

private:
    sat::Mat3 toEcliptic_;
};

struct Derivative {
    Vec3 velocity, acceleration;
};

// The Sun over one integration step: quadratic through its positions at
// the start, the middle and the end (the step is a small fraction of
// Jupiter's year, so this is exact to far below the tide's own size).
class SunOverStep {
public:
    SunOverStep(const JupiterMeanOrbit& orbit, double t0, double H) : t0_(t0), H_(H)
    {
        s0_ = orbit.SunFromJupiter(t0);
        s1_ = orbit.SunFromJupiter(t0 + 0.5 * H);
        s2_ = orbit.SunFromJupiter(t0 + H);
    }

    Vec3 At(double t) const
    {
        const double u = (t - t0_) / H_; // 0 .. 1
        const double l0 = 2.0 * (u - 0.5) * (u - 1.0), l1 = -4.0 * u * (u - 1.0), l2 = 2.0 * u * (u - 0.5);
        return Vec3{l0 * s0_[0] + l1 * s1_[0] + l2 * s2_[0], l0 * s0_[1] + l1 * s1_[1] + l2 * s2_[1],
                    l0 * s0_[2] + l1 * s1_[2] + l2 * s2_[2]};
    }

private:
    double t0_, H_;
    Vec3 s0_, s1_, s2_;
};

Derivative Accelerations(const Vec3& s, const Vec3& r, const Vec3& v, const Vec3& pole)
{
    const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    const double rn = std::sqrt(r2);
    const double r3 = r2 * rn;
    Vec3 acc{};
    // Jupiter, point mass and oblateness.
    const double z = r[0] * pole[0] + r[1] * pole[1] + r[2] * pole[2];
    const double j2 = -1.5 * kJupiterJ2 * kJupiterGm * kJupiterRadius * kJupiterRadius / (r3 * r2);
    const double zz = 5.0 * z * z / r2;
    for (int k = 0; k < 3; ++k)
        acc[k] = -kJupiterGm * r[k] / r3 + j2 * ((1.0 - zz) * r[k] + 2.0 * z * pole[k]);
    // The Sun: its pull on the satellite minus its pull on Jupiter.
    const Vec3 d{s[0] - r[0], s[1] - r[1], s[2] - r[2]};
    const double dn = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double sn = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (int k = 0; k < 3; ++k) acc[k] += kSunGm * (d[k] / (dn * dn * dn) - s[k] / (sn * sn * sn));
    return {v, acc};
}

using State = std::array<double, 6>;

// One step of the Gragg-Bulirsch-Stoer method with the fixed sequence of
// 2, 4, 6, 8 and 10 midpoint substeps, extrapolated to zero substep length
// (order 10).
template <class Rate>
State ExtrapolatedStep(Rate rate, double t0, const State& y0, double H)
{
    constexpr int kColumns = 5;
    constexpr int kSubsteps[kColumns] = {2, 4, 6, 8, 10};
    const State f0 = rate(t0, y0);
    State table[kColumns][kColumns];
    for (int j = 0; j < kColumns; ++j) {
        const int n = kSubsteps[j];
        const double h = H / n;
        State previous = y0, current{};
        for (int c = 0; c < 6; ++c) current[c] = y0[c] + h * f0[c];
        for (int m = 1; m < n; ++m) {
            const State f = rate(t0 + m * h, current);
            for (int c = 0; c < 6; ++c) {
                const double next = previous[c] + 2.0 * h * f[c];
                previous[c] = current[c];
                current[c] = next;
            }
        }
        const State fEnd = rate(t0 + H, current);
        State estimate{};
        for (int c = 0; c < 6; ++c) estimate[c] = 0.5 * (current[c] + previous[c] + h * fEnd[c]);
        // Neville's scheme in h^2: row j, column k extrapolates k+1 estimates.
        table[j][0] = estimate;
        for (int k = 1; k <= j; ++k) {
            const double q = static_cast<double>(kSubsteps[j]) / kSubsteps[j - k];
            const double factor = 1.0 / (q * q - 1.0);
            for (int c = 0; c < 6; ++c)
                table[j][k][c] = table[j][k - 1][c] + (table[j][k - 1][c] - table[j - 1][k - 1][c]) * factor;
        }
    }
    return table[kColumns - 1][kColumns - 1];
}

// The states at the start of one moon's steps in one direction from the
// epoch, every kCheckpointSteps steps, as far as any date has asked; shared
// by every caller.
class Checkpoints {
public:
    static constexpr long kCheckpointSteps = 8;

    // The state after `steps` whole steps of length h from the epoch state y0.
    template <class Advance>
    State After(long steps, const State& y0, double h, Advance advance)
    {
        long from = 0;
        State y = y0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (states_.empty()) states_.push_back(y0);
            const long wanted = steps / kCheckpointSteps;
            while (static_cast<long>(states_.size()) <= wanted) {
                const long first = (static_cast<long>(states_.size()) - 1) * kCheckpointSteps;
                State next = states_.back();
                for (long k = first; k < first + kCheckpointSteps; ++k) next = advance(k, h, next);
                states_.push_back(next);
            }
            from = wanted * kCheckpointSteps;
            y = states_[static_cast<std::size_t>(wanted)];
        }
        for (long k = from; k < steps; ++k) y = advance(k, h, y);
        return y;
    }

private:
    std::mutex mutex_;
    std::vector<State> states_;
};

// Index: moon, then 0 after the epoch, 1 before it.
Checkpoints& MoonCheckpoints(int moon, bool backward)
{
    static Checkpoints checkpoints[4][2];
    return checkpoints[moon][backward ? 1 : 0];
}

} // namespace

bool JupiterFaint(double jdTT, int n, double st[6])
{
    if (n < 0 || n > 3 || !(jdTT >= kFirstDate && jdTT <= kLastDate)) return sat::FailWithZeroState(st);
    const Osculating& m = kMoons[n];
    const double motion = sat::kTwoPi / m.periodDays;
    Vec3 r, v;
    sat::EllipseState(motion * motion * m.aKm * m.aKm * m.aKm, m.aKm, m.e, m.inclinationDeg * sat::kDegree,
                      m.nodeDeg * sat::kDegree, m.periapsisDeg * sat::kDegree, m.anomalyDeg * sat::kDegree,
                      r, v);
    const Vec3 pole = JupiterPoleEcliptic();
    // Steps of a fixed length from the epoch, then one partial step: every
    // date shares the same path up to its last whole step, so the state is a
    // continuous function of the date.
    const JupiterMeanOrbit orbit;
    const double span = jdTT - kEpoch;
    const double stepLength = m.periodDays / m.stepsPerPeriod;
    const double whole = std::floor(std::fabs(span) / stepLength);
    const double h = span < 0 ? -stepLength : stepLength;
    auto step = [&](double t0, double H, const State& y) {
        const SunOverStep sun(orbit, t0, H);
        auto rate = [&](double t, const State& s) {
            const Derivative d = Accelerations(sun.At(t), Vec3{s[0], s[1], s[2]}, Vec3{s[3], s[4], s[5]}, pole);
            return State{d.velocity[0],     d.velocity[1],     d.velocity[2],
                         d.acceleration[0], d.acceleration[1], d.acceleration[2]};
        };
        return ExtrapolatedStep(rate, t0, y, H);
    };
    auto wholeStep = [&](long k, double H, const State& y) { return step(kEpoch + static_cast<double>(k) * H, H, y); };
    const State epochState{r[0], r[1], r[2], v[0], v[1], v[2]};
    State y = MoonCheckpoints(n, span < 0).After(static_cast<long>(whole), epochState, h, wholeStep);
    const double rest = span - whole * h;
    if (rest != 0.0) y = step(kEpoch + whole * h, rest, y);
    r = Vec3{y[0], y[1], y[2]};
    v = Vec3{y[3], y[4], y[5]};
    // J2000 ecliptic to the J2000 equator.
    const sat::Mat3 toEquator = sat::RotationX(-84381.448 / 3600.0 * sat::kDegree);
    return sat::StoreState(sat::Scaled(sat::Apply(toEquator, r), 1.0 / sat::kKmPerAu),
                           sat::Scaled(sat::Apply(toEquator, v), 1.0 / sat::kKmPerAu), st);
}

} // namespace ephemlib::impl
