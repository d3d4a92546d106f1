// The orbit integrator of the minor-planet set: massless bodies attracted
// by the perturbers of an OrbitForceSource, integrated together in
// barycentric coordinates (one row x, y, z, vx, vy, vz per body, AU and
// AU/day, J2000 equator) by a fixed-step Adams-Bashforth-Moulton
// predictor-corrector in backward differences, started by a 13-stage
// eighth-order Runge-Kutta method.
#pragma once

#include "core/math/matrix.h"
#include "minorplanets/integration/orbit_force_source.h"

#include <functional>
#include <memory>
#include <vector>

// The derivatives f of the states y (both n x 6) at the TT JD t. True on
// failure.
using OrbitDerivatives = std::function<bool(double t, const Matrix& y, Matrix& f)>;

// Order index of every integration.
inline constexpr int OrbitIntegratorOrder = 12;

// Coefficient j of the backward-difference Adams-Bashforth formula
// (0 <= j <= 18): 1, 1/2, 5/12, 3/8, 251/720, ...
double AdamsCoefficient(int j);

// One step of size h (negative backward) of the 13-stage eighth-order
// Runge-Kutta method from the TT JD t. True, with y unchanged, when an
// evaluation fails.
[[nodiscard]] bool RungeKuttaStep(Matrix& y, const OrbitDerivatives& derivatives, double t, double h);

class BodySumWorkers;

// The derivatives of the bodies' states: the velocities, and the attraction
// of every perturber of the source in its order (bodies do not attract each
// other). The perturbers are fetched once, on the calling thread; with
// workers the per-body sums are shared among their threads, which gives the
// same figures as one thread. True when the source fails.
[[nodiscard]] bool OrbitForces(OrbitForceSource& source, double t, const Matrix& y, Matrix& f,
                               BodySumWorkers* workers = nullptr);

// The multistep integrator of one run.
class OrbitIntegrator {
public:
    explicit OrbitIntegrator(OrbitDerivatives derivatives);

    // Resets the integrator for the states y at the TT JD t0 and the step h
    // (negative backward) with order index k (1 to 17): evaluates the
    // derivatives at t0 as the first entry of every difference table; no
    // step is taken. True when the evaluation fails.
    [[nodiscard]] bool IntegratorStart(const Matrix& y, double h, double t0, int k = OrbitIntegratorOrder);

    // One step of h: the first k + 1 steps by two Runge-Kutta half steps
    // each, then predictor, evaluation, corrector, evaluation. On success
    // y holds the new states and t becomes t0 + (steps taken) h, computed
    // from the step count so that it never drifts. True, with t and the
    // integrator unchanged, when an evaluation fails (y may then hold
    // anything).
    [[nodiscard]] bool IntegratorStep(double& t, Matrix& y);

    long long StepsTaken() const { return steps_; }

private:
    // Enters a new derivative into every component's differences, up to
    // the given order.
    void UpdateDifferences(const Matrix& f, int order);

    OrbitDerivatives derivatives_;
    // (k + 2) rows, row j the j-th backward differences of every component.
    std::vector<double> differences_;
    std::vector<double> scratch_;      // one entry per component
    std::size_t components_ = 0;
    Matrix predicted_ = MatrixInit();
    Matrix derivative_ = MatrixInit();
    double t0_ = 0.0;
    double h_ = 0.0;
    double hGammaK_ = 0.0;
    int k_ = OrbitIntegratorOrder;
    int entries_ = OrbitIntegratorOrder + 2;
    long long steps_ = 0;
};
