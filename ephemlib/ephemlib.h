// The ephemeris library: planetary and lunar theories, the JPL file reader,
// precession, nutation and obliquity by two models, the satellites of Mars,
// Jupiter, Saturn and Uranus, dT, libration, the mean lunar orbit, two-body
// conversions and the J2000 equator-to-ecliptic rotation.
//
// Conventions shared by every function:
// - A date `d` is a two-part Julian day in a std::vector<double> of two
//   elements: [0] the integer part (days begin at noon), [1] the fraction in
//   [0, 1). Unless a function says otherwise it is Terrestrial Time.
// - A state `st` is six doubles x, y, z (AU), vx, vy, vz (AU/day) referred to
//   the J2000 equator. Angles are radians, rates are per day.
// - Functions returning bool return true on FAILURE (the JPL convention,
//   kept for every function of the library). On failure the outputs are set
//   to zero, never left uninitialised or NaN.
// - Each IERS.../IAU... pair is one operation under the two models: IERS
//   (precession IAU 1976 with the IERS rate corrections, nutation IAU 2000A)
//   and IAU (precession IAU 1976, nutation IAU 1980, obliquity IAU 1980).
//
// Every call goes through a function table (EphemLibFunctions) so that tests
// can put a recording fake in place of the real library.
#pragma once

#include <string>
#include <vector>

// ---- Positions ----------------------------------------------------------

// Heliocentric state of a body at TT date d. Ids: 100..900 Mercury..Pluto
// (300 the Earth), 1000 Ceres, 1100 Pallas, 1200 Juno, 1300 Vesta,
// 302 the Earth-Moon barycentre; 301 gives the Moon minus the Earth;
// 1 gives the Sun minus the solar-system barycentre.
bool Planet(std::vector<double>& d, int body, double st[6]);

// Target minus centre from the open JPL file at TT date d. Numbers: 1..9
// the planets (3 the Earth), 10 the Moon, 11 the Sun, 12 the solar-system
// barycentre, 13 the Earth-Moon barycentre.
bool JPLeph(std::vector<double>& d, int target, int centre, double st[6]);

// Opens a JPL binary ephemeris file (DE200, DE405, DE406 layouts, either
// byte order); JPLeph and blockJPL then read it.
bool JPLopen(const std::string& path);

// Positions (AU, J2000 equator) relative to the solar-system barycentre of
// the perturbing bodies of the orbit integrator at TT date d, from the open
// JPL file, in this order: Sun, Mercury, Venus, Earth-Moon barycentre, Mars,
// Jupiter, Saturn, Uranus, Neptune, Pluto.
bool blockJPL(std::vector<double>& d, double positions[][3]);
inline constexpr int JplPerturberCount = 10;

// ---- Time ---------------------------------------------------------------

// TT - UT in seconds at the given Julian day; finite for every JD.
double newDT(double jd);

// ---- Satellites (states relative to the planet, J2000 equator) -----------

// t = TT days from JD 2451545.0; n = 1 Phobos, 2 Deimos.
bool MarsSat(double t, int n, double st[6]);
// t = TT days from JD 2443000.5; n = 1..4 Io, Europa, Ganymede, Callisto.
bool JupiterSat(double t, int n, double st[6]);
// TT JD; n = 0..3 Himalia, Elara, Pasiphae, Sinope.
bool JupiterFaint(double jdTT, int n, double st[6]);
// t1 = TT days from JD 2444240.0, t2 = TT days from JD 2451545.0;
// n = 1..8 Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion, Iapetus.
bool SaturnSat(double t1, double t2, int n, double st[6]);
// t = TT days from JD 2444239.5; n = 1..5 Miranda, Ariel, Umbriel,
// Titania, Oberon.
bool UranusSat(double t, int n, double st[6]);

// ---- The Moon -----------------------------------------------------------

// Mean lunar orbit at a TT JD, referred to the mean ecliptic and equinox of
// the date (the elements table precesses them to J2000 itself):
// el[0] a (km), [1] e, [2] i, [3] node, [4] argument of perigee,
// [5] mean anomaly, [6] mean longitude.
void MoonOrbit(double jdTT, double el[7]);

