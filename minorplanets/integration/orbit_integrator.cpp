#include "minorplanets/integration/orbit_integrator.h"

#include "minorplanets/integration/adams_coefficients.h"
#include "minorplanets/integration/attraction_sums.h"
#include "minorplanets/integration/body_sum_workers.h"
#include "minorplanets/integration/difference_kernels.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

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
    RungeKuttaBuffers buffers;
    return RungeKuttaStep(y, derivatives, t, h, buffers);
}

bool RungeKuttaStep(Matrix& y, const OrbitDerivatives& derivatives, double t, double h,
                    RungeKuttaBuffers& buffers)
{
    const std::size_t size = y.data.size();
    std::vector<Matrix>& k = buffers.stages;
    k.resize(RungeKuttaStages);
    Matrix& stage = buffers.state;
    stage = y;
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

namespace {

constexpr int BodiesPerChunk = OrbitBodiesPerChunk;

// The attraction of `count` perturbers on bodies begin .. end - 1 (at most
// BodiesPerChunk) of the states y (rows of six), into the rows of f. Each
// body's sum runs over the perturbers in their order, as one body at a time
// would, but several bodies at once: the bodies' positions are taken into
// columns first.
KELVANE_VECTOR_CLONES
void AddAttractions(const double* y, double* f, int begin, int end, const double (*positions)[3], const double* gm,
                    int count)
{
    const std::size_t n = static_cast<std::size_t>(end - begin);
    alignas(64) double columns[6][BodiesPerChunk];
    double* x = columns[0];
    double* yy = columns[1];
    double* z = columns[2];
    double* ax = columns[3];
    double* ay = columns[4];
    double* az = columns[5];
    for (std::size_t b = 0; b < n; ++b) {
        const double* r = y + (static_cast<std::size_t>(begin) + b) * 6;
        x[b] = r[0];
        yy[b] = r[1];
        z[b] = r[2];
        ax[b] = 0.0;
        ay[b] = 0.0;
        az[b] = 0.0;
    }
    SumAttractions(x, yy, z, ax, ay, az, n, positions, gm, count);
    for (std::size_t b = 0; b < n; ++b) {
        const double* r = y + (static_cast<std::size_t>(begin) + b) * 6;
        double* out = f + (static_cast<std::size_t>(begin) + b) * 6;
        out[0] = r[3];
        out[1] = r[4];
        out[2] = r[5];
        out[3] = ax[b];
        out[4] = ay[b];
        out[5] = az[b];
    }
}

using difference_kernels::CorrectKernel;
using difference_kernels::PredictKernel;
using difference_kernels::RunWidest;
using difference_kernels::ShiftKernel;

void PredictStates(const double* table, std::size_t stride, std::size_t size, int k, const double* y, double h,
                   double* sum, double* predicted)
{
    RunWidest<PredictKernel>(table, stride, size, k, y, h, sum, predicted);
}

void CorrectStates(const double* table, std::size_t stride, std::size_t size, int k, const double* derivative,
                   const double* predicted, double hGammaK, double* y)
{
    RunWidest<CorrectKernel>(table, stride, size, k, derivative, predicted, hGammaK, y);
}

void ShiftDifferences(double* table, std::size_t stride, std::size_t size, int order, const double* f, int k,
                      double* sum)
{
    RunWidest<ShiftKernel>(table, stride, size, order, f, k, sum);
}

// predicted = y + h sum, from the sums the last shift gave.
KELVANE_VECTOR_CLONES
void PredictFromSums(std::size_t size, const double* __restrict y, double h, const double* __restrict sum,
                     double* __restrict predicted)
{
    for (std::size_t i = 0; i < size; ++i) predicted[i] = y[i] + h * sum[i];
}

} // namespace

bool FetchPerturbers(OrbitForceSource& source, double t, PerturberSnapshot& out)
{
    const int count = source.PerturberCount();
    if (count < 1 || count > MaxOrbitPerturbers || source.PerturberPositions(t, out.positions))
        return true;
    out.count = count;
    for (int j = 0; j < count; ++j)
        out.gm[j] = source.PerturberGM(j);
    return false;
}

void BodyDerivatives(const PerturberSnapshot& perturbers, const double* y, double* f, int begin, int end)
{
    for (int first = begin; first < end; first += BodiesPerChunk)
        AddAttractions(y, f, first, std::min(end, first + BodiesPerChunk), perturbers.positions,
                       perturbers.gm, perturbers.count);
}

bool OrbitForces(OrbitForceSource& source, double t, const Matrix& y, Matrix& f, BodySumWorkers* workers)
{
    PerturberSnapshot perturbers;
    if (FetchPerturbers(source, t, perturbers))
        return true;
    if (f.rows != y.rows || f.columns != 6)
        MatrixReshape(f, y.rows, 6);
    const auto bodies = [&](int begin, int end) {
        BodyDerivatives(perturbers, y.data.data(), f.data.data(), begin, end);
    };
    RunSlices(workers, y.rows, bodies);
    return false;
}

OrbitIntegrator::OrbitIntegrator(OrbitDerivatives derivatives) : derivatives_(std::move(derivatives)) {}

OrbitIntegrator::OrbitIntegrator(OrbitForceSource& source, BodySumWorkers* workers)
    : derivatives_([&source, workers](double t, const Matrix& y, Matrix& f) {
          return OrbitForces(source, t, y, f, workers);
      }),
      source_(&source), workers_(workers)
{
}

double* OrbitIntegrator::ChunkTable(std::size_t chunk)
{
    return differences_.data() + chunk * static_cast<std::size_t>(entries_) * ChunkComponents;
}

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
    components_ = y.data.size();
    const std::size_t chunks = (components_ + ChunkComponents - 1) / ChunkComponents;
    differences_.assign(chunks * static_cast<std::size_t>(entries_) * ChunkComponents, 0.0);
    scratch_.assign(components_, 0.0);
    sumsReady_ = false;
    if (derivatives_(t0, y, derivative_))
        return true;
    ForEachChunk([&](double* table, std::size_t first, std::size_t size) {
        std::copy_n(derivative_.data.begin() + static_cast<std::ptrdiff_t>(first), size, table);
    });
    return false;
}

