#include "minorplanets/orbit_integrator.h"

#include "minorplanets/body_sum_workers.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr int AdamsCoefficientCount = 19;

constexpr std::array<double, AdamsCoefficientCount> MakeAdamsCoefficients()
{
    // gamma_0 = 1, gamma_j = 1 - sum_{i<j} gamma_i / (j - i + 1).
    std::array<double, AdamsCoefficientCount> gamma{};
    for (int j = 0; j < AdamsCoefficientCount; ++j) {
        double sum = 0.0;
        for (int i = 0; i < j; ++i)
            sum += gamma[i] / (j - i + 1);
        gamma[j] = 1.0 - sum;
    }
    return gamma;
}

constexpr std::array<double, AdamsCoefficientCount> AdamsCoefficients = MakeAdamsCoefficients();

constexpr int RungeKuttaStages = 13;

// Nodes, couplings (row s: stages 1 .. s-1) and weights of the 13-stage
// eighth-order method.
constexpr double RkNode[RungeKuttaStages] = {0.0,     1.0 / 4,  1.0 / 12, 1.0 / 8, 2.0 / 5, 1.0 / 2, 6.0 / 7,
                                             1.0 / 7, 2.0 / 3,  2.0 / 7,  1.0,     1.0 / 3, 1.0};

constexpr double RkCoupling[RungeKuttaStages][RungeKuttaStages - 1] = {
    {},
    {1.0 / 4},
    {5.0 / 72, 1.0 / 72},
    {1.0 / 32, 0, 3.0 / 32},
    {106.0 / 125, 0, -408.0 / 125, 352.0 / 125},
    {1.0 / 48, 0, 0, 8.0 / 33, 125.0 / 528},
    {-1263.0 / 2401, 0, 0, 39936.0 / 26411, -64125.0 / 26411, 5520.0 / 2401},
    {37.0 / 392, 0, 0, 0, 1625.0 / 9408, -2.0 / 15, 61.0 / 6720},
    {17176.0 / 25515, 0, 0, -47104.0 / 25515, 1325.0 / 504, -41792.0 / 25515, 20237.0 / 145800, 4312.0 / 6075},
    {-23834.0 / 180075, 0, 0, -77824.0 / 1980825, -636635.0 / 633864, 254048.0 / 300125, -183.0 / 7000, 8.0 / 11,
     -324.0 / 3773},
    {12733.0 / 7600, 0, 0, -20032.0 / 5225, 456485.0 / 80256, -42599.0 / 7125, 339227.0 / 912000, -1029.0 / 4180,
     1701.0 / 1408, 5145.0 / 2432},
    {-27061.0 / 204120, 0, 0, 40448.0 / 280665, -1353775.0 / 1197504, 17662.0 / 25515, -71687.0 / 1166400,
     98.0 / 225, 1.0 / 16, 3773.0 / 11664, 0},
    {11203.0 / 8680, 0, 0, -38144.0 / 11935, 2354425.0 / 458304, -84046.0 / 16275, 673309.0 / 1636800,
     4704.0 / 8525, 9477.0 / 10912, -1029.0 / 992, 0, 729.0 / 341},
};

constexpr double RkWeight[RungeKuttaStages] = {31.0 / 720,      0, 0, 0, 0, 16.0 / 75, 16807.0 / 79200,
                                               16807.0 / 79200, 243.0 / 1760, 0, 0, 243.0 / 1760, 31.0 / 720};

}  // namespace

double AdamsCoefficient(int j)
{
    return AdamsCoefficients.at(static_cast<std::size_t>(j));
}

bool RungeKuttaStep(Matrix& y, const OrbitDerivatives& derivatives, double t, double h)
{
    const std::size_t size = y.data.size();
    std::array<Matrix, RungeKuttaStages> k;
    Matrix stage = y;
    for (int s = 0; s < RungeKuttaStages; ++s) {
        if (s > 0) {
            for (std::size_t i = 0; i < size; ++i) {
                double sum = 0.0;
                for (int l = 0; l < s; ++l)
                    if (RkCoupling[s][l] != 0.0)
                        sum += RkCoupling[s][l] * k[l].data[i];
                stage.data[i] = y.data[i] + h * sum;
            }
        }
        k[s] = y;  // shape of the derivatives
        if (derivatives(t + RkNode[s] * h, stage, k[s]))
            return true;
    }
    for (std::size_t i = 0; i < size; ++i) {
        double sum = 0.0;
        for (int s = 0; s < RungeKuttaStages; ++s)
            if (RkWeight[s] != 0.0)
                sum += RkWeight[s] * k[s].data[i];
        y.data[i] += h * sum;
    }
    return false;
}

