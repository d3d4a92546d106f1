/*
 * Fits heliocentric runs of the Earth and of the satellite's planet for one search, then uses them
 * with the satellite's offset to work out signed shadow and line-of-sight tests.
 * BuildSatelliteEventGeometry must fill the geometry before any test reads it. Each test returns 0
 * with a value whose sign answers it. It returns the -1 / +1 of SatellitePieceRunEvaluate when a
 * time lies outside a run, or 1 when the offset fails. Positions are moved by light time before
 * being turned into the planet's equatorial frame, where the spheroid is tested.
 */
#include "ephemeris/phenomena/satellite_event_geometry.h"

#include "core/math/rotations.h"
#include "core/math/units.h"
#include "core/satellites/satellite_state.h"
#include "core/time/julian_day.h"
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/positions/theory_coverage.h"

#include <algorithm>
#include <cmath>

// Only read by searches whose model has ownFigure false.
PlanetFigure SatellitePlanetFigure = JupiterFigure;

namespace {

// The Earth's run reaches this far past the window, beyond the light time
// from Saturn.
constexpr double kEarthRunMargin = 0.1;
constexpr int kRunOrder = 10;
constexpr double kEarthPieceDays = 30.0;
constexpr double kPlanetPieceDays = 200.0;

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const double a[3]) { return std::sqrt(Dot(a, a)); }
double Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Norm(d);
}

// The product weighted by the planet's flattening.
double Weighted(const PlanetFigure& figure, const double p[3], const double q[3])
{
    // Weighted(p, p) equals aSquared exactly on the flattened surface, because k > 1 makes the z
    // term weigh more.
    return p[0] * q[0] + p[1] * q[1] + figure.k * p[2] * q[2];
}

// The discriminant of the line through A and B (relative to the planet)
// with the spheroid: positive when the line meets the planet.
double LineDiscriminant(const PlanetFigure& figure, double ab, double aa, double bb)
{
    const double a2 = figure.aSquared;
    // Along X = A + s (B - A), setting the weighted square to aSquared gives a quadratic in s.
    // This is its discriminant written through aa, ab and bb, so it tests the whole line and not
    // only the segment.
    return (ab - a2) * (ab - a2) - (aa - a2) * (bb - a2);
}

// The negative of the spheroid's form at the point where a line crosses the
// plane of a limb: positive inside the planet.
double LimbPlaneForm(const PlanetFigure& figure, double r, double w, double pp, double ss, double ps)
{
    const double a2 = figure.aSquared;
    return r * r * (a2 - pp) + w * w * (a2 - ss) + 2.0 * r * w * (ps + a2);
}

// The z component of e × p in J2000. Multiplied by the mode, its sign picks the limb-plane branch
// of the tests.
double CrossZ(const double e[3], const double p[3]) { return e[0] * p[1] - e[1] * p[0]; }

} // namespace

void ToPlanetEquatorFrame(BodyId planet, double jd, double v[3])
{
    // T counts Julian centuries from JD 2451545.0; alpha0 and delta0 are linear in it.
    const double T = (jd - 2451545.0) / 36525.0;
    double alpha0 = 0.0;
    double delta0 = 0.0;
    switch (planet) {
    case JupiterId:
        alpha0 = 4.67835505997 - 0.000157079632679 * T;
        delta0 = 1.12556283461 + 5.23598775598e-05 * T;
        break;
    case SaturnId:
        alpha0 = 0.708411690092 - 0.000628318530718 * T;
        delta0 = 1.45799569724 - 6.98131700798e-05 * T;
        break;
    default: return;
    }
    RotateAboutAxis(alpha0 + Pi / 2.0, 'Z', v);
    RotateAboutAxis(Pi / 2.0 - delta0, 'X', v);
}

