// Placeholder until the theories of this group are written: every call
// fails, with its outputs zeroed.
#include "impl.h"

#include <cmath>
#include <limits>

namespace ephemlib::impl {

double newDT(double jd)
{
    (void)jd;
    return std::numeric_limits<double>::quiet_NaN();
}

void MoonOrbit(double jdTT, double el[7])
{
    (void)jdTT;
    for (int k = 0; k < 7; ++k) (&el[0])[k] = 0.0;
}

void librate(double jd, double angles[3])
{
    (void)jd;
    for (int k = 0; k < 3; ++k) (&angles[0])[k] = 0.0;
}

bool Classel(const double st[6], double el[8], double mu)
{
    (void)st;
    (void)mu;
    for (int k = 0; k < 8; ++k) (&el[0])[k] = 0.0;
    return true;
}

bool Posvel(const double el[7], double st[6], double mu)
{
    (void)el;
    (void)mu;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool UniVar(double t, double t0, double mu, const double st0[6], double st[6])
{
    (void)t;
    (void)t0;
    (void)mu;
    (void)st0;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

void EquaToEcli2000Ex(const double in[6], double out[6])
{
    (void)in;
    for (int k = 0; k < 6; ++k) (&out[0])[k] = 0.0;
}

void IERSobliquity(std::vector<double>& d, double out[8])
{
    (void)d;
    for (int k = 0; k < 8; ++k) (&out[0])[k] = 0.0;
}

void IAUobliquity(std::vector<double>& d, double out[8])
{
    (void)d;
    for (int k = 0; k < 8; ++k) (&out[0])[k] = 0.0;
}

void IERSnutation(std::vector<double>& d, double out[2])
{
    (void)d;
    for (int k = 0; k < 2; ++k) (&out[0])[k] = 0.0;
}

void IAUnutation(std::vector<double>& d, double out[2])
{
    (void)d;
    for (int k = 0; k < 2; ++k) (&out[0])[k] = 0.0;
}

double IERSmeanEps(std::vector<double>& d)
{
    (void)d;
    return std::numeric_limits<double>::quiet_NaN();
}

double IAUmeanEps(std::vector<double>& d)
{
    (void)d;
    return std::numeric_limits<double>::quiet_NaN();
}

double IERStrueEps(std::vector<double>& d)
{
    (void)d;
    return std::numeric_limits<double>::quiet_NaN();
}

double IAUtrueEps(std::vector<double>& d)
{
    (void)d;
    return std::numeric_limits<double>::quiet_NaN();
}

void FK5toTrueExIERS(std::vector<double>& d, const double in[3], double out[3])
{
    (void)d;
    (void)in;
    for (int k = 0; k < 3; ++k) (&out[0])[k] = 0.0;
}

void FK5toTrueExIAU(std::vector<double>& d, const double in[3], double out[3])
{
    (void)d;
    (void)in;
    for (int k = 0; k < 3; ++k) (&out[0])[k] = 0.0;
}

void IERSequaNut(std::vector<double>& d, double m[3][3])
{
    (void)d;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IAUequaNut(std::vector<double>& d, double m[3][3])
{
    (void)d;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IERSecliNut(std::vector<double>& d, double m[3][3])
{
    (void)d;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IAUecliNut(std::vector<double>& d, double m[3][3])
{
    (void)d;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IERSequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    (void)from;
    (void)to;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IAUequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    (void)from;
    (void)to;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IERSecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    (void)from;
    (void)to;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IAUecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3])
{
    (void)from;
    (void)to;
    for (int k = 0; k < 9; ++k) (&m[0][0])[k] = 0.0;
}

void IERSpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion)
{
    (void)from;
    (void)to;
    inclination = 0.0;
    node = 0.0;
    perihelion = 0.0;
}

void IAUpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion)
{
    (void)from;
    (void)to;
    inclination = 0.0;
    node = 0.0;
    perihelion = 0.0;
}

void IERSprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last)
{
    (void)d1;
    (void)d2;
    (void)first;
    (void)last;
    for (double& v : out) v = 0.0;
}

void IAUprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last)
{
    (void)d1;
    (void)d2;
    (void)first;
    (void)last;
    for (double& v : out) v = 0.0;
}

} // namespace ephemlib::impl
