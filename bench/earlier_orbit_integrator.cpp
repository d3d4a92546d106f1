#include "bench/earlier_orbit_integrator.h"

#include "ephemlib/vector_level.h"

#include "minorplanets/integration/attraction_sums.h"
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/integration/orbit_integrator.h"
#include "minorplanets/positions/minor_planet_positions.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace earlier_shape {

namespace {

// All bodies at once, their positions taken into columns of a buffer made
// for the call.
KELVANE_VECTOR_CLONES
void AddAttractions(const double* y, double* f, int bodies, const double (*positions)[3], const double* gm,
                    int count)
{
    const std::size_t n = static_cast<std::size_t>(bodies);
    std::vector<double> columns(6 * n, 0.0);
    double* x = columns.data();
    double* yy = x + n;
    double* z = yy + n;
    double* ax = z + n;
    double* ay = ax + n;
    double* az = ay + n;
    for (std::size_t b = 0; b < n; ++b) {
        x[b] = y[b * 6];
        yy[b] = y[b * 6 + 1];
        z[b] = y[b * 6 + 2];
    }
    SumAttractions(x, yy, z, ax, ay, az, n, positions, gm, count);
    for (std::size_t b = 0; b < n; ++b) {
        const double* r = y + b * 6;
        double* out = f + b * 6;
        out[0] = r[3];
        out[1] = r[4];
        out[2] = r[5];
        out[3] = ax[b];
        out[4] = ay[b];
        out[5] = az[b];
    }
}

// Row j of `table` holds the j-th backward differences of all `size`
// components.
KELVANE_VECTOR_CLONES
void PredictStates(const double* __restrict table, std::size_t size, int k, const double* __restrict y,
                   double h, double* __restrict sum, double* __restrict predicted)
{
    for (std::size_t i = 0; i < size; ++i)
        sum[i] = 0.0;
    for (int j = 0; j < k; ++j) {
        const double gamma = AdamsCoefficient(j);
        const double* __restrict row = table + static_cast<std::size_t>(j) * size;
        for (std::size_t i = 0; i < size; ++i)
            sum[i] += gamma * row[i];
    }
    for (std::size_t i = 0; i < size; ++i)
        predicted[i] = y[i] + h * sum[i];
}

KELVANE_VECTOR_CLONES
void CorrectStates(const double* __restrict table, std::size_t size, int k,
                   const double* __restrict derivative, const double* __restrict predicted, double hGammaK,
                   double* __restrict kth, double* __restrict y)
{
    for (std::size_t i = 0; i < size; ++i)
        kth[i] = derivative[i];
    for (int j = 0; j < k; ++j) {
        const double* __restrict row = table + static_cast<std::size_t>(j) * size;
        for (std::size_t i = 0; i < size; ++i)
            kth[i] -= row[i];
    }
    for (std::size_t i = 0; i < size; ++i)
        y[i] = predicted[i] + hGammaK * kth[i];
}

KELVANE_VECTOR_CLONES
void ShiftDifferences(double* table, std::size_t size, int order, const double* __restrict f,
                      double* __restrict previousOld)
{
    double* __restrict first = table;
    for (std::size_t i = 0; i < size; ++i) {
        previousOld[i] = first[i];
        first[i] = f[i];
    }
    for (int j = 1; j <= order; ++j) {
        double* __restrict row = table + static_cast<std::size_t>(j) * size;
        const double* __restrict below = table + static_cast<std::size_t>(j - 1) * size;
        for (std::size_t i = 0; i < size; ++i) {
            const double old = row[i];
            row[i] = below[i] - previousOld[i];
            previousOld[i] = old;
        }
    }
}

bool AllBodyForces(OrbitForceSource& source, double t, const Matrix& y, Matrix& f)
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
    AddAttractions(y.data.data(), f.data.data(), y.rows, positions, gm, count);
    return false;
}

class Integrator {
public:
    explicit Integrator(OrbitDerivatives derivatives) : derivatives_(std::move(derivatives)) { }

    bool Start(const Matrix& y, double h, double t0)
    {
        t0_ = t0;
        h_ = h;
        hGammaK_ = h * AdamsCoefficient(k_);
        derivative_ = y;
        predicted_ = y;
        components_ = y.data.size();
        differences_.assign(components_ * static_cast<std::size_t>(k_ + 2), 0.0);
        scratch_.assign(components_, 0.0);
        if (derivatives_(t0, y, derivative_))
            return true;
        std::copy(derivative_.data.begin(), derivative_.data.end(), differences_.begin());
        return false;
    }

