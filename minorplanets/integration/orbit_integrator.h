// The orbit integrator of the minor-planet set: massless bodies attracted
// by the perturbers of an OrbitForceSource, integrated together in
// barycentric coordinates (one row x, y, z, vx, vy, vz per body, AU and
// AU/day, J2000 equator) by a fixed-step Adams-Bashforth-Moulton
// predictor-corrector in backward differences, started by a 13-stage
// eighth-order Runge-Kutta method.
#pragma once

#include "core/math/matrix.h"
#include "minorplanets/integration/orbit_force_source.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The derivatives f of the states y (both n x 6) at the TT JD t. True on
// failure.
using OrbitDerivatives = std::function<bool(double t, const Matrix& y, Matrix& f)>;

// Bodies taken together through the force sums and the multistep
// formulas: their positions fit in columns on the stack and their
// differences stay in the cache.
inline constexpr int OrbitBodiesPerChunk = 32;

// Order index of every integration.
inline constexpr int OrbitIntegratorOrder = 12;

// Coefficient j of the backward-difference Adams-Bashforth formula
// (0 <= j <= 18): 1, 1/2, 5/12, 3/8, 251/720, ...
double AdamsCoefficient(int j);

// The stage derivatives and states of RungeKuttaStep, kept from one step
// to the next.
struct RungeKuttaBuffers {
    std::vector<Matrix> stages;
    Matrix state;
};

// One step of size h (negative backward) of the 13-stage eighth-order
// Runge-Kutta method from the TT JD t. True, with y unchanged, when an
// evaluation fails.
[[nodiscard]] bool RungeKuttaStep(Matrix& y, const OrbitDerivatives& derivatives, double t, double h);
[[nodiscard]] bool RungeKuttaStep(Matrix& y, const OrbitDerivatives& derivatives, double t, double h,
                                  RungeKuttaBuffers& buffers);

class BodySumWorkers;

// The perturbers of one force evaluation: their count, GM and positions.
struct PerturberSnapshot {
    int count = 0;
    double gm[MaxOrbitPerturbers] = {};
    double positions[MaxOrbitPerturbers][3] = {};
};

// Fetches the perturbers of the source at the TT JD t. True when the source
// fails or gives no usable count.
[[nodiscard]] bool FetchPerturbers(OrbitForceSource& source, double t, PerturberSnapshot& out);

// The derivatives of the bodies begin .. end - 1 of the states y (rows of
// six) into the same rows of f: the velocities, and the attraction of every
// perturber in its order (bodies do not attract each other).
void BodyDerivatives(const PerturberSnapshot& perturbers, const double* y, double* f, int begin, int end);

// The derivatives of the bodies' states, with the perturbers fetched once,
// on the calling thread; with workers the per-body sums are shared among
// their threads, which gives the same figures as one thread. True when the
// source fails.
[[nodiscard]] bool OrbitForces(OrbitForceSource& source, double t, const Matrix& y, Matrix& f,
                               BodySumWorkers* workers = nullptr);

// The multistep integrator of one run.
class OrbitIntegrator {
public:
    explicit OrbitIntegrator(OrbitDerivatives derivatives);
    // The bodies of the source's forces (OrbitForces): each multistep step
    // fetches the perturbers of its two evaluations first, then takes the
    // bodies a few at a time through the whole step while their differences
    // stay in the cache; with workers the bodies are shared among their
    // threads. The figures are those of the derivatives form.
    explicit OrbitIntegrator(OrbitForceSource& source, BodySumWorkers* workers = nullptr);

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

    // True while the next step is one of the Runge-Kutta start.
    bool StartingUp() const { return steps_ < k_ + 1; }
    // The TT JD at the end of the step `ahead` steps on (1: the next).
    double StepEnd(long long ahead) const { return t0_ + static_cast<double>(steps_ + ahead) * h_; }

    // Multistep steps taken by parts of the bodies apart, after the start,
    // each with the perturbers at its end: MultistepBodiesAhead takes step
    // `ahead` (1, 2, ... from now, in order) of the bodies begin .. end - 1,
    // which have taken every earlier step of the stretch; bodies of
    // different ranges may be stepped by different threads at once. The
    // figures are those of IntegratorStep. FinishSteps then records the
    // stretch's steps as taken once all bodies have them.
    void MultistepBodiesAhead(const PerturberSnapshot& perturbers, Matrix& y, int begin, int end, long long ahead);
    void FinishSteps(long long steps);

private:
    // Enters a new derivative into every component's differences, up to
    // the given order.
    void UpdateDifferences(const Matrix& f, int order);
    // One multistep step over all components with the derivatives form.
    [[nodiscard]] bool MultistepStep(double to, Matrix& y);
    // One multistep step of the bodies begin .. end - 1 with the perturbers
    // of its two evaluations.
    void MultistepBodies(const PerturberSnapshot& predicted, const PerturberSnapshot& corrected, Matrix& y,
                         int begin, int end, bool sumsReady);

    OrbitDerivatives derivatives_;
    OrbitForceSource* source_ = nullptr;
    BodySumWorkers* workers_ = nullptr;
    RungeKuttaBuffers rungeKutta_;
    // The bodies in chunks of OrbitBodiesPerChunk, each chunk's table in
    // one piece: (k + 2) rows of ChunkComponents, row j the j-th backward
    // differences of the chunk's components, so that a chunk's rows stay
    // together in the cache through a step.
    static constexpr std::size_t ChunkComponents = OrbitBodiesPerChunk * 6;
    double* ChunkTable(std::size_t chunk);
    // work(table, first, size) for every chunk: its table, its first
    // component and its number of components.
    template <typename Work>
    void ForEachChunk(Work work)
    {
        for (std::size_t first = 0; first < components_; first += ChunkComponents)
            work(ChunkTable(first / ChunkComponents), first, std::min(ChunkComponents, components_ - first));
    }
    std::vector<double> differences_;
    // One entry per component: the prediction sums, which the shift of a
    // multistep step leaves ready for the next (sumsReady_).
    std::vector<double> scratch_;
    bool sumsReady_ = false;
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
