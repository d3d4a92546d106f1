#pragma once
// The one-thread orbit integrator as it stood before the perturbers were
// fitted per block and the bodies' difference tables were kept in chunks,
// kept here only so that the integration benchmark can measure both shapes
// in one run. Same method, same step, same rows: every block's nine
// perturber runs fitted with each node's barycentric state taken from the
// position engine; each step the predictor, the corrector and the shift of
// the differences each walk the whole table, one row of it at a time; the
// new rows are gathered per record and appended at the end.

#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <array>

namespace earlier_shape {

// The analytic perturbers with every node of a run from the position
// engine, the Sun's barycentric offset computed again at each.
class AnalyticOrbitPerturbers : public OrbitForceSource {
public:
    int PerturberCount() const override { return AnalyticPerturberCount; }
    double PerturberGM(int index) const override;
    [[nodiscard]] bool SetUpBlock(bool forward, double t) override;
    [[nodiscard]] bool PerturberPositions(double t, double positions[][3]) override;
    [[nodiscard]] bool SunBarycentricState(double t, double state[6]) override;

private:
    std::array<ChebyshevPieceRun, AnalyticPerturberCount> runs_;
};

// The set's tables extended forward by `blocks` 100-day blocks at a step of
// stepDays, on the calling thread. False when a step failed.
bool IntegrateForward(MinorPlanetSet& set, int blocks, double stepDays, OrbitForceSource& forces);

} // namespace earlier_shape
