// The operations of the IERS... and IAU... entry points, written once for
// both models.
#pragma once

#include "ephemlib/precession_models.h"

#include <vector>

namespace ephemlib {

void ObliquityRecord(Model model, const std::vector<double>& d, double out[8]);
void NutationPair(Model model, const std::vector<double>& d, double out[2]);
double TrueObliquity(Model model, TwoPartDate d);
void J2000ToTrueOfDate(Model model, const std::vector<double>& d, const double in[3], double out[3]);
Matrix3 EclipticNutationMatrix(Model model, TwoPartDate d);
void PrecessOrbitAngles(Model model, TwoPartDate from, TwoPartDate to,
                        double& inclination, double& node, double& perihelion);

// The twelve precession quantities from d1 to d2 and their rates; see
// IERSprecession in ephemlib.h for their order and meaning.
inline constexpr int kPrecessionQuantityCount = 12;
void PrecessionQuantities(Model model, TwoPartDate d1, TwoPartDate d2,
                          std::vector<double>& out, int first, int last);

} // namespace ephemlib
