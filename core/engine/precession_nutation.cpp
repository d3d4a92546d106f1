#include "core/engine/precession_nutation.h"

#include "core/engine/iers_model.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

namespace {

bool UseIers() {
    return IersModelFlag != 0;
}

void Flatten(const double in[3][3], double out[9]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out[3 * i + j] = in[i][j];
        }
    }
}

using MatrixAtDate = void (*)(std::vector<double>&, double[3][3]);
using MatrixBetweenDates = void (*)(std::vector<double>&, std::vector<double>&, double[3][3]);

void MatrixBetween(MatrixBetweenDates function, Instant from, Instant to, double m[9]) {
    TwoPartJD d1 = SplitJD(from);
    TwoPartJD d2 = SplitJD(to);
    double square[3][3] = {};
    function(d1, d2, square);
    Flatten(square, m);
}

}  // namespace

void ObliquityAndNutation(Instant t, double record[ObliquityRecordSize]) {
    TwoPartJD d = SplitJD(t);
    (UseIers() ? &IERSobliquity : &IAUobliquity)(d, record);
}

void NutationByModel(Instant t, double out[2]) {
    TwoPartJD d = SplitJD(t);
    (UseIers() ? &IERSnutation : &IAUnutation)(d, out);
}

double MeanObliquityByModel(Instant t) {
    TwoPartJD d = SplitJD(t);
    return (UseIers() ? &IERSmeanEps : &IAUmeanEps)(d);
}

double TrueObliquityByModel(Instant t) {
    TwoPartJD d = SplitJD(t);
    return (UseIers() ? &IERStrueEps : &IAUtrueEps)(d);
}

void FK5ToTrueByModel(Instant t, double v[3]) {
    TwoPartJD d = SplitJD(t);
    (UseIers() ? &FK5toTrueExIERS : &FK5toTrueExIAU)(d, v, v);
}

void NutationMatrixByModel(Instant t, double m[9]) {
    TwoPartJD d = SplitJD(t);
    const MatrixAtDate function = UseIers() ? &IERSequaNut : &IAUequaNut;
    double square[3][3] = {};
    function(d, square);
    Flatten(square, m);
}

void EquatorPrecessionByModel(Instant to, Instant from, double m[9]) {
    MatrixBetween(UseIers() ? &IERSequaPre : &IAUequaPre, from, to, m);
}

void EclipticPrecessionByModel(Instant to, Instant from, double m[9]) {
    MatrixBetween(UseIers() ? &IERSecliPre : &IAUecliPre, from, to, m);
}

void PrecessionAnglesByModel(Instant d1, Instant d2, int first, int last, std::vector<double>& out) {
    TwoPartJD a = SplitJD(d1);
    TwoPartJD b = SplitJD(d2);
    (UseIers() ? &IERSprecession : &IAUprecession)(a, b, out, first, last);
}