void SatellitePieceRunInit(SatellitePieceRun& run, const char frame[4], BodyId body, BodyId centre, int n,
                           double length, double t0, double t1, const BodyStateSource& source)
{
    run = SatellitePieceRun{};
    run.t0 = t0;
    run.t1 = t1;
    // For example, 65 days with length 30 gives count 3 and pieces of 65/3 days. 60 days also
    // gives 3 pieces, of 20 days each, so a piece is never longer than length.
    run.count = static_cast<int>(std::floor((t1 - t0) / length)) + 1;
    run.length = (t1 - t0) / run.count;
    // Each piece is fitted only over days the theory in use serves, so that
    // a window up to the first or the last of them is computed.
    const JdSpan served = TheorySpan();
    run.first = std::max(t0 - RunPieceOverlap, served.first);
    run.last = std::min(t1 + RunPieceOverlap, served.last);
    ChebyshevPieceRun pieces;
    BuildPieceRun(body, centre, frame, run.count, n, t0, t1, pieces, source, served.first, served.last);
    run.pieces = std::move(pieces.pieces);
}

int SatellitePieceRunEvaluate(const SatellitePieceRun& run, double x, double out[3])
{
    if (x < run.first)
        return -1;
    if (x > run.last || run.pieces.empty())
        return 1;
    // Times in the overlaps lie outside [t0, t1]; the clamp sends them to the end piece. For
    // example, x = t0 - 0.3 floors below 0 and uses piece 0.
    const int index = std::clamp(static_cast<int>(std::floor((x - run.t0) / run.length)), 0, run.count - 1);
    // A failed evaluation reports +1, the same code as a time after the run.
    if (!ChebyshevEvaluate(run.pieces[static_cast<std::size_t>(index)], 0, out, false, x))
        return 1;
    return 0;
}

bool LibrarySatelliteOffset(double jd, BodyId satellite, double out[3])
{
    return SatellitePosition(InstantFromJD(TimeScaleTT, jd), satellite, out);
}

void BuildSatelliteEventGeometry(SatelliteEventGeometry& geometry, int s, double JD0, double JD1,
                                 const SatelliteEventModel& model)
{
    geometry.satellite = SatelliteEventBody(s);
    geometry.planet = SatelliteEventPlanet(s);
    geometry.figure = model.ownFigure ? model.figure : SatellitePlanetFigure;
    geometry.satelliteOffset = model.satelliteOffset;
    const char frame[4] = {'0', '0', '0', '0'};
    // The Earth's run goes kEarthRunMargin past JD1 because the tests read the Earth one light
    // time after t. Both runs start half a day early for the positions taken one light time before
    // t.
    SatellitePieceRunInit(geometry.earth, frame, EarthId, SunId, kRunOrder, kEarthPieceDays, JD0 - 0.5,
                          JD1 + kEarthRunMargin, model.bodyStates);
    SatellitePieceRunInit(geometry.planetRun, frame, geometry.planet, SunId, kRunOrder, kPlanetPieceDays,
                          JD0 - 0.5, JD1, model.bodyStates);
}

int ShadowTest(const SatelliteEventGeometry& g, int mode, bool& flag, double& value, double t)
{
    double S[3];
    if (g.satelliteOffset(t, g.satellite, S))
        return 1;
    // tau is the light time across the satellite-to-planet distance.
    const double tau = Norm(S) * LightDaysPerAU;
    double P[3];
    if (const int code = SatellitePieceRunEvaluate(g.planetRun, t, P))
        return code;
    // flag is set when the satellite lies beyond the planet from the Sun. In that case sunlight
    // passes the planet tau earlier, so the planet is retaken at t - tau. Otherwise the satellite,
    // whose shadow reaches the planet tau later, is retaken at t - tau.
    flag = Dot(P, S) > 0.0;
    if (flag) {
        if (const int code = SatellitePieceRunEvaluate(g.planetRun, t - tau, P))
            return code;
    } else if (g.satelliteOffset(t - tau, g.satellite, S)) {
        return 1;
    }
    ToPlanetEquatorFrame(g.planet, t, S);
    const PlanetFigure& f = g.figure;
    // Coarse steps never take the limb-plane branch. Backward mode takes it when CrossZ(E, P) > 0,
    // and Forward mode when CrossZ(E, P) < 0.
    if (!flag && mode != CoarseMode) {
        double E[3];
        if (const int code = SatellitePieceRunEvaluate(g.earth, t, E))
            return code;
        if (mode * CrossZ(E, P) > 0.0) {
            if (const int code = SatellitePieceRunEvaluate(g.earth, t + Distance(P, E) * LightDaysPerAU, E))
                return code;
            // D, the vector from the later Earth to the planet, is formed in J2000 before D and P
            // are both turned.
            double D[3] = {P[0] - E[0], P[1] - E[1], P[2] - E[2]};
            ToPlanetEquatorFrame(g.planet, t, D);
            ToPlanetEquatorFrame(g.planet, t, P);
            const double r = Weighted(f, D, S) + f.aSquared;
            const double w = Weighted(f, D, P) - f.aSquared;
            value = LimbPlaneForm(f, r, w, Weighted(f, P, P), Weighted(f, S, S), Weighted(f, P, S));
            return 0;
        }
    }
    ToPlanetEquatorFrame(g.planet, t, P);
    // The line through the Sun (at -P) and the satellite.
    value = LineDiscriminant(f, -Weighted(f, P, S), Weighted(f, P, P), Weighted(f, S, S));
    return 0;
}

