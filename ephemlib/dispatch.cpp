#include "ephemlib.h"
#include "impl.h"

namespace {

const EphemLibFunctions kReal = {
    &ephemlib::impl::Planet,
    &ephemlib::impl::JPLeph,
    &ephemlib::impl::JPLopen,
    &ephemlib::impl::blockJPL,
    &ephemlib::impl::newDT,
    &ephemlib::impl::MarsSat,
    &ephemlib::impl::JupiterSat,
    &ephemlib::impl::JupiterFaint,
    &ephemlib::impl::SaturnSat,
    &ephemlib::impl::UranusSat,
    &ephemlib::impl::MoonOrbit,
    &ephemlib::impl::librate,
    &ephemlib::impl::Classel,
    &ephemlib::impl::Posvel,
    &ephemlib::impl::UniVar,
    &ephemlib::impl::EquaToEcli2000Ex,
    &ephemlib::impl::IERSobliquity,
    &ephemlib::impl::IAUobliquity,
    &ephemlib::impl::IERSnutation,
    &ephemlib::impl::IAUnutation,
    &ephemlib::impl::IERSmeanEps,
    &ephemlib::impl::IAUmeanEps,
    &ephemlib::impl::IERStrueEps,
    &ephemlib::impl::IAUtrueEps,
    &ephemlib::impl::FK5toTrueExIERS,
    &ephemlib::impl::FK5toTrueExIAU,
    &ephemlib::impl::IERSequaNut,
    &ephemlib::impl::IAUequaNut,
    &ephemlib::impl::IERSecliNut,
    &ephemlib::impl::IAUecliNut,
    &ephemlib::impl::IERSequaPre,
    &ephemlib::impl::IAUequaPre,
    &ephemlib::impl::IERSecliPre,
    &ephemlib::impl::IAUecliPre,
    &ephemlib::impl::IERSpreOrb,
    &ephemlib::impl::IAUpreOrb,
    &ephemlib::impl::IERSprecession,
    &ephemlib::impl::IAUprecession,
};

const EphemLibFunctions* active = &kReal;

} // namespace

const EphemLibFunctions& RealEphemLib() { return kReal; }

const EphemLibFunctions& ActiveEphemLib() { return *active; }

void InstallEphemLib(const EphemLibFunctions* table) { active = table ? table : &kReal; }

bool Planet(std::vector<double>& d, int body, double st[6])
{
    return ActiveEphemLib().Planet(d, body, st);
}

bool JPLeph(std::vector<double>& d, int target, int centre, double st[6])
{
    return ActiveEphemLib().JPLeph(d, target, centre, st);
}

bool JPLopen(const std::string& path)
{
    return ActiveEphemLib().JPLopen(path);
}

bool blockJPL(std::vector<double>& d, double positions[][3])
{
    return ActiveEphemLib().blockJPL(d, positions);
}

double newDT(double jd)
{
    return ActiveEphemLib().newDT(jd);
}

bool MarsSat(double t, int n, double st[6])
{
    return ActiveEphemLib().MarsSat(t, n, st);
}

bool JupiterSat(double t, int n, double st[6])
{
    return ActiveEphemLib().JupiterSat(t, n, st);
}

bool JupiterFaint(double jdTT, int n, double st[6])
{
    return ActiveEphemLib().JupiterFaint(jdTT, n, st);
}

bool SaturnSat(double t1, double t2, int n, double st[6])
{
    return ActiveEphemLib().SaturnSat(t1, t2, n, st);
}

bool UranusSat(double t, int n, double st[6])
{
    return ActiveEphemLib().UranusSat(t, n, st);
}

void MoonOrbit(double jdTT, double el[7])
{
    ActiveEphemLib().MoonOrbit(jdTT, el);
}

void librate(double jd, double angles[3])
{
    ActiveEphemLib().librate(jd, angles);
}

bool Classel(const double st[6], double el[8], double mu)
{
    return ActiveEphemLib().Classel(st, el, mu);
}

bool Posvel(const double el[7], double st[6], double mu)
{
    return ActiveEphemLib().Posvel(el, st, mu);
}

bool UniVar(double t, double t0, double mu, const double st0[6], double st[6])
{
    return ActiveEphemLib().UniVar(t, t0, mu, st0, st);
}

void EquaToEcli2000Ex(const double in[6], double out[6])
{
    ActiveEphemLib().EquaToEcli2000Ex(in, out);
}

void IERSobliquity(std::vector<double>& d, double out[8])
{
    ActiveEphemLib().IERSobliquity(d, out);
}

void IAUobliquity(std::vector<double>& d, double out[8])
{
    ActiveEphemLib().IAUobliquity(d, out);
}

void IERSnutation(std::vector<double>& d, double out[2])
{
    ActiveEphemLib().IERSnutation(d, out);
}

void IAUnutation(std::vector<double>& d, double out[2])
{
    ActiveEphemLib().IAUnutation(d, out);
}

double IERSmeanEps(std::vector<double>& d)
{
    return ActiveEphemLib().IERSmeanEps(d);
}

double IAUmeanEps(std::vector<double>& d)
{
    return ActiveEphemLib().IAUmeanEps(d);
}

double IERStrueEps(std::vector<double>& d)
{
    return ActiveEphemLib().IERStrueEps(d);
}

double IAUtrueEps(std::vector<double>& d)
{
    return ActiveEphemLib().IAUtrueEps(d);
}

void FK5toTrueExIERS(std::vector<double>& d, const double in[3], double out[3])
{
    ActiveEphemLib().FK5toTrueExIERS(d, in, out);
}

void FK5toTrueExIAU(std::vector<double>& d, const double in[3], double out[3])
{
    ActiveEphemLib().FK5toTrueExIAU(d, in, out);
}

void IERSequaNut(std::vector<double>& d, double m[3][3])
{
    ActiveEphemLib().IERSequaNut(d, m);
}

void IAUequaNut(std::vector<double>& d, double m[3][3])
{
    ActiveEphemLib().IAUequaNut(d, m);
}

void IERSecliNut(std::vector<double>& d, double m[3][3])
{
    ActiveEphemLib().IERSecliNut(d, m);
}

void IAUecliNut(std::vector<double>& d, double m[3][3])
{
    ActiveEphemLib().IAUecliNut(d, m);
}

void IERSequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    ActiveEphemLib().IERSequaPre(from, to, m);
}

void IAUequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    ActiveEphemLib().IAUequaPre(from, to, m);
}

void IERSecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    ActiveEphemLib().IERSecliPre(from, to, m);
}

void IAUecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    ActiveEphemLib().IAUecliPre(from, to, m);
}

void IERSpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion)
{
    ActiveEphemLib().IERSpreOrb(from, to, inclination, node, perihelion);
}

void IAUpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion)
{
    ActiveEphemLib().IAUpreOrb(from, to, inclination, node, perihelion);
}

void IERSprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last)
{
    ActiveEphemLib().IERSprecession(d1, d2, out, first, last);
}

void IAUprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last)
{
    ActiveEphemLib().IAUprecession(d1, d2, out, first, last);
}
