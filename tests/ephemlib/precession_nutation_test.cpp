// Precession, nutation and obliquity under the IAU and IERS models.
#include "ephemlib/ephemlib.h"
#include "model_test_support.h"

#include <erfa.h>
#include <gtest/gtest.h>

namespace {

using namespace model_test;

// ERFA's own test suite (t_erfa_c.c): eraObl80, eraNut80, eraNut00a,
// eraPmat76, eraPrec76, eraNutm80 at the dates it uses.
TEST(PrecessionNutation, IauMembersGiveErfasPublishedTestValues)
{
    std::vector<double> d = Date(kMjdZero, 54388.0);
    EXPECT_NEAR(IAUmeanEps(d), 0.4090751347643816218, 1e-14);

    double nut[2];
    d = Date(kMjdZero, 53736.0);
    IAUnutation(d, nut);
    EXPECT_NEAR(nut[0], -0.9643658353226563966e-5, 1e-13);
    EXPECT_NEAR(nut[1], 0.4060051006879713322e-4, 1e-13);

    double m[3][3];
    IAUequaNut(d, m);
    const double nutm80[3][3] = {
        {0.9999999999534999268, 0.8847935789636432161e-5, 0.3835906502164019142e-5},
        {-0.8847780042583435924e-5, 0.9999999991366569963, -0.4060052702727130809e-4},
        {-0.3836265729708478796e-5, 0.4060049308612638555e-4, 0.9999999991684415129}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], nutm80[i][j], 1e-12) << i << j;

    std::vector<double> j2000 = Date(2451545.0);
    std::vector<double> to = Date(kMjdZero, 50123.9999);
    IAUequaPre(j2000, to, m);
    const double pmat76[3][3] = {
        {0.9999995504328350733, 0.8696632209480960785e-3, 0.3779153474959888345e-3},
        {-0.8696632209485112192e-3, 0.9999996218428560614, -0.1643284776111886407e-6},
        {-0.3779153474950337910e-3, -0.1643306746147366896e-6, 0.9999999285899790119}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], pmat76[i][j], 1e-12) << i << j;

    std::vector<double> from = Date(kMjdZero, 33282.0);
    to = Date(kMjdZero, 51544.0);
    std::vector<double> angles;
    IAUprecession(from, to, angles, 5, 8);
    ASSERT_EQ(angles.size(), 6u);
    EXPECT_NEAR(angles[0], 0.4858945471687296760e-2, 1e-12); // theta
    EXPECT_NEAR(angles[1], 0.5588961642000161243e-2, 1e-12); // zeta
    EXPECT_NEAR(angles[2], 0.5589922365870680624e-2, 1e-12); // z
}

TEST(PrecessionNutation, IersNutationIsIau2000A)
{
    // ERFA t_erfa_c.c, eraNut00a.
    std::vector<double> d = Date(kMjdZero, 53736.0);
    double nut[2];
    IERSnutation(d, nut);
    EXPECT_NEAR(nut[0], -0.9630909107115518431e-5, 1e-13);
    EXPECT_NEAR(nut[1], 0.4063239174001678710e-4, 1e-13);
}

// Meeus, Astronomical Algorithms (2nd ed.), example 22.a: 1987 April 10,
// 0h TD: delta psi = -3.788", delta epsilon = +9.443",
// epsilon0 = 23 deg 26' 27.407", epsilon = 23 deg 26' 36.850".
TEST(PrecessionNutation, MeeusExample22a)
{
    std::vector<double> d = Date(2446895.5);
    double rec[8];
    IAUobliquity(d, rec);
    EXPECT_NEAR(rec[4] / kArcsec, -3.788, 0.002);
    EXPECT_NEAR(rec[5] / kArcsec, 9.443, 0.002);
    EXPECT_NEAR(rec[0] / kArcsec, 23 * 3600 + 26 * 60 + 27.407, 0.002);
    EXPECT_NEAR(rec[1] / kArcsec, 23 * 3600 + 26 * 60 + 36.850, 0.003);
    EXPECT_DOUBLE_EQ(IAUmeanEps(d), rec[0]);
    EXPECT_DOUBLE_EQ(IAUtrueEps(d), rec[1]);
    // The IERS model agrees to the milliarcsecond level.
    EXPECT_NEAR(IERSmeanEps(d) / kArcsec, 23 * 3600 + 26 * 60 + 27.407, 0.01);
    EXPECT_NEAR(IERStrueEps(d) / kArcsec, 23 * 3600 + 26 * 60 + 36.850, 0.01);
}

