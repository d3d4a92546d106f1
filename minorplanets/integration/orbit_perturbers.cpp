#include "minorplanets/integration/orbit_perturbers.h"

#include "core/engine/body_state.h"
#include "core/chebyshev/chebyshev_math.h"
#include "core/time/julian_day.h"
#include "minorplanets/integration/body_sum_workers.h"
#include "ephemlib/ephemlib.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

TwoPartJD OrbitTwoPartJD(double jd)
{
    const double whole = std::floor(jd);
    return {whole, jd - whole};
}

bool PieceRunPosition(const ChebyshevPieceRun& run, double t, double out[3])
{
    for (std::size_t j = 0; j < run.pieces.size(); ++j)
        if (!(run.boundaries[j + 1] < t))
            return !ChebyshevEvaluate(run.pieces[j], 0, out, false, t);
    return true;
}

bool OrbitPerturberBodyState(const Instant& t, int body, int centre, const char code[4], double out[8])
{
    const bool plainFrame = code[0] == '0' && code[1] == '0' && code[2] == '0' && code[3] == '0';
    if (centre == SunId && plainFrame && t.scale == TimeScaleTT && HasPositionOnlyForm(body))
        return BodyPosition(body, out, t);
    return PositionEngineBodyState(t, body, centre, code, out);
}

AnalyticOrbitPerturbers::AnalyticOrbitPerturbers(BodyStateSource source) : source_(std::move(source)) {}

double AnalyticOrbitPerturbers::PerturberGM(int index) const
{
    return AnalyticPerturbers[static_cast<std::size_t>(index)].gm;
}

bool AnalyticOrbitPerturbers::BarycentricFromOffset(const Instant& t, int body, const char code[4],
                                                    double out[8]) const
{
    double offset[3];
    if (!ChebyshevEvaluate(sunOffset_, 0, offset, false, InstantToJD(t)))
        return true;
    if (body == SunId) {
        for (int i = 0; i < 8; ++i)
            out[i] = i < 3 ? offset[i] : 0.0;
        return false;
    }
    if (source_(t, body, SunId, code, out))
        return true;
    for (int i = 0; i < 3; ++i)
        out[i] += offset[i];
    return false;
}

namespace {

constexpr char PerturberFrame[4] = {'0', '0', '0', '0'};

double BlockFrom(bool forward, double t) { return forward ? t : t - OrbitBlockDays; }
double BlockTo(bool forward, double t) { return forward ? t + OrbitBlockDays : t; }

// The pieces of the nine runs, the dearest first (the nodes times the cost
// of the body's theory at a node, about): shared round-robin among threads,
// the fits then take about as long on each.
struct RunPiece {
    int run;
    int piece;
};

std::vector<RunPiece> PiecesDearestFirst()
{
    // Relative cost of one position of each body (its theory's terms).
    static constexpr double NodeCost[AnalyticPerturberCount] = {0.0, 7.2, 1.8, 6.5, 6.5, 3.7, 6.4, 5.3, 2.1};
    std::vector<RunPiece> pieces;
    for (int j = 0; j < AnalyticPerturberCount; ++j)
        for (int p = 0; p < AnalyticPerturbers[static_cast<std::size_t>(j)].pieces; ++p)
            pieces.push_back({j, p});
    const auto cost = [](const RunPiece& piece) {
        return NodeCost[piece.run] * AnalyticPerturbers[static_cast<std::size_t>(piece.run)].coefficients;
    };
    std::sort(pieces.begin(), pieces.end(), [&](const RunPiece& a, const RunPiece& b) {
        if (cost(a) != cost(b))
            return cost(a) > cost(b);
        return a.run != b.run ? a.run < b.run : a.piece < b.piece;
    });
    return pieces;
}

}  // namespace

void AnalyticOrbitPerturbers::FitSunOffset(bool forward, double t)
{
    // The library's Sun about the barycentre costs far more than a planet's
    // heliocentric position: it is fitted once for the block and every run
    // takes it from there instead of at each of its own nodes.
    const double from = BlockFrom(forward, t) - 0.5;
    const double to = BlockTo(forward, t) + 0.5;
    // The library is asked for the nodes' states first, side by side with
    // workers; the fit then takes them as it asks for them, the same
    // figures.
    struct NodeState {
        Instant at;
        bool failed = false;
        double state[8] = {};
    };
    std::array<NodeState, SunOffsetCoefficients> nodes;
    RunSlices(workers_, SunOffsetCoefficients, [&](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            NodeState& node = nodes[static_cast<std::size_t>(k)];
            node.at = InstantFromJD(TimeScaleTT, chebyshev::Node(k, SunOffsetCoefficients, from, to));
            node.failed = source_(node.at, SunId, BarycentreId, PerturberFrame, node.state);
        }
    });
    sunOffset_.stateSource = [&nodes, this](const Instant& at, int body, int centre, const char code[4],
                                            double out[8]) {
        for (const NodeState& node : nodes)
            if (node.at == at) {
                std::copy(node.state, node.state + 8, out);
                return node.failed;
            }
        return source_(at, body, centre, code, out);
    };
    ChebyshevPieceSetup(sunOffset_, SunId, PerturberFrame, BarycentreId, SunOffsetCoefficients,
                        ChebyshevUnitCartesian, false, from, to);
    sunOffset_.stateSource = source_;
}

void AnalyticOrbitPerturbers::SetUpPerturbers(bool forward, double t)
{
    FitSunOffset(forward, t);
    const BodyStateSource barycentric = [this](const Instant& at, int body, int, const char code[4],
                                               double out[8]) {
        return BarycentricFromOffset(at, body, code, out);
    };
    for (std::size_t j = 0; j < runs_.size(); ++j)
        DividePieceRun(AnalyticPerturbers[j].pieces, BlockFrom(forward, t), BlockTo(forward, t), runs_[j]);
    // Each piece is fitted alone from the engine's positions and the Sun's
    // offset, so the pieces may be fitted on several threads at once.
    const auto fit = [&](const RunPiece& task) {
        const std::size_t j = static_cast<std::size_t>(task.run);
        FitRunPiece(AnalyticPerturbers[j].body, BarycentreId, PerturberFrame, AnalyticPerturbers[j].coefficients,
                    runs_[j], task.piece, barycentric);
        // The pieces keep the caller's source, as built by the engine.
        runs_[j].pieces[static_cast<std::size_t>(task.piece)].stateSource = source_;
    };
    static const std::vector<RunPiece> pieces = PiecesDearestFirst();
    const std::size_t slices = workers_ ? static_cast<std::size_t>(workers_->Threads()) : 1;
    RunSlices(workers_, static_cast<int>(slices), [&](int begin, int end) {
        for (std::size_t slice = static_cast<std::size_t>(begin); slice < static_cast<std::size_t>(end); ++slice)
            for (std::size_t i = slice; i < pieces.size(); i += slices)
                fit(pieces[i]);
    });
}

bool AnalyticOrbitPerturbers::SetUpBlock(bool forward, double t)
{
    SetUpPerturbers(forward, t);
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

bool JplOrbitPerturbers::PerturberPositions(double t, double positions[][3])
{
    TwoPartJD d = OrbitTwoPartJD(t);
    return blockJPL(d, positions);
}

bool JplOrbitPerturbers::SunBarycentricState(double t, double state[6])
{
    double out[8];
    if (JplBodyState(SunId, BarycentreId, out, InstantFromJD(TimeScaleTT, t)))
        return true;
    for (int i = 0; i < 6; ++i)
        state[i] = out[i];
    return false;
}
