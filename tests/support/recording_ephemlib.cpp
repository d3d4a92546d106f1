#include "tests/support/recording_ephemlib.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace testing_support {

namespace {

RecordingEphemLib* active = nullptr;

RecordingEphemLib& Fake() { return RecordingEphemLib::Active(); }

double JDOf(const std::vector<double>& d) { return d.size() >= 2 ? d[0] + d[1] : (d.empty() ? 0.0 : d[0]); }

std::vector<double> DateArgs(const std::vector<double>& d) { return {d.size() > 0 ? d[0] : 0.0, d.size() > 1 ? d[1] : 0.0}; }

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Zero(double* v, int n) { std::fill(v, v + n, 0.0); }

void CopyMatrix(const double from[3][3], double to[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            to[i][j] = from[i][j];
}

void Apply(const double m[3][3], const double in[3], double out[3])
{
    const double x = in[0], y = in[1], z = in[2];
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * x + m[i][1] * y + m[i][2] * z;
}

bool SatelliteState(const char* function, int n, double jd, double st[6])
{
    auto& motions = Fake().satelliteMotion;
    const auto it = motions.find({function, n});
    if (it == motions.end()) {
        Zero(st, 6);
        return false;
    }
    it->second.StateAt(jd, st);
    return false;
}

// The position of SatelliteState's answer.
bool SatellitePosition(const char* function, int n, double jd, double p[3])
{
    double st[6];
    const bool failed = SatelliteState(function, n, jd, st);
    std::copy(st, st + 3, p);
    return failed;
}

// ---- The table's functions, under the library's names ------------------

namespace fake {

// Planet's answer for either call, recorded under its own name.
bool PlanetAnswer(const char* function, std::vector<double>& d, int body, double st[6])
{
    Fake().Record(function, Join(DateArgs(d), {double(body)}));
    if (Fake().planet)
        return Fake().planet(d, body, st);
    const auto& failures = Fake().planetFailures;
    if (std::find(failures.begin(), failures.end(), body) != failures.end()) {
        Zero(st, 6);
        return true;
    }
    const auto it = Fake().planetMotion.find(body);
    if (it == Fake().planetMotion.end())
        Zero(st, 6);
    else
        it->second.StateAt(JDOf(d), st);
    return false;
}

bool Planet(std::vector<double>& d, int body, double st[6])
{
    return PlanetAnswer("Planet", d, body, st);
}

bool PlanetPosition(std::vector<double>& d, int body, double p[3])
{
    double st[6];
    const bool failed = PlanetAnswer("PlanetPosition", d, body, st);
    std::copy(st, st + 3, p);
    return failed;
}

void JplState(int number, double jd, double st[6])
{
    const auto it = Fake().jplMotion.find(number);
    if (it == Fake().jplMotion.end())
        Zero(st, 6);
    else
        it->second.StateAt(jd, st);
}

bool JPLeph(std::vector<double>& d, int target, int centre, double st[6])
{
    Fake().Record("JPLeph", Join(DateArgs(d), {double(target), double(centre)}));
    if (Fake().jplEph)
        return Fake().jplEph(d, target, centre, st);
    if (Fake().jplFails) {
        Zero(st, 6);
        return true;
    }
    double t[6], c[6];
    JplState(target, JDOf(d), t);
    JplState(centre, JDOf(d), c);
    for (int k = 0; k < 6; ++k)
        st[k] = t[k] - c[k];
    return false;
}

bool JPLopen(const std::string& path)
{
    Fake().Record("JPLopen", {}, path);
    return Fake().jplOpenFails;
}

bool JPLspan(double& firstJd, double& lastJd)
{
    Fake().Record("JPLspan", {});
    firstJd = Fake().jplFails ? 0.0 : Fake().jplSpan[0];
    lastJd = Fake().jplFails ? 0.0 : Fake().jplSpan[1];
    return Fake().jplFails;
}

bool blockJPL(std::vector<double>& d, double positions[][3])
{
    Fake().Record("blockJPL", DateArgs(d));
    double sun[6];
    JplState(JplSun, JDOf(d), sun);
    for (int body = 1; body <= JplPerturberCount; ++body) {
        double st[6];
        JplState(body, JDOf(d), st);
        for (int k = 0; k < 3; ++k)
            positions[body - 1][k] = Fake().jplFails ? 0.0 : st[k] - sun[k];
    }
    return Fake().jplFails;
}

double newDT(double jd)
{
    Fake().Record("newDT", {jd});
    return Fake().deltaT ? Fake().deltaT(jd) : Fake().deltaTSeconds;
}

bool MarsSat(double t, int n, double st[6])
{
    Fake().Record("MarsSat", {t, double(n)});
    return SatelliteState("MarsSat", n, t + 2451545.0, st);
}

bool JupiterSat(double t, int n, double st[6])
{
    Fake().Record("JupiterSat", {t, double(n)});
    return SatelliteState("JupiterSat", n, t + 2443000.5, st);
}

bool JupiterSatPosition(double t, int n, double p[3])
{
    Fake().Record("JupiterSatPosition", {t, double(n)});
    return SatellitePosition("JupiterSat", n, t + 2443000.5, p);
}

bool JupiterFaint(double jd, int n, double st[6])
{
    Fake().Record("JupiterFaint", {jd, double(n)});
    return SatelliteState("JupiterFaint", n, jd, st);
}

bool SaturnSat(double t1, double t2, int n, double st[6])
{
    Fake().Record("SaturnSat", {t1, t2, double(n)});
    return SatelliteState("SaturnSat", n, t2 + 2451545.0, st);
}

bool SaturnSatPosition(double t1, double t2, int n, double p[3])
{
    Fake().Record("SaturnSatPosition", {t1, t2, double(n)});
    return SatellitePosition("SaturnSat", n, t2 + 2451545.0, p);
}

bool UranusSat(double t, int n, double st[6])
{
    Fake().Record("UranusSat", {t, double(n)});
    return SatelliteState("UranusSat", n, t + 2444239.5, st);
}

void MoonOrbit(double jd, double el[7])
{
    Fake().Record("MoonOrbit", {jd});
    std::copy(Fake().moonOrbit, Fake().moonOrbit + 7, el);
}

void librate(double jd, double angles[3])
{
    Fake().Record("librate", {jd});
    std::copy(Fake().libration, Fake().libration + 3, angles);
}

bool Classel(const double st[6], double el[8], double mu)
{
    Fake().Record("Classel", Join(std::vector<double>(st, st + 6), {mu}));
    std::copy(Fake().elements, Fake().elements + 8, el);
    return false;
}

bool Posvel(const double el[7], double st[6], double mu)
{
    Fake().Record("Posvel", Join(std::vector<double>(el, el + 7), {mu}));
    std::copy(Fake().elementState, Fake().elementState + 6, st);
    return false;
}

bool UniVar(double t, double t0, double mu, const double st0[6], double st[6])
{
    Fake().Record("UniVar", Join({t, t0, mu}, std::vector<double>(st0, st0 + 6)));
    double moved[6];
    for (int k = 0; k < 3; ++k) {
        moved[k] = st0[k] + st0[k + 3] * (t - t0);
        moved[k + 3] = st0[k + 3];
    }
    std::copy(moved, moved + 6, st);
    return false;
}

void EquaToEcli2000Ex(const double in[6], double out[6])
{
    Fake().Record("EquaToEcli2000Ex", std::vector<double>(in, in + 6));
    const double c = std::cos(FakeObliquityJ2000), s = std::sin(FakeObliquityJ2000);
    double r[6];
    for (int k = 0; k < 6; k += 3) {
        r[k] = in[k];
        r[k + 1] = c * in[k + 1] + s * in[k + 2];
        r[k + 2] = -s * in[k + 1] + c * in[k + 2];
    }
    std::copy(r, r + 6, out);
}

void Obliquity(const char* name, std::vector<double>& d, double out[8])
{
    Fake().Record(name, DateArgs(d));
    std::copy(Fake().obliquity, Fake().obliquity + 8, out);
}
void IERSobliquity(std::vector<double>& d, double out[8]) { Obliquity("IERSobliquity", d, out); }
void IAUobliquity(std::vector<double>& d, double out[8]) { Obliquity("IAUobliquity", d, out); }

void Nutation(const char* name, std::vector<double>& d, double out[2])
{
    Fake().Record(name, DateArgs(d));
    std::copy(Fake().nutation, Fake().nutation + 2, out);
}
void IERSnutation(std::vector<double>& d, double out[2]) { Nutation("IERSnutation", d, out); }
void IAUnutation(std::vector<double>& d, double out[2]) { Nutation("IAUnutation", d, out); }

double Epsilon(const char* name, std::vector<double>& d, int index)
{
    Fake().Record(name, DateArgs(d));
    return Fake().obliquity[index];
}
double IERSmeanEps(std::vector<double>& d) { return Epsilon("IERSmeanEps", d, 0); }
double IAUmeanEps(std::vector<double>& d) { return Epsilon("IAUmeanEps", d, 0); }
double IERStrueEps(std::vector<double>& d) { return Epsilon("IERStrueEps", d, 1); }
double IAUtrueEps(std::vector<double>& d) { return Epsilon("IAUtrueEps", d, 1); }

void ToTrue(const char* name, std::vector<double>& d, const double in[3], double out[3])
{
    Fake().Record(name, Join(DateArgs(d), std::vector<double>(in, in + 3)));
    Apply(Fake().nutationMatrix, in, out);
}
void FK5toTrueExIERS(std::vector<double>& d, const double in[3], double out[3]) { ToTrue("FK5toTrueExIERS", d, in, out); }
void FK5toTrueExIAU(std::vector<double>& d, const double in[3], double out[3]) { ToTrue("FK5toTrueExIAU", d, in, out); }

void NutationMatrix(const char* name, std::vector<double>& d, double m[3][3])
{
    Fake().Record(name, DateArgs(d));
    CopyMatrix(Fake().nutationMatrix, m);
}
void IERSequaNut(std::vector<double>& d, double m[3][3]) { NutationMatrix("IERSequaNut", d, m); }
void IAUequaNut(std::vector<double>& d, double m[3][3]) { NutationMatrix("IAUequaNut", d, m); }
void IERSecliNut(std::vector<double>& d, double m[3][3]) { NutationMatrix("IERSecliNut", d, m); }
void IAUecliNut(std::vector<double>& d, double m[3][3]) { NutationMatrix("IAUecliNut", d, m); }

void PrecessionMatrix(const char* name, std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    Fake().Record(name, Join(DateArgs(from), DateArgs(to)));
    CopyMatrix(Fake().precessionMatrix, m);
}
void IERSequaPre(std::vector<double>& f, std::vector<double>& t, double m[3][3]) { PrecessionMatrix("IERSequaPre", f, t, m); }
void IAUequaPre(std::vector<double>& f, std::vector<double>& t, double m[3][3]) { PrecessionMatrix("IAUequaPre", f, t, m); }
void IERSecliPre(std::vector<double>& f, std::vector<double>& t, double m[3][3]) { PrecessionMatrix("IERSecliPre", f, t, m); }
void IAUecliPre(std::vector<double>& f, std::vector<double>& t, double m[3][3]) { PrecessionMatrix("IAUecliPre", f, t, m); }

void PrecessOrbit(const char* name, std::vector<double>& from, std::vector<double>& to, double& i, double& node, double& peri)
{
    Fake().Record(name, Join(Join(DateArgs(from), DateArgs(to)), {i, node, peri}));
}
void IERSpreOrb(std::vector<double>& f, std::vector<double>& t, double& i, double& n, double& p) { PrecessOrbit("IERSpreOrb", f, t, i, n, p); }
void IAUpreOrb(std::vector<double>& f, std::vector<double>& t, double& i, double& n, double& p) { PrecessOrbit("IAUpreOrb", f, t, i, n, p); }

void Precession(const char* name, std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last)
{
    Fake().Record(name, Join(Join(DateArgs(d1), DateArgs(d2)), {double(first), double(last)}));
    const std::size_t n = last > first ? static_cast<std::size_t>(2 * (last - first)) : 0;
    if (out.size() < n)
        out.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = k < Fake().precessionQuantities.size() ? Fake().precessionQuantities[k] : 0.0;
}
void IERSprecession(std::vector<double>& a, std::vector<double>& b, std::vector<double>& o, int f, int l) { Precession("IERSprecession", a, b, o, f, l); }
void IAUprecession(std::vector<double>& a, std::vector<double>& b, std::vector<double>& o, int f, int l) { Precession("IAUprecession", a, b, o, f, l); }

} // namespace fake

} // namespace

void LinearMotion::StateAt(double jd, double st[6]) const
{
    for (int k = 0; k < 3; ++k) {
        st[k] = position[k] + velocity[k] * (jd - epochJD);
        st[k + 3] = velocity[k];
    }
}

RecordingEphemLib::RecordingEphemLib()
{
    if (active) {
        std::fputs("RecordingEphemLib: only one fake at a time\n", stderr);
        std::abort();
    }
    table_ = EphemLibFunctions{
#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) &fake::name,
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION
    };
    active = this;
    previous_ = InstallEphemLib(&table_);
}

RecordingEphemLib::~RecordingEphemLib()
{
    InstallEphemLib(previous_);
    active = nullptr;
}

RecordingEphemLib& RecordingEphemLib::Active()
{
    assert(active != nullptr);
    return *active;
}

void RecordingEphemLib::Record(std::string function, std::vector<double> args, std::string text)
{
    calls_.push_back({std::move(function), std::move(args), std::move(text)});
}

std::vector<EphemCall> RecordingEphemLib::CallsTo(std::string_view function) const
{
    std::vector<EphemCall> matching;
    for (const EphemCall& call : calls_)
        if (call.function == function)
            matching.push_back(call);
    return matching;
}

int RecordingEphemLib::CountOf(std::string_view function) const
{
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const EphemCall& call) { return call.function == function; }));
}

} // namespace testing_support