int LineOfSightTest(const SatelliteEventGeometry& g, int mode, bool& flag, double& value, double t)
{
    double P[3];
    double E[3];
    if (const int code = SatellitePieceRunEvaluate(g.planetRun, t, P))
        return code;
    if (const int code = SatellitePieceRunEvaluate(g.earth, t, E))
        return code;
    if (const int code = SatellitePieceRunEvaluate(g.earth, t + Distance(P, E) * LightDaysPerAU, E))
        return code;
    double D[3] = {P[0] - E[0], P[1] - E[1], P[2] - E[2]};
    const double tauPlanet = Norm(D) * LightDaysPerAU;

    double S[3];
    if (g.satelliteOffset(t, g.satellite, S))
        return 1;
    // G is the satellite's heliocentric position at t. The Earth is retaken using a light time
    // measured from the previous Earth. flag marks the satellite nearer than the planet, on the
    // transit side.
    const double G[3] = {P[0] + S[0], P[1] + S[1], P[2] + S[2]};
    if (const int code = SatellitePieceRunEvaluate(g.earth, t + Distance(G, E) * LightDaysPerAU, E))
        return code;
    const double tauSatellite = Distance(G, E) * LightDaysPerAU;
    flag = tauSatellite < tauPlanet;

    // The satellite is retaken one light time before t. S and D are turned, while P stays in J2000
    // for CrossZ.
    if (g.satelliteOffset(t - tauSatellite, g.satellite, S))
        return 1;
    ToPlanetEquatorFrame(g.planet, t, D);
    ToPlanetEquatorFrame(g.planet, t, S);
    const PlanetFigure& f = g.figure;
    // The mode sign here is the opposite of ShadowTest's: Backward mode takes this branch when
    // CrossZ(E, P) < 0.
    if (flag && mode * CrossZ(E, P) < 0.0) {
        if (const int code = SatellitePieceRunEvaluate(g.planetRun, t - tauPlanet, P))
            return code;
        ToPlanetEquatorFrame(g.planet, t, P);
        const double y = Weighted(f, P, D) - f.aSquared;
        const double u = Weighted(f, P, S) + f.aSquared;
        value = LimbPlaneForm(f, y, u, Weighted(f, S, S), Weighted(f, D, D), Weighted(f, S, D));
        return 0;
    }
    // The line through the satellite and the Earth (at -D).
    value = LineDiscriminant(f, -Weighted(f, S, D), Weighted(f, S, S), Weighted(f, D, D));
    return 0;
}

double ShadowLightTime(const SatelliteEventGeometry& g, bool fromSatellite, double t)
{
    double G[3];
    // Any failure, whether before or after a run, returns -1, which no light time can equal.
    if (SatellitePieceRunEvaluate(g.planetRun, t, G))
        return -1.0;
    if (fromSatellite) {
        double S[3];
        if (g.satelliteOffset(t, g.satellite, S))
            return -1.0;
        for (int i = 0; i < 3; ++i)
            G[i] += S[i];
    }
    double E[3];
    if (SatellitePieceRunEvaluate(g.earth, t, E))
        return -1.0;
    if (SatellitePieceRunEvaluate(g.earth, t + Distance(G, E) * LightDaysPerAU, E))
        return -1.0;
    return Distance(G, E) * LightDaysPerAU;
}
