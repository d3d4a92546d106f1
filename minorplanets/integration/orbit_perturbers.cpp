#include "minorplanets/integration/orbit_perturbers.h"

#include "core/engine/body_state.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include <cmath>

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

AnalyticOrbitPerturbers::AnalyticOrbitPerturbers(BodyStateSource source) : source_(std::move(source)) {}

double AnalyticOrbitPerturbers::PerturberGM(int index) const
{
    return AnalyticPerturbers[static_cast<std::size_t>(index)].gm;
}

void AnalyticOrbitPerturbers::SetUpPerturbers(bool forward, double t)
{
    static constexpr char frame[4] = {'0', '0', '0', '0'};
    const double from = forward ? t : t - OrbitBlockDays;
    const double to = forward ? t + OrbitBlockDays : t;
    for (std::size_t j = 0; j < runs_.size(); ++j) {
        const AnalyticPerturber& body = AnalyticPerturbers[j];
        BuildPieceRun(body.body, BarycentreId, frame, body.pieces, body.coefficients, from, to, runs_[j], source_);
    }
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
