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

// IAU 2000A: the angles and their rates come from one pass over the series,
// so a date keeps both; IAU 1980: the angles alone.
NutationWithRates ComputeNutation(Model model, TwoPartDate d)
{
    if (model == Model::Iers)
        return Nutation2000aWithRates(d.whole, d.fraction);
    NutationWithRates n;
    eraNut80(d.whole, d.fraction, &n.longitude, &n.obliquity);
    return n;
}

NutationWithRates RecentNutation(Model model, TwoPartDate d)
{
    thread_local RecentValues<NutationKey, NutationWithRates, 8> recent;
    const NutationKey key{model, d.whole, d.fraction};
    if (const NutationWithRates* known = recent.Find(key)) return *known;
    const NutationWithRates n = ComputeNutation(model, d);
    recent.Add(key, n);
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
    const NutationWithRates n = RecentNutation(model, d);
    return {n.longitude, n.obliquity};
}

NutationAngles NutationRate(Model model, TwoPartDate d)
{
    if (model == Model::Iers) {
        const NutationWithRates n = RecentNutation(model, d);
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
