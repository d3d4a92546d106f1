/*
 * Integrates a six-component state whose derivative is (velocity, acceleration), with error
 * control. Propagate fits each step to the remaining span and passes it to TryStep. TryStep runs
 * modified midpoint sweeps with more and more substeps and extrapolates them until successive
 * orders agree. A failed step is halved. step_ carries over between Propagate calls and adapts to
 * how many stages convergence took.
 */
#include "bulirsch_stoer.h"

#include <algorithm>
#include <cmath>

namespace minor_body_orbits {

namespace {
constexpr int kStages = 8; // substep counts 2, 4, ..., 16
}

BulirschStoer::BulirschStoer(AccelerationFunction acceleration, double tolerance,
                             double maximumStep)
    : acceleration_(std::move(acceleration)), tolerance_(tolerance), maximumStep_(maximumStep),
      step_(maximumStep)
{
}

void BulirschStoer::Derivative(double t, const double y[6], double dy[6])
{
    // Each TryStep costs one shared start derivative plus n calls for a stage with n substeps.
    ++evaluations_;
    dy[0] = y[3];
    dy[1] = y[4];
    dy[2] = y[5];
    acceleration_(t, y, dy + 3);
}

bool BulirschStoer::TryStep(double t, const double y[6], double h, double out[6], int& stages)
{
    double table[kStages][kStages][6];
    double start[6];
    Derivative(t, y, start);
    double scale = 0.0;
    // Errors are relative to the largest position component and, separately, the largest velocity
    // component.
    for (int i = 0; i < 3; ++i) scale = std::max(scale, std::fabs(y[i]));
    double speedScale = 0.0;
    for (int i = 3; i < 6; ++i) speedScale = std::max(speedScale, std::fabs(y[i]));

    for (int k = 0; k < kStages; ++k) {
        const int n = 2 * (k + 1);
        const double sub = h / n;
        // Modified midpoint rule with n substeps.
        double z0[6], z1[6], dz[6];
        for (int i = 0; i < 6; ++i) {
            z0[i] = y[i];
            z1[i] = y[i] + sub * start[i];
        }
        for (int m = 1; m < n; ++m) {
            Derivative(t + m * sub, z1, dz);
            for (int i = 0; i < 6; ++i) {
                const double z2 = z0[i] + 2.0 * sub * dz[i];
                z0[i] = z1[i];
                z1[i] = z2;
            }
        }
        Derivative(t + h, z1, dz);
        for (int i = 0; i < 6; ++i) table[k][0][i] = 0.5 * (z0[i] + z1[i] + sub * dz[i]);

        // Neville extrapolation in the square of the substep.
        for (int j = 1; j <= k; ++j) {
            // ratio is n_k / n_(k-j); for k=1, j=1 it is 4/2 = 2, so factor 3 and T[1][1] =
            // T[1][0] + (T[1][0] - T[0][0]) / 3.
            const double ratio = static_cast<double>(n) / (2 * (k - j + 1));
            const double factor = ratio * ratio - 1.0;
            for (int i = 0; i < 6; ++i)
                table[k][j][i] = table[k][j - 1][i] + (table[k][j - 1][i] - table[k - 1][j - 1][i]) / factor;
        }
        // Convergence is first judged at 6 substeps, by the change between the last two
        // extrapolation orders.
        if (k >= 2) {
            double error = 0.0;
            for (int i = 0; i < 6; ++i) {
                const double s = i < 3 ? scale : speedScale;
                error = std::max(error, std::fabs(table[k][k][i] - table[k][k - 1][i]) / s);
            }
            if (error <= tolerance_) {
                for (int i = 0; i < 6; ++i) out[i] = table[k][k][i];
                stages = k + 1;
                return true;
            }
        }
    }
    // Reaching 16 substeps without convergence makes Propagate halve h and retry.
    return false;
}

void BulirschStoer::Propagate(double& t, double y[6], double to)
{
    while (t != to) {
        const double remaining = to - t;
        double h = std::min(std::fabs(remaining), step_);
        if (remaining < 0) h = -h;
        const bool shortened = std::fabs(h) < step_;
        double out[6];
        int stages = 0;
        while (!TryStep(t, y, h, out, stages)) {
            h *= 0.5;
            step_ = std::fabs(h);
        }
        // Converging early lets the step grow, late makes it shrink; a step
        // cut short to land on `to` says nothing about the right size.
        if (stages <= 4) {
            // A step shortened to land on `to` never grows step_, but the branch below can still
            // shrink it.
            if (!shortened) step_ = std::min(maximumStep_, std::fabs(h) * 1.5);
        } else if (stages >= kStages - 1) {
            step_ = std::fabs(h) * 0.7;
        }
        for (int i = 0; i < 6; ++i) y[i] = out[i];
        // Snapping within 1e-12 days sets t exactly to `to`, which the exact t != to test needs to
        // end.
        t = (std::fabs(to - (t + h)) < 1e-12) ? to : t + h;
    }
}

} // namespace minor_body_orbits
