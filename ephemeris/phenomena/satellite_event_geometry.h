// The geometry of the satellite events: the planet's figure and equator,
// the runs of Chebyshev pieces of the Earth and the planet, and the tests
// whose sign tells whether a satellite is hidden, in transit, eclipsed or
// casting its shadow on the disk.
#pragma once

#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_piece.h"

#include <functional>
#include <vector>

// The planet as the spheroid x^2 + y^2 + k z^2 = a^2 in its own equatorial
// frame: a^2 in AU^2 and k = (equatorial / polar radius)^2.
struct PlanetFigure {
    double aSquared = 0.0;
    double k = 1.0;
};
inline constexpr PlanetFigure JupiterFigure{2.2838315559041883e-07, 1.1435620529656427};
inline constexpr PlanetFigure SaturnFigure{1.6230157531731134e-07, 1.2289956147191388};

// The figure of the planet of the last search.
extern PlanetFigure SatellitePlanetFigure;

// Light time in days per AU.
inline constexpr double LightDaysPerAU = 0.0057755183298927;

// A J2000 equatorial vector turned into the equatorial frame of Jupiter or
// Saturn at the TT Julian Date jd (other planets: unchanged).
void ToPlanetEquatorFrame(BodyId planet, double jd, double v[3]);

// Consecutive Chebyshev pieces of one body over [t0, t1], fitted over
// [first, last]: half a day more at each end, within the span the theory
// in use serves.
struct SatellitePieceRun {
    std::vector<ChebyshevPiece> pieces;
    int count = 0;
    double length = 0.0;
    double t0 = 0.0;
    double t1 = 0.0;
    double first = 0.0;
    double last = 0.0;
};

// count = the whole part of (t1 - t0) / length, plus 1; pieces of equal
// length L = (t1 - t0) / count, piece j over [t0 + j L - 0.5, t0 + (j + 1) L + 0.5]
// cut to the span of the theory in use (the JPL file's or the analytic
// theories'), fitted with n coefficients (n = 0: not fitted).
void SatellitePieceRunInit(SatellitePieceRun& run, const char frame[4], BodyId body, BodyId centre, int n,
                           double length, double t0, double t1,
                           const BodyStateSource& source = &PositionEngineBodyState);

// -1 before first, +1 after last (or when the piece cannot be evaluated),
// else 0 with the three components at x: from the piece of [t0, t1] that
// holds x, the first or the last beyond them.
[[nodiscard]] int SatellitePieceRunEvaluate(const SatellitePieceRun& run, double x, double out[3]);

// The satellite relative to its planet (J2000 equator, AU) at a TT Julian
// Date; true on failure.
using SatelliteOffsetSource = std::function<bool(double jd, BodyId satellite, double out[3])>;
[[nodiscard]] bool LibrarySatelliteOffset(double jd, BodyId satellite, double out[3]);

// Where a search takes its positions: the heliocentric states the piece
// runs are fitted to, the satellite about its planet, and the planet's
// figure (none: the planet's own).
struct SatelliteEventModel {
    BodyStateSource bodyStates = &PositionEngineBodyState;
    SatelliteOffsetSource satelliteOffset = &LibrarySatelliteOffset;
    bool ownFigure = false;
    PlanetFigure figure;
};

// One search's positions: the runs of the Earth and the planet.
struct SatelliteEventGeometry {
    BodyId satellite = 0;
    BodyId planet = 0;
    PlanetFigure figure;
    SatellitePieceRun earth;
    SatellitePieceRun planetRun;
    SatelliteOffsetSource satelliteOffset = &LibrarySatelliteOffset;
};

// The runs over [JD0 - 0.5, JD1] (the Earth's a little longer, so that the
// light time to the Earth can be taken up to JD1), order 10, heliocentric
// geometric J2000 equator: the Earth in pieces of at most 30 days, the
// planet of at most 200. Their half-day overlaps let the searches reach a
// little past the window at both ends.
void BuildSatelliteEventGeometry(SatelliteEventGeometry& geometry, int s, double JD0, double JD1,
                                 const SatelliteEventModel& model);

// The modes of the tests: the coarse steps, the steps backwards and the
// steps forwards.
inline constexpr int CoarseMode = 0;
inline constexpr int BackwardMode = 1;
inline constexpr int ForwardMode = -1;

// The shadow test at the physical date t: 0 with value > 0 when the
// satellite is in the planet's shadow (flag set: eclipse side) or its
// shadow falls on the visible disk (flag clear); -1 / +1 when a position
// lies before / after the runs.
[[nodiscard]] int ShadowTest(const SatelliteEventGeometry& geometry, int mode, bool& flag, double& value, double t);

// The line-of-sight test at the date t of observation: value > 0 when the
// satellite is behind the planet (flag clear: occultation side) or in front
// of its disk (flag set: transit side).
[[nodiscard]] int LineOfSightTest(const SatelliteEventGeometry& geometry, int mode, bool& flag, double& value,
                                  double t);

// The light time in days from the satellite (fromSatellite) or its planet
// to the Earth for a physical date t; -1 when a position lies outside the runs.
double ShadowLightTime(const SatelliteEventGeometry& geometry, bool fromSatellite, double t);
