// The IERS... and IAU... functions of the library: each pair is one
// operation of model_operations.h under the two models.
#include "ephemlib/impl.h"
#include "ephemlib/model_operations.h"

namespace ephemlib::impl {

// Defines, for one name prefix and one Model value, eleven thin wrappers that fix the model and
// forward to model_operations. Dates arrive as std::vector<double> and pass through ReadDate,
// either here or inside the operation. The precession wrappers first compute the angles between
// the two dates and then build the matrix from them. Matrices are copied into the caller's 3x3
// array, and preOrb rewrites inclination, node and perihelion in place. The obliquity record fills
// eight values: the mean and true obliquity, their rates, then delta psi, delta epsilon and their
// rates.
#define KELVANE_MODEL_ENTRY_POINTS(NAME, MODEL)                                                        \
    void NAME##obliquity(std::vector<double>& d, double out[8]) { ObliquityRecord(MODEL, d, out); }    \
    void NAME##nutation(std::vector<double>& d, double out[2]) { NutationPair(MODEL, d, out); }        \
    double NAME##meanEps(std::vector<double>& d) { return MeanObliquity(MODEL, ReadDate(d)); }         \
    double NAME##trueEps(std::vector<double>& d) { return TrueObliquity(MODEL, ReadDate(d)); }         \
    void FK5toTrueEx##NAME(std::vector<double>& d, const double in[3], double out[3])                  \
    {                                                                                                  \
        J2000ToTrueOfDate(MODEL, d, in, out);                                                          \
    }                                                                                                  \
    void NAME##equaNut(std::vector<double>& d, double m[3][3])                                         \
    {                                                                                                  \
        EquatorNutationMatrix(MODEL, ReadDate(d)).CopyTo(m);                                           \
    }                                                                                                  \
    void NAME##ecliNut(std::vector<double>& d, double m[3][3])                                         \
    {                                                                                                  \
        EclipticNutationMatrix(MODEL, ReadDate(d)).CopyTo(m);                                          \
    }                                                                                                  \
    void NAME##equaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])             \
    {                                                                                                  \
        EquatorPrecessionMatrix(EquatorPrecessionAngles(MODEL, ReadDate(from), ReadDate(to))).CopyTo(m); \
    }                                                                                                  \
    void NAME##ecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])             \
    {                                                                                                  \
        EclipticPrecessionMatrix(EclipticPrecessionAngles(MODEL, ReadDate(from), ReadDate(to))).CopyTo(m); \
    }                                                                                                  \
    void NAME##preOrb(std::vector<double>& from, std::vector<double>& to, double& inclination,         \
                      double& node, double& perihelion)                                                \
    {                                                                                                  \
        PrecessOrbitAngles(MODEL, ReadDate(from), ReadDate(to), inclination, node, perihelion);        \
    }                                                                                                  \
    void NAME##precession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out,  \
                          int first, int last)                                                         \
    {                                                                                                  \
        PrecessionQuantities(MODEL, ReadDate(d1), ReadDate(d2), out, first, last);                     \
    }

// Each expansion defines the full set under one prefix, so IERS gives IERSobliquity, IERSequaPre,
// IERSprecession and so on, while the transform is named FK5toTrueExIERS, with the prefix at the
// end. The next line yields the same set for Model::Iau. Both sets share one body of code, so a
// change to an operation reaches both models. Undefining the macro right after keeps it from
// reaching any code that follows the two expansions.
KELVANE_MODEL_ENTRY_POINTS(IERS, Model::Iers)
KELVANE_MODEL_ENTRY_POINTS(IAU, Model::Iau)

#undef KELVANE_MODEL_ENTRY_POINTS

} // namespace ephemlib::impl