TEST(PrecessionNutation, IersPrecessionFollowsErfasCorrectedIau1976Matrix)
{
    std::vector<double> j2000 = Date(2451545.0);
    for (double centuries : {-2.0, -0.5, 0.3, 1.0, 2.0}) {
        std::vector<double> to = Date(2451545.0 + 36525.0 * centuries);
        double m[3][3], rb[3][3], rp[3][3], rbp[3][3];
        IERSequaPre(j2000, to, m);
        eraBp00(to[0], to[1], rb, rp, rbp);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], rp[i][j], 1e-8 * std::abs(centuries)) << centuries;
        // ... and differs from the IAU matrix by the rate corrections.
        double iau[3][3];
        IAUequaPre(j2000, to, iau);
        EXPECT_GT(std::abs(iau[0][1] - m[0][1]), 1e-7 * std::abs(centuries));
    }
}

TEST(PrecessionNutation, PrecessionMatricesComposeAndInvert)
{
    std::vector<double> a = Date(2415020.5), b = Date(2451545.0, 0.25), c = Date(2488070.0);
    using Fn = void (*)(std::vector<double>&, std::vector<double>&, double[3][3]);
    for (Fn pre : {Fn(&IAUequaPre), Fn(&IERSequaPre), Fn(&IAUecliPre), Fn(&IERSecliPre)}) {
        double ab[3][3], ba[3][3], ac[3][3], bc[3][3];
        pre(a, b, ab);
        pre(b, a, ba);
        pre(a, c, ac);
        pre(b, c, bc);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double identity = 0.0, composed = 0.0;
                for (int k = 0; k < 3; ++k) {
                    identity += ba[i][k] * ab[k][j];
                    composed += bc[i][k] * ab[k][j];
                }
                EXPECT_NEAR(identity, i == j ? 1.0 : 0.0, 1e-9);
                EXPECT_NEAR(composed, ac[i][j], 1e-8);
            }
    }
}

TEST(PrecessionNutation, EclipticAndEquatorialPrecessionDescribeTheSameEquinoxAndEcliptic)
{
    using Pre = void (*)(std::vector<double>&, std::vector<double>&, double[3][3]);
    using Eps = double (*)(std::vector<double>&);
    struct ModelFns { Pre equ; Pre ecl; Eps eps; };
    for (ModelFns f : {ModelFns{&IAUequaPre, &IAUecliPre, &IAUmeanEps},
                       ModelFns{&IERSequaPre, &IERSecliPre, &IERSmeanEps}}) {
        std::vector<double> d1 = Date(2415020.0), d2 = Date(2488070.0);
        double p[3][3], e[3][3];
        f.equ(d1, d2, p);
        f.ecl(d1, d2, e);
        const double eps1 = f.eps(d1), eps2 = f.eps(d2);
        // The equinox of d2 in the ecliptic frame of d1, both ways.
        const double equinox[3] = {p[0][0], std::cos(eps1) * p[0][1] + std::sin(eps1) * p[0][2],
                                   std::cos(eps1) * p[0][2] - std::sin(eps1) * p[0][1]};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(equinox[k], e[0][k], 2e-8) << k;
        // The ecliptic pole of d2 in the ecliptic frame of d1, both ways.
        double pole[3];
        for (int k = 0; k < 3; ++k) pole[k] = -std::sin(eps2) * p[1][k] + std::cos(eps2) * p[2][k];
        const double poleEcl[3] = {pole[0], std::cos(eps1) * pole[1] + std::sin(eps1) * pole[2],
                                   std::cos(eps1) * pole[2] - std::sin(eps1) * pole[1]};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(poleEcl[k], e[2][k], 2e-8) << k;
    }
}

