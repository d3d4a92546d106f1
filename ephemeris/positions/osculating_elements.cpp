#include "ephemeris/positions/osculating_elements.h"

#include "core/engine/element_vector_source.h"
#include "core/engine/iers_model.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586476925287;

OrbitalElements FromArray(const double el[7])
{
    return {el[0], el[1], el[2], el[3], el[4], el[5], el[6]};
}

bool MoonElements(double jdTT, OrbitalElements& out, bool j2000)
{
    double el[7] = {};
    MoonOrbit(jdTT, el);
    out = FromArray(el);
    // The mean anomaly is counted in the orbit from the perigee, so it is
    // the same in every frame: derived from the elements of date, before the
    // node and the perigee are precessed. The mean longitude then follows
    // them into J2000.
    out.meanAnomaly = ReduceAnomaly(out.meanMotion - out.node - out.perihelion);
    if (j2000) {
        PrecessElements(J2000Instant, InstantFromJD(TimeScaleTT, jdTT), out.i, out.node, out.perihelion);
        out.meanMotion = ReduceAnomaly(out.node + out.perihelion + out.meanAnomaly);
    }
    return false;
}

class OsculatingElementVectorSource : public ElementVectorSource {
public:
    void ElementVector(double jdTT, BodyId body, double out[6], const char code[4]) const override
    {
        // A void state leaves zeros, which the engine reports as void.
        (void)::ElementVector(jdTT, nullptr, body, out, code);
    }
};

}  // namespace

double HeliocentricMu(BodyId id)
{
    double mu = PlanetGMTable[0];
    if (IsLoadedMinorPlanet(id) || id == JunoId || id < 0)
        return mu;
    if (id == VestaId)
        return mu + PlanetGMTable[12];
    const int index = id / 100;
    if (index < 12)
        mu += PlanetGMTable[index];
    return mu;
}

double ReduceAnomaly(double angle)
{
    return angle > 0.0 ? std::fmod(angle, TwoPi) : std::fmod(angle, TwoPi) + TwoPi;
}

void PrecessElements(Instant target, Instant source, double& i, double& node, double& perihelion)
{
    TwoPartJD from = SplitJD(source);
    TwoPartJD to = SplitJD(target);
    (IersModelFlag != 0 ? &IERSpreOrb : &IAUpreOrb)(from, to, i, node, perihelion);
}

bool OsculatingElements(double jdTT, BodyId id, OrbitalElements& out, const char* code)
{
    const bool j2000 = code[1] == '0';
    if (id == MoonId)
        return MoonElements(jdTT, out, j2000);
    out = OrbitalElements{};
    double state[8] = {};
    if (ComputeBodyState(InstantFromJD(TimeScaleTT, jdTT), id, SunId, j2000 ? "0E00" : "0EP0", state))
        return true;
    double el[8] = {};
    if (Classel(state, el, HeliocentricMu(id)))
        return true;
    out = FromArray(el);
    return false;
}

bool ElementVector(double jdTT, OrbitalElements* elements, BodyId id, double out[6], const char* code)
{
    OrbitalElements local;
    OrbitalElements& el = elements ? *elements : local;
    for (int k = 0; k < 6; ++k)
        out[k] = 0.0;
    if (OsculatingElements(jdTT, id, el, code))
        return true;
    const double varpi = el.node + el.perihelion;
    const double halfSine = std::sin(el.i / 2.0);
    out[0] = ReduceAnomaly(varpi + el.meanAnomaly);
    out[1] = el.a;
    out[2] = el.e * std::cos(varpi);
    out[3] = el.e * std::sin(varpi);
    out[4] = halfSine * std::cos(el.node);
    out[5] = halfSine * std::sin(el.node);
    return false;
}

const ElementVectorSource& OsculatingElementsSource()
{
    static const OsculatingElementVectorSource source;
    return source;
}

void InstallElementVector()
{
    (void)InstallElementVectorSource(&OsculatingElementsSource());
}
