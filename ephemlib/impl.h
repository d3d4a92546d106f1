// Declarations of the library's own implementations, one group of files per
// theory family. dispatch.cpp builds the real function table from them.
#pragma once

#include <string>
#include <vector>

namespace ephemlib::impl {

bool Planet(std::vector<double>& d, int body, double st[6]);
bool JPLeph(std::vector<double>& d, int target, int centre, double st[6]);
bool JPLopen(const std::string& path);
bool blockJPL(std::vector<double>& d, double positions[][3]);
double newDT(double jd);
bool MarsSat(double t, int n, double st[6]);
bool JupiterSat(double t, int n, double st[6]);
bool JupiterFaint(double jdTT, int n, double st[6]);
bool SaturnSat(double t1, double t2, int n, double st[6]);
bool UranusSat(double t, int n, double st[6]);
void MoonOrbit(double jdTT, double el[7]);
void librate(double jd, double angles[3]);
bool Classel(const double st[6], double el[8], double mu);
bool Posvel(const double el[7], double st[6], double mu);
bool UniVar(double t, double t0, double mu, const double st0[6], double st[6]);
void EquaToEcli2000Ex(const double in[6], double out[6]);
void IERSobliquity(std::vector<double>& d, double out[8]);
void IAUobliquity(std::vector<double>& d, double out[8]);
void IERSnutation(std::vector<double>& d, double out[2]);
void IAUnutation(std::vector<double>& d, double out[2]);
double IERSmeanEps(std::vector<double>& d);
double IAUmeanEps(std::vector<double>& d);
double IERStrueEps(std::vector<double>& d);
double IAUtrueEps(std::vector<double>& d);
void FK5toTrueExIERS(std::vector<double>& d, const double in[3], double out[3]);
void FK5toTrueExIAU(std::vector<double>& d, const double in[3], double out[3]);
void IERSequaNut(std::vector<double>& d, double m[3][3]);
void IAUequaNut(std::vector<double>& d, double m[3][3]);
void IERSecliNut(std::vector<double>& d, double m[3][3]);
void IAUecliNut(std::vector<double>& d, double m[3][3]);
void IERSequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IAUequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IERSecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IAUecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IERSpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion);
void IAUpreOrb(std::vector<double>& from, std::vector<double>& to, double& inclination, double& node, double& perihelion);
void IERSprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last);
void IAUprecession(std::vector<double>& d1, std::vector<double>& d2, std::vector<double>& out, int first, int last);

} // namespace ephemlib::impl