// Lieske et al. (1977), the J2000 forms quoted by the IERS Conventions
// (1996), arc seconds, t in centuries from J2000.
TEST(PrecessionNutation, PrecessionQuantitiesFromJ2000MatchLieskesSeries)
{
    std::vector<double> j2000 = Date(2451545.0);
    const double eps0 = 84381.448;
    for (double t : {-1.0, 0.5, 1.0}) {
        std::vector<double> to = Date(2451545.0 + 36525.0 * t);
        std::vector<double> q(24, 0.0);
        IAUprecession(j2000, to, q, 0, 12);
        ASSERT_EQ(q.size(), 24u);
        const double pi = 47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t;
        const double Pi = 174.876384 * 3600 - 869.8089 * t + 0.03536 * t * t;
        const double p = 5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t;
        const double epsA = eps0 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t;
        const double omegaA = eps0 + 0.05127 * t * t - 0.007726 * t * t * t;
        const double psiA = 5038.7784 * t - 1.07259 * t * t - 0.001147 * t * t * t;
        const double chiA = 10.5526 * t - 2.38064 * t * t - 0.001125 * t * t * t;
        EXPECT_NEAR(q[0] / kArcsec, std::sin(pi * kArcsec) * std::sin(Pi * kArcsec) / kArcsec, 1e-6);
        EXPECT_NEAR(q[1] / kArcsec, std::sin(pi * kArcsec) * std::cos(Pi * kArcsec) / kArcsec, 1e-6);
        EXPECT_NEAR(q[2] / kArcsec, pi, 1e-6);
        EXPECT_NEAR(q[3] / kArcsec, Pi, 1e-6);
        EXPECT_NEAR(q[4] / kArcsec, p, 1e-6);
        EXPECT_NEAR(q[8] / kArcsec, epsA, 1e-6);
        EXPECT_NEAR(q[9] / kArcsec, omegaA, 2e-3) << t;
        EXPECT_NEAR(q[10] / kArcsec, psiA, 2e-3) << t;
        EXPECT_NEAR(q[11] / kArcsec, chiA, 2e-3) << t;
    }
}

TEST(PrecessionNutation, PrecessionSelectsTheRequestedQuantitiesAndEnlargesTheOutput)
{
    std::vector<double> d1 = Date(2451545.0), d2 = Date(2460000.5);
    std::vector<double> all(24, 0.0), some;
    IERSprecession(d1, d2, all, 0, 12);
    IERSprecession(d1, d2, some, 6, 9);
    ASSERT_EQ(some.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(some[k], all[6 + k]);
        EXPECT_EQ(some[3 + k], all[18 + k]);
    }
}

// The rates of the quantities are -d/d(d1) with d2 held fixed.
TEST(PrecessionNutation, PrecessionRatesMatchFiniteDifferences)
{
    using Fn = void (*)(std::vector<double>&, std::vector<double>&, std::vector<double>&, int, int);
    for (Fn precession : {Fn(&IAUprecession), Fn(&IERSprecession)}) {
        std::vector<double> d1 = Date(2460311.5, 0.3), d2 = Date(2451545.0);
        std::vector<double> q(24, 0.0);
        precession(d1, d2, q, 0, 12);
        const double h = 0.5;
        std::vector<double> before = Date(d1[0], d1[1] - h), after = Date(d1[0], d1[1] + h);
        std::vector<double> qb(24, 0.0), qa(24, 0.0);
        precession(before, d2, qb, 0, 12);
        precession(after, d2, qa, 0, 12);
        for (int k = 0; k < 12; ++k) {
            const double numeric = -(qa[k] - qb[k]) / (2.0 * h);
            EXPECT_NEAR(q[12 + k], numeric, 1e-12 + 1e-7 * std::abs(numeric)) << k;
        }
        EXPECT_GT(q[17], 0.0); // theta from d1 to J2000 falls as d1 moves on: -d/d(d1) > 0
    }
}

