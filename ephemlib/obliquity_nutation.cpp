// Mean obliquity and nutation under the two models, with their rates.
#include "ephemlib/precession_models.h"

#include "ephemlib/nutation_2000a.h"
#include "ephemlib/recent_values.h"

#include <erfa.h>

namespace ephemlib {

namespace {

// IAU 1980 mean obliquity, arc seconds, T in centuries from J2000
// (Lieske et al. 1977): 84381.448 - 46.8150 T - 0.00059 T^2 + 0.001813 T^3.
double Obliquity1980RatePerCentury(double t)
{
    return -46.8150 + t * (-2.0 * 0.00059 + t * 3.0 * 0.001813);
}

// Half-step of the central difference that gives the IAU 1980 nutation's
// rates: short against the shortest periods of the series (the fortnightly
// term's rate comes out 2e-6 of itself too small, about 1e-12 rad/day), long
// enough that the rounding of the series stays far below that.
constexpr double kNutationStep = 1.0 / 128.0;

// The nutations last computed on this thread, by model and exact date.
struct NutationKey {
    Model model;
    double whole, fraction;
    bool operator==(const NutationKey&) const = default;
};

NutationAngles ComputeNutation(Model model, TwoPartDate d)
{
    NutationAngles n;
    if (model == Model::Iers)
        eraNut00a(d.whole, d.fraction, &n.longitude, &n.obliquity);
    else
        eraNut80(d.whole, d.fraction, &n.longitude, &n.obliquity);
    return n;
}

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
    thread_local RecentValues<NutationKey, NutationAngles, 8> recent;
    const NutationKey key{model, d.whole, d.fraction};
    if (const NutationAngles* known = recent.Find(key)) return *known;
    const NutationAngles n = ComputeNutation(model, d);
    recent.Add(key, n);
    return n;
}

NutationAngles NutationRate(Model model, TwoPartDate d)
{
    // IAU 2000A: the series' own derivatives, summed in one pass.
    if (model == Model::Iers) {
        const NutationWithRates n = Nutation2000aWithRates(d.whole, d.fraction);
        return {n.longitudeRate, n.obliquityRate};
    }
    const NutationAngles before = Nutation(model, Shifted(d, -kNutationStep));
    const NutationAngles after = Nutation(model, Shifted(d, kNutationStep));
    NutationAngles rate;
    rate.longitude = (after.longitude - before.longitude) / (2.0 * kNutationStep);
    rate.obliquity = (after.obliquity - before.obliquity) / (2.0 * kNutationStep);
    return rate;
}

Matrix3 EquatorNutationMatrix(Model model, TwoPartDate d)
{
    const double eps = MeanObliquity(model, d);
    const NutationAngles n = Nutation(model, d);
    return RotX(-(eps + n.obliquity)) * RotZ(-n.longitude) * RotX(eps);
}

} // namespace ephemlib