// Orientation of the Moon at a TT JD, optical and physical libration
// together, as Euler angles on the mean ecliptic and equinox of the date:
// [0] phi, the longitude of the ascending node of the lunar equator,
// [1] theta, its inclination, [2] psi, the angle from that node to the prime
// meridian. Rotating mean-ecliptic coordinates about Z by phi, about X by
// theta and about Z by psi (rotations of the axes) gives selenographic
// coordinates (x toward the mean sub-Earth meridian, z the north pole).
void librate(double jd, double angles[3]);

// ---- Two-body -----------------------------------------------------------

// State (J2000 ecliptic) to elements with mu = GM of Sun + body (AU^3/d^2):
// el[0] a (AU; for a parabola the perihelion distance q, for a hyperbola
// negative), [1] e, [2] i, [3] node, [4] argument of perihelion, [5] mean
// anomaly (for a parabola the mean anomaly of Barker's equation), [6] mean
// motion (rad/day), [7] argument of latitude u = omega + true anomaly.
bool Classel(const double st[6], double el[8], double mu);
// Elements (el[0..6] as Classel fills them) back to a state.
bool Posvel(const double el[7], double st[6], double mu);
// Two-body propagation of st0 at TT JD t0 to st at TT JD t (any conic).
bool UniVar(double t, double t0, double mu, const double st0[6], double st[6]);

// J2000 equator to J2000 ecliptic, position and velocity; in may equal out.
void EquaToEcli2000Ex(const double in[6], double out[6]);

// ---- Precession, nutation and obliquity ----------------------------------

// out[0] mean obliquity, [1] true obliquity, [2] rate of [0], [3] rate of
// [1], [4] nutation in longitude, [5] nutation in obliquity, [6] rate of
// [4], [7] rate of [5].
void IERSobliquity(std::vector<double>& d, double out[8]);
void IAUobliquity(std::vector<double>& d, double out[8]);
// out[0] nutation in longitude, [1] nutation in obliquity.
void IERSnutation(std::vector<double>& d, double out[2]);
void IAUnutation(std::vector<double>& d, double out[2]);
double IERSmeanEps(std::vector<double>& d);
double IAUmeanEps(std::vector<double>& d);
double IERStrueEps(std::vector<double>& d);
double IAUtrueEps(std::vector<double>& d);
// J2000 equator and equinox to the true equator and equinox of d; in may
// equal out.
void FK5toTrueExIERS(std::vector<double>& d, const double in[3], double out[3]);
void FK5toTrueExIAU(std::vector<double>& d, const double in[3], double out[3]);
// Nutation matrices (mean to true of date), applied as m * v.
void IERSequaNut(std::vector<double>& d, double m[3][3]);
void IAUequaNut(std::vector<double>& d, double m[3][3]);
void IERSecliNut(std::vector<double>& d, double m[3][3]);
void IAUecliNut(std::vector<double>& d, double m[3][3]);
// Precession matrices from date `from` to date `to`, applied as m * v.
void IERSequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IAUequaPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IERSecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
void IAUecliPre(std::vector<double>& from, std::vector<double>& to, double m[3][3]);
// Precesses orbital angles (inclination, node, argument of perihelion,
// referred to the ecliptic and equinox of `from`) to those of `to`.
void IERSpreOrb(std::vector<double>& from, std::vector<double>& to,
                double& inclination, double& node, double& perihelion);
void IAUpreOrb(std::vector<double>& from, std::vector<double>& to,
               double& inclination, double& node, double& perihelion);