bool OrbitForces(OrbitForceSource& source, double t, const Matrix& y, Matrix& f, BodySumWorkers* workers)
{
    double positions[MaxOrbitPerturbers][3];
    const int count = source.PerturberCount();
    if (count < 1 || count > MaxOrbitPerturbers || source.PerturberPositions(t, positions))
        return true;
    double gm[MaxOrbitPerturbers];
    for (int j = 0; j < count; ++j)
        gm[j] = source.PerturberGM(j);
    if (f.rows != y.rows || f.columns != 6)
        MatrixReshape(f, y.rows, 6);
    const auto bodies = [&](int begin, int end) {
        for (int b = begin; b < end; ++b) {
            const double* r = &y.data[static_cast<std::size_t>(b) * 6];
            double* out = &f.data[static_cast<std::size_t>(b) * 6];
            double a[3] = {0.0, 0.0, 0.0};
            for (int j = 0; j < count; ++j) {
                const double dx = positions[j][0] - r[0];
                const double dy = positions[j][1] - r[1];
                const double dz = positions[j][2] - r[2];
                const double d2 = dx * dx + dy * dy + dz * dz;
                const double scale = gm[j] / (d2 * std::sqrt(d2));
                a[0] += scale * dx;
                a[1] += scale * dy;
                a[2] += scale * dz;
            }
            out[0] = r[3];
            out[1] = r[4];
            out[2] = r[5];
            out[3] = a[0];
            out[4] = a[1];
            out[5] = a[2];
        }
    };
    if (workers)
        workers->Run(y.rows, bodies);
    else
        bodies(0, y.rows);
    return false;
}

OrbitIntegrator::OrbitIntegrator(OrbitDerivatives derivatives) : derivatives_(std::move(derivatives)) {}

bool OrbitIntegrator::IntegratorStart(const Matrix& y, double h, double t0, int k)
{
    if (k < 1 || k + 1 >= AdamsCoefficientCount)
        return true;
    t0_ = t0;
    h_ = h;
    k_ = k;
    entries_ = k + 2;
    hGammaK_ = h * AdamsCoefficients[static_cast<std::size_t>(k)];
    steps_ = 0;
    derivative_ = y;
    predicted_ = y;
    differences_.assign(y.data.size() * static_cast<std::size_t>(entries_), 0.0);
    if (derivatives_(t0, y, derivative_))
        return true;
    for (std::size_t i = 0; i < y.data.size(); ++i)
        differences_[i * static_cast<std::size_t>(entries_)] = derivative_.data[i];
    return false;
}

void OrbitIntegrator::UpdateDifferences(const Matrix& f, int order)
{
    const std::size_t m = static_cast<std::size_t>(entries_);
    for (std::size_t i = 0; i < f.data.size(); ++i) {
        double* d = &differences_[i * m];
        double previousOld = d[0];
        d[0] = f.data[i];
        for (int j = 1; j <= order; ++j) {
            const double old = d[j];
            d[j] = d[j - 1] - previousOld;
            previousOld = old;
        }
    }
}

bool OrbitIntegrator::IntegratorStep(double& t, Matrix& y)
{
    const double from = t0_ + static_cast<double>(steps_) * h_;
    const double to = t0_ + static_cast<double>(steps_ + 1) * h_;
    if (steps_ < k_ + 1) {
        // Start-up: two Runge-Kutta half steps, the derivative at their end
        // enters the tables one order higher than before.
        const double half = 0.5 * h_;
        const double middle = from + half;
        if (RungeKuttaStep(y, derivatives_, from, half) || derivatives_(middle, y, derivative_) ||
            RungeKuttaStep(y, derivatives_, middle, half) || derivatives_(to, y, derivative_))
            return true;
        UpdateDifferences(derivative_, static_cast<int>(steps_ + 1));
    } else {
        const std::size_t m = static_cast<std::size_t>(entries_);
        for (std::size_t i = 0; i < y.data.size(); ++i) {
            const double* d = &differences_[i * m];
            double sum = 0.0;
            for (int j = 0; j < k_; ++j)
                sum += AdamsCoefficients[static_cast<std::size_t>(j)] * d[j];
            predicted_.data[i] = y.data[i] + h_ * sum;
        }
        if (derivatives_(to, predicted_, derivative_))
            return true;
        for (std::size_t i = 0; i < y.data.size(); ++i) {
            // The k-th difference of the predicted derivative.
            const double* d = &differences_[i * m];
            double scratch = derivative_.data[i];
            for (int j = 0; j < k_; ++j)
                scratch -= d[j];
            y.data[i] = predicted_.data[i] + hGammaK_ * scratch;
        }
        if (derivatives_(to, y, derivative_))
            return true;
        UpdateDifferences(derivative_, k_ + 1);
    }
    ++steps_;
    t = to;
    return false;
}