void OrbitIntegrator::UpdateDifferences(const Matrix& f, int order)
{
    ForEachChunk([&](double* table, std::size_t first, std::size_t size) {
        ShiftDifferences(table, ChunkComponents, size, order, f.data.data() + first, 0, nullptr);
    });
    sumsReady_ = false;
}

bool OrbitIntegrator::MultistepStep(double to, Matrix& y)
{
    // Each component's sums run over the differences in the same order as
    // one component at a time would.
    ForEachChunk([&](double* table, std::size_t first, std::size_t size) {
        PredictStates(table, ChunkComponents, size, k_, y.data.data() + first, h_, scratch_.data() + first,
                      predicted_.data.data() + first);
    });
    if (derivatives_(to, predicted_, derivative_))
        return true;
    ForEachChunk([&](double* table, std::size_t first, std::size_t size) {
        CorrectStates(table, ChunkComponents, size, k_, derivative_.data.data() + first,
                      predicted_.data.data() + first, hGammaK_, y.data.data() + first);
    });
    if (derivatives_(to, y, derivative_))
        return true;
    UpdateDifferences(derivative_, k_ + 1);
    return false;
}

void OrbitIntegrator::MultistepBodies(const PerturberSnapshot& predicted, const PerturberSnapshot& corrected,
                                      Matrix& y, int begin, int end, bool sumsReady)
{
    // The same operations on each component as MultistepStep, a few bodies
    // through the whole step at a time, each group within one chunk of the
    // table.
    for (int first = begin; first < end;) {
        const int last = std::min(end, (first / BodiesPerChunk + 1) * BodiesPerChunk);
        const std::size_t offset = static_cast<std::size_t>(first) * 6;
        const std::size_t size = static_cast<std::size_t>(last - first) * 6;
        double* table = ChunkTable(offset / ChunkComponents) + offset % ChunkComponents;
        double* sums = scratch_.data() + offset;
        double* states = y.data.data() + offset;
        double* predictedStates = predicted_.data.data() + offset;
        double* derivative = derivative_.data.data() + offset;
        if (sumsReady)
            PredictFromSums(size, states, h_, sums, predictedStates);
        else
            PredictStates(table, ChunkComponents, size, k_, states, h_, sums, predictedStates);
        AddAttractions(predicted_.data.data(), derivative_.data.data(), first, last, predicted.positions,
                       predicted.gm, predicted.count);
        CorrectStates(table, ChunkComponents, size, k_, derivative, predictedStates, hGammaK_, states);
        AddAttractions(y.data.data(), derivative_.data.data(), first, last, corrected.positions, corrected.gm,
                       corrected.count);
        ShiftDifferences(table, ChunkComponents, size, k_ + 1, derivative, k_, sums);
        first = last;
    }
}

void OrbitIntegrator::MultistepBodiesAhead(const PerturberSnapshot& perturbers, Matrix& y, int begin, int end,
                                           long long ahead)
{
    MultistepBodies(perturbers, perturbers, y, begin, end, ahead > 1 || sumsReady_);
}

void OrbitIntegrator::FinishSteps(long long steps)
{
    if (steps <= 0)
        return;
    steps_ += steps;
    sumsReady_ = true;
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
        if (RungeKuttaStep(y, derivatives_, from, half, rungeKutta_) || derivatives_(middle, y, derivative_)
            || RungeKuttaStep(y, derivatives_, middle, half, rungeKutta_) || derivatives_(to, y, derivative_))
            return true;
        UpdateDifferences(derivative_, static_cast<int>(steps_ + 1));
    } else if (source_) {
        // Both evaluations of the step are at its end: the perturbers are
        // fetched for each before any body moves.
        PerturberSnapshot predicted, corrected;
        if (FetchPerturbers(*source_, to, predicted) || FetchPerturbers(*source_, to, corrected))
            return true;
        const auto bodies = [&](int begin, int end) {
            MultistepBodies(predicted, corrected, y, begin, end, sumsReady_);
        };
        RunSlices(workers_, y.rows, bodies);
        sumsReady_ = true;
    } else if (MultistepStep(to, y)) {
        return true;
    }
    ++steps_;
    t = to;
    return false;
}