    bool Step(double& t, Matrix& y)
    {
        const double from = t0_ + static_cast<double>(steps_) * h_;
        const double to = t0_ + static_cast<double>(steps_ + 1) * h_;
        if (steps_ < k_ + 1) {
            const double half = 0.5 * h_;
            const double middle = from + half;
            if (RungeKuttaStep(y, derivatives_, from, half) || derivatives_(middle, y, derivative_)
                || RungeKuttaStep(y, derivatives_, middle, half) || derivatives_(to, y, derivative_))
                return true;
            ShiftDifferences(differences_.data(), components_, static_cast<int>(steps_ + 1),
                             derivative_.data.data(), scratch_.data());
        } else {
            PredictStates(differences_.data(), components_, k_, y.data.data(), h_, scratch_.data(),
                          predicted_.data.data());
            if (derivatives_(to, predicted_, derivative_))
                return true;
            CorrectStates(differences_.data(), components_, k_, derivative_.data.data(),
                          predicted_.data.data(), hGammaK_, scratch_.data(), y.data.data());
            if (derivatives_(to, y, derivative_))
                return true;
            ShiftDifferences(differences_.data(), components_, k_ + 1, derivative_.data.data(),
                             scratch_.data());
        }
        ++steps_;
        t = to;
        return false;
    }

private:
    OrbitDerivatives derivatives_;
    std::vector<double> differences_;
    std::vector<double> scratch_;
    std::size_t components_ = 0;
    Matrix predicted_ = MatrixInit();
    Matrix derivative_ = MatrixInit();
    double t0_ = 0.0;
    double h_ = 0.0;
    double hGammaK_ = 0.0;
    int k_ = OrbitIntegratorOrder;
    long long steps_ = 0;
};

constexpr int RowsPerBlock = 5;

} // namespace

double AnalyticOrbitPerturbers::PerturberGM(int index) const
{
    return AnalyticPerturbers[static_cast<std::size_t>(index)].gm;
}

bool AnalyticOrbitPerturbers::SetUpBlock(bool forward, double t)
{
    static constexpr char frame[4] = {'0', '0', '0', '0'};
    const double from = forward ? t : t - OrbitBlockDays;
    const double to = forward ? t + OrbitBlockDays : t;
    for (std::size_t j = 0; j < runs_.size(); ++j) {
        const AnalyticPerturber& body = AnalyticPerturbers[j];
        BuildPieceRun(body.body, BarycentreId, frame, body.pieces, body.coefficients, from, to, runs_[j]);
    }
    for (const auto& run : runs_)
        for (const auto& piece : run.pieces)
            if (piece.n == 0)
                return true;
    return false;
}

bool AnalyticOrbitPerturbers::PerturberPositions(double t, double positions[][3])
{
    for (std::size_t j = 0; j < runs_.size(); ++j)
        if (PieceRunPosition(runs_[j], t, positions[j]))
            return true;
    return false;
}

bool AnalyticOrbitPerturbers::SunBarycentricState(double t, double state[6])
{
    TwoPartJD d = OrbitTwoPartJD(t);
    return Planet(d, BarycentreId, state);
}

bool IntegrateForward(MinorPlanetSet& set, int blocks, double stepDays, OrbitForceSource& forces)
{
    const int perRow = StepsPerRow(stepDays);
    const double t0 = set.integrated ? set.end : set.epoch;
    const int n = static_cast<int>(set.records.size());
    std::vector<std::vector<double>> added(set.records.size());
    int count = 0;
    const auto finish = [&](bool ok) {
        for (std::size_t j = 0; j < set.records.size(); ++j) {
            Matrix& states = set.records[j].states;
            states.data.insert(states.data.end(), added[j].begin(), added[j].end());
            states.rows += count;
        }
        if (!set.integrated)
            set.start = set.epoch;
        set.end = t0 + MinorPlanetRowStepDays * count;
        set.integrated = 1;
        return ok;
    };

    double sun[6];
    if (perRow == 0 || forces.SunBarycentricState(t0, sun))
        return finish(false);
    Matrix y;
    MatrixReshape(y, n, 6);
    for (int j = 0; j < n; ++j) {
        const TabulatedState row = NearestTabulatedState(set, j, t0);
        for (int c = 0; c < 6; ++c)
            y.data[static_cast<std::size_t>(j) * 6 + c] = row.state[static_cast<std::size_t>(c)] + sun[c];
    }
    if (forces.SetUpBlock(true, t0))
        return finish(false);
    Integrator integrator(
        [&](double t, const Matrix& states, Matrix& f) { return AllBodyForces(forces, t, states, f); });
    const double h = MinorPlanetRowStepDays / perRow;
    if (integrator.Start(y, h, t0))
        return finish(false);
    for (auto& rows : added)
        rows.reserve(static_cast<std::size_t>(blocks) * RowsPerBlock * 6);

    double t = t0;
    const int perBlock = perRow * RowsPerBlock;
    for (int block = 0; block < blocks; ++block) {
        for (int step = 1; step <= perBlock; ++step) {
            if (integrator.Step(t, y))
                return finish(false);
            if (step % perRow != 0)
                continue;
            if (forces.SunBarycentricState(t, sun))
                return finish(false);
            for (int j = 0; j < n; ++j) {
                const double* row = &y.data[static_cast<std::size_t>(j) * 6];
                for (int c = 0; c < 6; ++c)
                    added[static_cast<std::size_t>(j)].push_back(row[c] - sun[c]);
            }
            ++count;
        }
        if (block + 1 < blocks && forces.SetUpBlock(true, t))
            return finish(false);
    }
    return finish(true);
}

} // namespace earlier_shape
