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

void AnalyticOrbitPerturbers::SetUpPerturbers(bool forward, double t)
{
    static constexpr char frame[4] = {'0', '0', '0', '0'};
    const double from = forward ? t : t - OrbitBlockDays;
    const double to = forward ? t + OrbitBlockDays : t;
    // The library's Sun about the barycentre costs far more than a planet's
    // heliocentric position: it is fitted once for the block and every run
    // takes it from there instead of at each of its own nodes.
    sunOffset_.stateSource = source_;
    ChebyshevPieceSetup(sunOffset_, SunId, frame, BarycentreId, SunOffsetCoefficients, ChebyshevUnitCartesian,
                        false, from - 0.5, to + 0.5);
    const BodyStateSource barycentric = [this](const Instant& at, int body, int, const char code[4],
                                               double out[8]) {
        return BarycentricFromOffset(at, body, code, out);
    };
    for (std::size_t j = 0; j < runs_.size(); ++j) {
        const AnalyticPerturber& body = AnalyticPerturbers[j];
        BuildPieceRun(body.body, BarycentreId, frame, body.pieces, body.coefficients, from, to, runs_[j],
                      barycentric);
        // The pieces keep the caller's source, as built by the engine.
        for (ChebyshevPiece& piece : runs_[j].pieces)
            piece.stateSource = source_;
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