TEST(PrecessionNutation, ObliquityRecordRatesMatchFiniteDifferences)
{
    using Fn = void (*)(std::vector<double>&, double[8]);
    for (Fn obliquity : {Fn(&IAUobliquity), Fn(&IERSobliquity)}) {
        for (double jd : {2446895.5, 2451545.0, 2460000.25}) {
            std::vector<double> d = Date(jd);
            double rec[8], before[8], after[8];
            obliquity(d, rec);
            // Short against the fortnightly nutation, whose rate a central
            // difference of step h underestimates by (2 pi h / 13.66)^2 / 6.
            const double h = 0.002;
            std::vector<double> b = Date(jd, -h), a = Date(jd, h);
            obliquity(b, before);
            obliquity(a, after);
            for (int k : {0, 1, 4, 5}) {
                const int rate = k + 2;
                const double numeric = (after[k] - before[k]) / (2.0 * h);
                EXPECT_NEAR(rec[rate], numeric, 1e-14 + 1e-5 * std::abs(numeric)) << k;
            }
            EXPECT_NEAR(rec[1], rec[0] + rec[5], 1e-16);
        }
    }
}

TEST(PrecessionNutation, J2000ToTrueOfDateIsNutationTimesPrecessionInPlace)
{
    std::vector<double> j2000 = Date(2451545.0), d = Date(2460676.5, 0.125);
    double p[3][3], n[3][3];
    IERSequaPre(j2000, d, p);
    IERSequaNut(d, n);
    double v[3] = {0.3, -0.8, 0.52};
    double expected[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) expected[i] += n[i][k] * p[k][j] * v[j];
    FK5toTrueExIERS(d, v, v);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[k], expected[k], 1e-15);
}

