// Gragg-Bulirsch-Stoer integration of a body's state (position and
// velocity) with error control: modified midpoint steps with 2, 4, 6, ...
// substeps extrapolated to zero step size; a step that does not converge is
// split in halves.
#pragma once

#include <functional>

namespace minor_body_orbits {

// Acceleration at time t for position x.
using AccelerationFunction = std::function<void(double t, const double x[3], double a[3])>;

class BulirschStoer {
public:
    // `tolerance`: the largest accepted error of a step relative to the
    // size of the state.
    BulirschStoer(AccelerationFunction acceleration, double tolerance, double maximumStep);

    // Carries state y (x, y, z, vx, vy, vz) from time t to time `to`.
    void Propagate(double& t, double y[6], double to);

    long evaluations() const { return evaluations_; }

private:
    bool TryStep(double t, const double y[6], double h, double out[6], int& stages);
    void Derivative(double t, const double y[6], double dy[6]);

    AccelerationFunction acceleration_;
    double tolerance_;
    double maximumStep_;
    double step_;
    long evaluations_ = 0;
};

} // namespace minor_body_orbits
