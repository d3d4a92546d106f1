// The perturbers of the orbit integrator: the Sun and the eight planets
// (the Earth and Moon as their barycentre) from Chebyshev runs of the
// analytic theories, rebuilt for every 100-day block, or the Sun, the
// planets and Pluto from the open JPL file.
#pragma once

#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_piece.h"
#include "ephemlib/ephemlib.h"
#include "minorplanets/integration/orbit_force_source.h"

#include <array>

// Length of one block of the integration, in days.
inline constexpr double OrbitBlockDays = 100.0;

struct AnalyticPerturber {
    BodyId body;
    double gm;         // AU^3/day^2
    int pieces;        // Chebyshev pieces per block
    int coefficients;  // coefficients per piece
};

inline constexpr int AnalyticPerturberCount = 9;

inline constexpr std::array<AnalyticPerturber, AnalyticPerturberCount> AnalyticPerturbers = {{
    {SunId, 0.0002959122082855911, 2, 6},
    {MercuryId, 4.912547451450812e-11, 4, 10},
    {VenusId, 7.243456209632766e-10, 2, 9},
    {EarthMoonBarycentreId, 8.997013026297957e-10, 2, 8},
    {MarsId, 9.549528942224058e-11, 2, 8},
    {JupiterId, 2.8253286448777265e-07, 2, 8},
    {SaturnId, 8.45825949079866e-08, 2, 10},
    {UranusId, 1.293944677448035e-08, 4, 7},
    {NeptuneId, 1.5321125001842762e-08, 4, 9},
}};

static_assert(JplPerturberCount <= MaxOrbitPerturbers);

// GM of the Sun, Mercury, Venus, the Earth-Moon barycentre, Mars, Jupiter,
// Saturn, Uranus, Neptune and Pluto with the JPL file.
inline constexpr std::array<double, JplPerturberCount> JplPerturberGM = {
    0.0002959122082855911,  4.912547451450812e-11, 7.243452486162703e-10, 8.997011346712499e-10,
    9.549535105779258e-11,  2.8253459095242264e-07, 8.459715185680659e-08, 1.2920249167819694e-08,
    1.5243589007842763e-08, 2.1886997654259697e-12,
};

// The position engine, with the heliocentric positions of the bodies that
// have a position-only form taken from it (the same figures to the bit as
// their states, without the velocities).
[[nodiscard]] bool OrbitPerturberBodyState(const Instant& t, int body, int centre, const char code[4],
                                           double out[8]);

// The analytic theories through Chebyshev runs: positions are read from
// the runs of the current block only.
class AnalyticOrbitPerturbers : public OrbitForceSource {
public:
    // source gives, in frame "0000", the Sun relative to the barycentre
    // (centre 1) and the other bodies relative to the Sun (centre 0); by
    // default the position engine (OrbitPerturberBodyState).
    explicit AnalyticOrbitPerturbers(BodyStateSource source = &OrbitPerturberBodyState);

    int PerturberCount() const override { return AnalyticPerturberCount; }
    double PerturberGM(int index) const override;
    // The Sun's offset at its nodes and the pieces of the nine runs of a
    // block are computed on the workers' threads.
    void ShareSetUpWith(BodySumWorkers* workers) override { workers_ = workers; }
    // SetUpPerturbers; true when a run could not be fitted.
    [[nodiscard]] bool SetUpBlock(bool forward, double t) override;
    // True when t lies outside the current block's runs.
    [[nodiscard]] bool PerturberPositions(double t, double positions[][3]) override;
    // The library's state of the Sun relative to the barycentre.
    [[nodiscard]] bool SunBarycentricState(double t, double state[6]) override;

    // Builds the nine runs over [t, t + 100] (forward) or [t - 100, t].
    void SetUpPerturbers(bool forward, double t);

    const ChebyshevPieceRun& Run(int index) const { return runs_[static_cast<std::size_t>(index)]; }

private:
    // A body relative to the barycentre at a node of its run: its
    // heliocentric position from the source plus the Sun's offset from
    // sunOffset_.
    bool BarycentricFromOffset(const Instant& t, int body, const char code[4], double out[8]) const;

    // The Sun's offset over the block that begins (forward) or ends at t.
    void FitSunOffset(bool forward, double t);

    BodyStateSource source_;
    BodySumWorkers* workers_ = nullptr;
    // The Sun relative to the barycentre over the whole block, half a day
    // past each end, fitted to the rounding of its coordinates.
    ChebyshevPiece sunOffset_;
    std::array<ChebyshevPieceRun, AnalyticPerturberCount> runs_;
};

// Coefficients of the Sun's offset from the barycentre over a block: runs
// built from it agree with runs that take the library's offset at each of
// their nodes to 2e-14 AU (the rounding of the planets' coordinates) over
// 1900-2100.
inline constexpr int SunOffsetCoefficients = 24;

// The open JPL file through the library's blockJPL and the Sun's state
// from JplBodyState.
class JplOrbitPerturbers : public OrbitForceSource {
public:
    int PerturberCount() const override { return JplPerturberCount; }
    double PerturberGM(int index) const override { return JplPerturberGM[static_cast<std::size_t>(index)]; }
    [[nodiscard]] bool PerturberPositions(double t, double positions[][3]) override;
    [[nodiscard]] bool SunBarycentricState(double t, double state[6]) override;
};

// The library's two-part form of a TT JD: whole day and fraction.
TwoPartJD OrbitTwoPartJD(double jd);

// Position of a run at t: the first piece whose upper bound is not below
// t. True when no piece holds t.
[[nodiscard]] bool PieceRunPosition(const ChebyshevPieceRun& run, double t, double out[3]);
