// Obliquity record, nutation, frame changes and precessed orbital angles
// under either model.
#include "ephemlib/model_operations.h"

#include "ephemlib/angle_range.h"

#include <cmath>

namespace ephemlib {

void ObliquityRecord(Model model, const std::vector<double>& dv, double out[8])
{
    const TwoPartDate d = ReadDate(dv);
    const NutationAngles n = Nutation(model, d);
    const NutationAngles rate = NutationRate(model, d);
    out[0] = MeanObliquity(model, d);
    out[1] = out[0] + n.obliquity;
    out[2] = MeanObliquityRate(model, d);
    out[3] = out[2] + rate.obliquity;
    out[4] = n.longitude;
    out[5] = n.obliquity;
    out[6] = rate.longitude;
    out[7] = rate.obliquity;
}

void NutationPair(Model model, const std::vector<double>& d, double out[2])
{
    const NutationAngles n = Nutation(model, ReadDate(d));
    out[0] = n.longitude;
    out[1] = n.obliquity;
}

double TrueObliquity(Model model, TwoPartDate d)
{
    return MeanObliquity(model, d) + Nutation(model, d).obliquity;
}

void J2000ToTrueOfDate(Model model, const std::vector<double>& dv, const double in[3], double out[3])
{
    const TwoPartDate d = ReadDate(dv);
    const Matrix3 m = EquatorNutationMatrix(model, d)
                      * EquatorPrecessionMatrix(EquatorPrecessionAngles(model, TwoPartDate{}, d));
    const Vector3 r = m * Vector3{{in[0], in[1], in[2]}};
    for (int k = 0; k < 3; ++k) out[k] = r[k];
}

// Nutation moves the equator, not the ecliptic: from the mean to the true
// equinox of the date ecliptic longitudes grow by delta psi.
Matrix3 EclipticNutationMatrix(Model model, TwoPartDate d)
{
    return RotZ(-Nutation(model, d).longitude);
}

// The orbit's pole and perihelion direction are carried by the ecliptic
// precession matrix and the angles read back from them.
void PrecessOrbitAngles(Model model, TwoPartDate from, TwoPartDate to,
                        double& inclination, double& node, double& perihelion)
{
    const Matrix3 orbitToEcliptic = Transposed(RotZ(perihelion) * RotX(inclination) * RotZ(node));
    const Matrix3 m = EclipticPrecessionMatrix(EclipticPrecessionAngles(model, from, to)) * orbitToEcliptic;
    // Columns of m: the perihelion direction, the in-plane normal to it and
    // the orbit's pole, in the ecliptic of `to`.
    const Vector3 pole{{m.m[0][2], m.m[1][2], m.m[2][2]}};
    const Vector3 toPerihelion{{m.m[0][0], m.m[1][0], m.m[2][0]}};
    const double sinI = std::hypot(pole[0], pole[1]);
    inclination = std::atan2(sinI, pole[2]);
    if (sinI > 0.0) {
        node = std::atan2(pole[0], -pole[1]);
        const Vector3 toNode{{std::cos(node), std::sin(node), 0.0}};
        perihelion = std::atan2(Dot(Cross(toNode, toPerihelion), pole), Dot(toNode, toPerihelion));
    } else {
        // A plane that coincides with the ecliptic has no node: keep the
        // node and put the whole longitude of perihelion in the argument.
        perihelion = std::atan2(toPerihelion[1], toPerihelion[0]) - node;
    }
    node = ZeroToTwoPi(node);
    perihelion = ZeroToTwoPi(perihelion);
}

} // namespace ephemlib