// Precession quantities from d1 to d2. The twelve quantities, by index:
//  0 sin(pi)sin(Pi), 1 sin(pi)cos(Pi), 2 pi, 3 Pi, 4 p (general precession
//  in longitude), 5 theta, 6 zeta, 7 z, 8 epsilon (mean obliquity at d2),
//  9 omega (inclination of the mean equator of d2 on the ecliptic of d1),
//  10 psi (luni-solar precession), 11 chi (planetary precession).
// Quantities first..last-1 go to out[0 .. n-1] and their rates per day to
// out[n .. 2n-1], n = last - first; out is enlarged when it is smaller.
// The rates are those of the quantities as the interval grows at its start
// with d2 held fixed, that is -d/d(d1).
// Z(-zeta), Y(theta), Z(-z) with (first, last) = (5, 8) rotates the mean
// equator of d1 to that of d2; with d2 = J2000, Z(-zeta) at rate out[4],
// Y(theta) at rate -out[3] and Z(-z) at rate out[5] carry a state of the
// date d1 to J2000, velocity included.
void IERSprecession(std::vector<double>& d1, std::vector<double>& d2,
                    std::vector<double>& out, int first, int last);
void IAUprecession(std::vector<double>& d1, std::vector<double>& d2,
                   std::vector<double>& out, int first, int last);

// ---- The function table -------------------------------------------------

struct EphemLibFunctions {
    bool (*Planet)(std::vector<double>&, int, double[6]);
    bool (*JPLeph)(std::vector<double>&, int, int, double[6]);
    bool (*JPLopen)(const std::string&);
    bool (*blockJPL)(std::vector<double>&, double[][3]);
    double (*newDT)(double);
    bool (*MarsSat)(double, int, double[6]);
    bool (*JupiterSat)(double, int, double[6]);
    bool (*JupiterFaint)(double, int, double[6]);
    bool (*SaturnSat)(double, double, int, double[6]);
    bool (*UranusSat)(double, int, double[6]);
    void (*MoonOrbit)(double, double[7]);
    void (*librate)(double, double[3]);
    bool (*Classel)(const double[6], double[8], double);
    bool (*Posvel)(const double[7], double[6], double);
    bool (*UniVar)(double, double, double, const double[6], double[6]);
    void (*EquaToEcli2000Ex)(const double[6], double[6]);
    void (*IERSobliquity)(std::vector<double>&, double[8]);
    void (*IAUobliquity)(std::vector<double>&, double[8]);
    void (*IERSnutation)(std::vector<double>&, double[2]);
    void (*IAUnutation)(std::vector<double>&, double[2]);
    double (*IERSmeanEps)(std::vector<double>&);
    double (*IAUmeanEps)(std::vector<double>&);
    double (*IERStrueEps)(std::vector<double>&);
    double (*IAUtrueEps)(std::vector<double>&);
    void (*FK5toTrueExIERS)(std::vector<double>&, const double[3], double[3]);
    void (*FK5toTrueExIAU)(std::vector<double>&, const double[3], double[3]);
    void (*IERSequaNut)(std::vector<double>&, double[3][3]);
    void (*IAUequaNut)(std::vector<double>&, double[3][3]);
    void (*IERSecliNut)(std::vector<double>&, double[3][3]);
    void (*IAUecliNut)(std::vector<double>&, double[3][3]);
    void (*IERSequaPre)(std::vector<double>&, std::vector<double>&, double[3][3]);
    void (*IAUequaPre)(std::vector<double>&, std::vector<double>&, double[3][3]);
    void (*IERSecliPre)(std::vector<double>&, std::vector<double>&, double[3][3]);
    void (*IAUecliPre)(std::vector<double>&, std::vector<double>&, double[3][3]);
    void (*IERSpreOrb)(std::vector<double>&, std::vector<double>&, double&, double&, double&);
    void (*IAUpreOrb)(std::vector<double>&, std::vector<double>&, double&, double&, double&);
    void (*IERSprecession)(std::vector<double>&, std::vector<double>&, std::vector<double>&, int, int);
    void (*IAUprecession)(std::vector<double>&, std::vector<double>&, std::vector<double>&, int, int);
};

// The real library.
const EphemLibFunctions& RealEphemLib();
// The table every call above goes through (the real library unless a test
// installed another).
const EphemLibFunctions& ActiveEphemLib();
// Installs a table (nullptr restores the real library). For tests.
void InstallEphemLib(const EphemLibFunctions* table);
