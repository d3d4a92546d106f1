// Mean obliquity and nutation under the two models, with their rates.
#include "ephemlib/precession_models.h"

#include <erfa.h>

namespace ephemlib {

namespace {

// IAU 1980 mean obliquity, arc seconds, T in centuries from J2000
// (Lieske et al. 1977): 84381.448 - 46.8150 T - 0.00059 T^2 + 0.001813 T^3.
double Obliquity1980RatePerCentury(double t)
{
    return -46.8150 + t * (-2.0 * 0.00059 + t * 3.0 * 0.001813);
}

// Step of the numerical derivative of the nutation series: short against the
// shortest periods of the series (about five days), long enough that the
// rounding of the series stays negligible.
constexpr double kNutationStep = 1.0 / 16.0;

} // namespace

double MeanObliquity(Model model, TwoPartDate d)
{
    double eps = eraObl80(d.whole, d.fraction);
    if (model == Model::Iers) {
        double dpsipr = 0.0, depspr = 0.0;
        eraPr00(d.whole, d.fraction, &dpsipr, &depspr);
        eps += depspr;
    }
    return eps;
}

double MeanObliquityRate(Model model, TwoPartDate d)
{
    double perCentury = Obliquity1980RatePerCentury(CenturiesSinceJ2000(d));
    if (model == Model::Iers) perCentury += kObliquityRateCorrection;
    return perCentury * kArcsecond / kDaysPerCentury;
}

NutationAngles Nutation(Model model, TwoPartDate d)
{
    NutationAngles n;
    if (model == Model::Iers)
        eraNut00a(d.whole, d.fraction, &n.longitude, &n.obliquity);
    else
        eraNut80(d.whole, d.fraction, &n.longitude, &n.obliquity);
    return n;
}

NutationAngles NutationRate(Model model, TwoPartDate d)
{
    NutationAngles samples[4];
    const double shifts[4] = {-2.0 * kNutationStep, -kNutationStep, kNutationStep, 2.0 * kNutationStep};
    for (int k = 0; k < 4; ++k) samples[k] = Nutation(model, Shifted(d, shifts[k]));
    const double denominator = 12.0 * kNutationStep;
    NutationAngles rate;
    rate.longitude = (samples[0].longitude - 8.0 * samples[1].longitude + 8.0 * samples[2].longitude
                      - samples[3].longitude) / denominator;
    rate.obliquity = (samples[0].obliquity - 8.0 * samples[1].obliquity + 8.0 * samples[2].obliquity
                      - samples[3].obliquity) / denominator;
    return rate;
}

Matrix3 EquatorNutationMatrix(Model model, TwoPartDate d)
{
    const double eps = MeanObliquity(model, d);
    const NutationAngles n = Nutation(model, d);
    return RotX(-(eps + n.obliquity)) * RotZ(-n.longitude) * RotX(eps);
}

} // namespace ephemlib