TEST(PrecessionNutation, EclipticNutationShiftsLongitudesByDeltaPsi)
{
    std::vector<double> d = Date(2446895.5);
    double m[3][3], nut[2];
    IAUecliNut(d, m);
    IAUnutation(d, nut);
    const double lambda = 1.0, beta = 0.2;
    const double v[3] = {std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
    double r[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i] += m[i][j] * v[j];
    EXPECT_NEAR(std::atan2(r[1], r[0]), lambda + nut[0], 1e-15);
    EXPECT_NEAR(std::asin(r[2]), beta, 1e-15);
}

// ObserverGeocentricState turns a true-of-date state to J2000 by the
// obliquity record and the angles of IERSprecession(t, J2000, 5, 8):
// X by R[1] at R[3], Z by R[4] at R[6], X by -R[0] at -R[2], Z by -A[1] at
// A[4], Y by A[0] at -A[3], Z by -A[2] at A[5].
TEST(PrecessionNutation, ObserverRotationRebuiltFromTheAnglesIsTheInverseOfNutationTimesPrecession)
{
    struct ModelFns {
        void (*obliquity)(std::vector<double>&, double[8]);
        void (*precession)(std::vector<double>&, std::vector<double>&, std::vector<double>&, int, int);
        void (*equaPre)(std::vector<double>&, std::vector<double>&, double[3][3]);
        void (*equaNut)(std::vector<double>&, double[3][3]);
    };
    for (ModelFns f : {ModelFns{&IERSobliquity, &IERSprecession, &IERSequaPre, &IERSequaNut},
                       ModelFns{&IAUobliquity, &IAUprecession, &IAUequaPre, &IAUequaNut}}) {
        for (double jd : {2415020.5, 2451545.0 + 3.0, 2460676.5, 2488070.0}) {
            auto rotateToJ2000 = [&](double date, double s[6]) {
                std::vector<double> t = Date(date), j2000 = Date(2451545.0);
                double rec[8];
                std::vector<double> a;
                f.obliquity(t, rec);
                f.precession(t, j2000, a, 5, 8);
                RotateStateWithRate(rec[1], rec[3], 0, s);
                RotateStateWithRate(rec[4], rec[6], 2, s);
                RotateStateWithRate(-rec[0], -rec[2], 0, s);
                RotateStateWithRate(-a[1], a[4], 2, s);
                RotateStateWithRate(a[0], -a[3], 1, s);
                RotateStateWithRate(-a[2], a[5], 2, s);
            };
            // The rotation: columns of the J2000-to-true matrix, transposed.
            std::vector<double> t = Date(jd), j2000 = Date(2451545.0);
            double p[3][3], n[3][3];
            f.equaPre(j2000, t, p);
            f.equaNut(t, n);
            for (int axis = 0; axis < 3; ++axis) {
                double s[6] = {};
                s[axis] = 1.0;
                rotateToJ2000(jd, s);
                for (int i = 0; i < 3; ++i) {
                    double np = 0.0;
                    for (int k = 0; k < 3; ++k) np += n[axis][k] * p[k][i];
                    EXPECT_NEAR(s[i], np, 1e-12) << (f.obliquity == &IERSobliquity) << " " << jd << " " << axis << " " << i;
                }
            }
            // The velocity: a vector fixed in the true frame seen from J2000.
            const double fixed[3] = {0.6, -0.3, 0.74};
            double s[6] = {fixed[0], fixed[1], fixed[2], 0.0, 0.0, 0.0};
            rotateToJ2000(jd, s);
            const double h = 0.002;
            double sb[6] = {fixed[0], fixed[1], fixed[2], 0, 0, 0}, sa[6] = {fixed[0], fixed[1], fixed[2], 0, 0, 0};
            rotateToJ2000(jd - h, sb);
            rotateToJ2000(jd + h, sa);
            for (int i = 0; i < 3; ++i) {
                const double numeric = (sa[i] - sb[i]) / (2.0 * h);
                EXPECT_NEAR(s[3 + i], numeric, 1e-13 + 1e-5 * std::abs(numeric)) << jd << " " << i;
            }
        }
    }
}

TEST(PrecessionNutation, PrecessedOrbitAnglesFollowTheEclipticPrecessionAndReturn)
{
    std::vector<double> from = Date(2433282.423), to = Date(2451545.0);
    for (double inc : {0.0, 0.2, 2.8}) {
        double i = inc, node = 1.3, peri = 4.0;
        IERSpreOrb(from, to, i, node, peri);
        // The orbit's pole, carried by the ecliptic precession matrix.
        double m[3][3];
        IERSecliPre(from, to, m);
        const double pole[3] = {std::sin(inc) * std::sin(1.3), -std::sin(inc) * std::cos(1.3), std::cos(inc)};
        double moved[3] = {};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) moved[r] += m[r][c] * pole[c];
        EXPECT_NEAR(std::cos(i), moved[2], 1e-14);
        if (inc > 0.0) {
            EXPECT_NEAR(std::sin(i) * std::sin(node), moved[0], 1e-14);
            EXPECT_NEAR(-std::sin(i) * std::cos(node), moved[1], 1e-14);
        }
        // Back again, to the precision with which the published series of
        // the ecliptic precession invert one another.
        IERSpreOrb(to, from, i, node, peri);
        EXPECT_NEAR(i, inc, 1e-9);
        if (inc > 0.0) {
            EXPECT_NEAR(node, 1.3, 1e-9);
        }
        EXPECT_NEAR(std::remainder(node + peri - 5.3, 2 * M_PI), 0.0, 1e-9);
    }
}

TEST(Frames, EquatorToEclipticRotatesPositionAndVelocityInPlace)
{
    const double eps = 84381.448 * kArcsec;
    double s[6] = {0.0, 0.0, 1.0, 0.0, 1.0, 0.0};
    EquaToEcli2000Ex(s, s);
    EXPECT_NEAR(s[0], 0.0, 1e-16);
    EXPECT_NEAR(s[1], std::sin(eps), 1e-16);
    EXPECT_NEAR(s[2], std::cos(eps), 1e-16);
    EXPECT_NEAR(s[4], std::cos(eps), 1e-16);
    EXPECT_NEAR(s[5], -std::sin(eps), 1e-16);
}

} // namespace
