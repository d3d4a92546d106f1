/*
 * Checks how positions of minor planets are got from a set of tabulated states:
 * NearestTabulatedState picks the row nearest a date, and MinorPlanetState either returns that
 * row, as stored or turned into the other frame, or carries it to the date through UniVar with the
 * GM belonging to the body's number. The two-body routines Posvel, UniVar and Classel, and
 * StateFromElements, are checked against a Ceres fixture from Horizons and an independent solution
 * of Kepler's equation. Sets are built with IntegratedSet or SetAtEpoch. A RecordingEphemLib made
 * before a call records which UniVar calls it made, with their arguments. In these calls false
 * means success, and true means a refusal with the output zeroed.
 */
#include "minorplanets/positions/minor_planet_positions.h"

#include "tests/minorplanets/ceres_horizons_fixture.h"
#include "tests/minorplanets/minor_planet_test_sets.h"

#include "core/bodies/body_id.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"
#include "tests/minorplanets/sheets/sheet_test_bodies.h"
#include "tests/support/recording_ephemlib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace minor_planet_tests;
using testing_support::RecordingEphemLib;

// Row k of these tables has x = k + 1, so a row is known by its x.
std::vector<std::vector<double>> NumberedRows(int rows)
{
    // The other five components come from CircularState at radius 2.5 and phase 0.05 k; only x is
    // overwritten, so that a returned state shows which row it came from.
    std::vector<std::vector<double>> table;
    for (int k = 0; k < rows; ++k) {
        std::vector<double> row = CircularState(2.5, 0.05 * k);
        row[0] = k + 1.0;
        table.push_back(row);
    }
    return table;
}

// The six rows are 20 days apart: 2459800.5, 820.5, 840.5, 860.5, 880.5 and 900.5. A date exactly
// halfway between two rows goes to the earlier one. Dates outside the span, and NaN, take the row
// at that end: NaN takes the first row.
TEST(NearestTabulatedState, AtBetweenAndOutsideTheRows)
{
    // Six rows, 2459800.5 to 2459900.5.
    const MinorPlanetSet set = IntegratedSet(2459800.5, 2459800.5, 2459900.5, {Record(1, "Ceres", NumberedRows(6))});
    // The date asked, the index of the row expected and that row's own date.
    const struct {
        double jd;
        int row;
        double rowJd;
    } table[] = {
        {2459790.0, 0, 2459800.5},  // before the start
        {2459800.5, 0, 2459800.5},  // on the first row
        {2459810.5, 0, 2459800.5},  // halfway: the earlier row
        {2459810.6, 1, 2459820.5},
        {2459830.5, 1, 2459820.5},  // halfway again
        {2459839.0, 2, 2459840.5},
        {2459860.5, 3, 2459860.5},  // on a row inside
        {2459899.0, 5, 2459900.5},
        {2459900.5, 5, 2459900.5},  // on the last row
        {2459950.0, 5, 2459900.5},  // after the end
        {std::nan(""), 0, 2459800.5},
    };
    for (const auto& c : table) {
        const TabulatedState nearest = NearestTabulatedState(set, 0, c.jd);
        // NumberedRows gave row k the x value k + 1, so this identifies the row returned.
        EXPECT_EQ(nearest.state[0], c.row + 1.0) << c.jd;
        EXPECT_EQ(nearest.jd, c.rowJd) << c.jd;
    }
}

// With a single row there is no span, so every date, however far off, gets that row and the set's
// epoch.
TEST(NearestTabulatedState, ASetAtOneEpochAlwaysGivesItsState)
{
    const MinorPlanetSet set = SetAtEpoch(2459800.5, {Record(1, "Ceres", NumberedRows(1))});
    for (double jd : {2400000.5, 2459800.5, 2459810.5, 2500000.5}) {
        const TabulatedState nearest = NearestTabulatedState(set, 0, jd);
        EXPECT_EQ(nearest.state[0], 1.0);
        EXPECT_EQ(nearest.jd, 2459800.5);
    }
}

// The three rows are 20 days apart, so 2459820.5 falls exactly on row 1, which is data[6..11] in
// the flattened row-major array of six values per row.
TEST(MinorPlanetState, ADateOnARowIsTheRowUnchangedOrRotatedOnly)
{
    RecordingEphemLib fake;
    const MinorPlanetSet set = IntegratedSet(2459800.5, 2459800.5, 2459840.5, {Record(1, "Ceres", NumberedRows(3))});
    const std::vector<double> row = set.records[0].states.data;

    double out[8];
    ASSERT_FALSE(MinorPlanetState(0, true, 2459820.5, out, set));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(out[k], row[6 + k]) << k;
    // Slots 6 and 7 carry the length of the position vector and the length of the velocity vector.
    EXPECT_DOUBLE_EQ(out[6], std::hypot(row[6], row[7], row[8]));
    EXPECT_DOUBLE_EQ(out[7], std::hypot(row[9], row[10], row[11]));

    // With false, the row is rotated about the x axis by the same angle and formula that
    // MinorPlanetEquatorToEcliptic applies in the rotation test below. x is left as it was.
    ASSERT_FALSE(MinorPlanetState(0, false, 2459820.5, out, set));
    const double c = std::cos(0.40909262968940374);
    const double s = std::sin(0.40909262968940374);
    EXPECT_EQ(out[0], row[6]);
    EXPECT_DOUBLE_EQ(out[1], row[7] * c + row[8] * s);
    EXPECT_DOUBLE_EQ(out[2], row[8] * c - row[7] * s);
    EXPECT_DOUBLE_EQ(out[4], row[10] * c + row[11] * s);
    EXPECT_DOUBLE_EQ(out[5], row[11] * c - row[10] * s);
    // A date on a row needs no propagation, so UniVar is never called.
    EXPECT_EQ(fake.CountOf("UniVar"), 0);
}

TEST(MinorPlanetState, OtherDatesPropagateFromTheNearestRowWithTheBodysGM)
{
    // Record numbers 1, 0 and 4 choose the GMs listed in MinorPlanetGM's own test. The second
    // body, number 0, takes the shared value.
    const MinorPlanetSet set = IntegratedSet(
        2459800.5, 2459800.5, 2459840.5,
        {Record(1, "Ceres", NumberedRows(3)), Record(0, "2022 QX", NumberedRows(3)), Record(4, "Vesta", NumberedRows(3))});
    const struct {
        int index;
        double jd;
        double fromJd;
        int fromRow;
        double gm;
    } table[] = {
        {0, 2459825.0, 2459820.5, 1, 0.00029591220846019},
        {1, 2459825.0, 2459820.5, 1, 0.0002959122082855911},
        {2, 2459850.0, 2459840.5, 2, 0.00029591220832639},  // after the end
        {0, 2459700.0, 2459800.5, 0, 0.00029591220846019},  // back from the start
    };
    for (const auto& c : table) {
        // A new recorder for each case, so each case sees exactly its own single UniVar call.
        RecordingEphemLib fake;
        double out[8];
        ASSERT_FALSE(MinorPlanetState(c.index, true, c.jd, out, set));
        const auto calls = fake.CallsTo("UniVar");
        ASSERT_EQ(calls.size(), 1u) << c.jd;
        EXPECT_EQ(calls[0].args[0], c.jd);
        EXPECT_EQ(calls[0].args[1], c.fromJd);
        EXPECT_EQ(calls[0].args[2], c.gm);
        // The fourth argument begins with the starting state, and its x identifies the row used.
        EXPECT_EQ(calls[0].args[3], c.fromRow + 1.0);  // x of the row
    }
}

// States the two-body step cannot carry: at the Sun's centre, and on an
// ellipse of a = 1e300 AU, where the step does not converge.
TEST(MinorPlanetState, AStateTheTwoBodyStepCannotCarryIsAVoidRequest)
{
    // StateFromElements turns elements with a = 1e300 into a far-out state. UniVar must fail for
    // it, and for a state at the centre, before MinorPlanetState can be tested on them.
    const double mu = MinorPlanetGM(0);
    const double atCentre[6] = {0.0, 0.0, 0.0, 0.01, 0.0, 0.0};
    const double vast[6] = {1e300, 0.5, 0.1, 0.2, 0.3, 0.4};
    double farOut[6];
    ASSERT_FALSE(StateFromElements(0, vast, farOut));
    for (const double* state : {atCentre, static_cast<const double*>(farOut)}) {
        const double epoch = 2459800.5;
        double carried[6];
        ASSERT_TRUE(UniVar(epoch + 100.0, epoch, mu, state, carried)) << state[0];
        sheet_tests::LoadedSheetSet loaded(
            SetAtEpoch(epoch, {Record(0, "Nowhere", {std::vector<double>(state, state + 6)})}));

        // Prefilled with ones so that the zeros seen afterwards show the refusal wrote every slot.
        double out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        EXPECT_TRUE(MinorPlanetState(0, true, epoch + 100.0, out, loaded.Set())) << state[0];
        for (double v : out)
            EXPECT_EQ(v, 0.0);
        // The position engine has no place for it either, as for any body
        // it cannot compute.
        double engine[8];
        // The engine's minor planet 0 is the body of the set held by `loaded`, and the engine
        // refuses it too.
        EXPECT_TRUE(ComputeBodyState(InstantFromJD(TimeScaleTT, epoch + 100.0), LoadedMinorPlanetId(0), SunId,
                                     "0000", engine))
            << state[0];
        // On its own row it is the row as stored.
        EXPECT_FALSE(MinorPlanetState(0, true, epoch, out, loaded.Set()));
    }
}

TEST(MinorPlanetState, AnIndexOutsideTheSetIsRefused)
{
    const MinorPlanetSet set = SetAtEpoch(2459800.5, {Record(1, "Ceres", NumberedRows(1))});
    double out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Index 1 is one past the end of a one-record set, and -1 is before the start. Both are
    // refused, and all eight slots are zeroed.
    EXPECT_TRUE(MinorPlanetState(1, true, 2459800.5, out, set));
    EXPECT_TRUE(MinorPlanetState(-1, true, 2459800.5, out, set));
    for (double v : out)
        EXPECT_EQ(v, 0.0);
}

TEST(MinorPlanetGM, TheTablesByNumber)
{
    // Numbers 0 and 3 share one value, which suggests that only numbers with an entry of their own
    // get a distinct GM.
    EXPECT_EQ(MinorPlanetGM(1), 0.00029591220846019);
    EXPECT_EQ(MinorPlanetGM(2), 0.00029591220831759);
    EXPECT_EQ(MinorPlanetGM(4), 0.00029591220832639);
    EXPECT_EQ(MinorPlanetGM(7), 0.00029591220828719);
    EXPECT_EQ(MinorPlanetGM(324), 0.00029591220828819);
    EXPECT_EQ(MinorPlanetGM(0), 0.0002959122082855911);
    EXPECT_EQ(MinorPlanetGM(3), 0.0002959122082855911);
    // The constant of the periods is k (1 + m), not the root of GM.
    EXPECT_EQ(MinorPlanetGaussianConstant(1), 0.01720209896014924);
    EXPECT_EQ(MinorPlanetGaussianConstant(2), 0.01720209895185955);
    EXPECT_EQ(MinorPlanetGaussianConstant(4), 0.01720209895237217);
    // Number 7 has a GM of its own but the bare constant 0.01720209895 for periods, the same
    // constant that number 0 uses.
    EXPECT_EQ(MinorPlanetGaussianConstant(7), 0.01720209895);
    EXPECT_EQ(MinorPlanetGaussianConstant(0), 0.01720209895);
}

// Elliptic elements to a state by Kepler's equation, written out here
// independently of the library: a, e, i, node, peri, mean anomaly.
void KeplerState(const double el[6], double mu, double st[6])
{
    // The elements are a, e, i, node, argument of perihelion and mean anomaly, and angles are in
    // radians.
    const double a = el[0], e = el[1];
    double E = el[5];
    // Newton's iteration on E - e sin E = M, starting at E = M. Fifty steps is far more than a
    // Ceres-like e needs to converge.
    for (int k = 0; k < 50; ++k)
        E -= (E - e * std::sin(E) - el[5]) / (1.0 - e * std::cos(E));
    const double n = std::sqrt(mu / (a * a * a));
    const double b = a * std::sqrt(1.0 - e * e);
    // dE/dt follows from differentiating Kepler's equation: n = (1 - e cos E) dE/dt.
    const double dE = n / (1.0 - e * std::cos(E));
    // Position and velocity in the orbital plane, with x pointing to perihelion and b the
    // semi-minor axis.
    const double p[3] = {a * (std::cos(E) - e), b * std::sin(E), 0.0};
    const double v[3] = {-a * std::sin(E) * dE, b * std::cos(E) * dE, 0.0};
    const double cO = std::cos(el[3]), sO = std::sin(el[3]);
    const double ci = std::cos(el[2]), si = std::sin(el[2]);
    const double cw = std::cos(el[4]), sw = std::sin(el[4]);
    // P and Q are the perihelion and quarter-orbit directions in the reference frame. They are
    // built from node, inclination and argument of perihelion.
    const double P[3] = {cO * cw - sO * sw * ci, sO * cw + cO * sw * ci, sw * si};
    const double Q[3] = {-cO * sw - sO * cw * ci, -sO * sw + cO * cw * ci, cw * si};
    for (int k = 0; k < 3; ++k) {
        st[k] = P[k] * p[0] + Q[k] * p[1];
        st[3 + k] = P[k] * v[0] + Q[k] * v[1];
    }
}

TEST(TwoBody, PosvelOfHorizonsCeresElementsGivesHorizonsState)
{
    double el[7];
    std::copy(ceres_horizons::Elements, ceres_horizons::Elements + 6, el);
    // Posvel takes a seventh element, the mean motion n = sqrt(GM / a^3).
    el[6] = std::sqrt(ceres_horizons::KeplerianGM / std::pow(el[0], 3));
    double st[6];
    ASSERT_FALSE(Posvel(el, st, ceres_horizons::KeplerianGM));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(st[k], ceres_horizons::State[k], 1e-10) << k;
    for (int k = 3; k < 6; ++k)
        EXPECT_NEAR(st[k], ceres_horizons::State[k], 1e-12) << k;
}

TEST(TwoBody, UniVarFollowsKeplersEquation)
{
    const double mu = ceres_horizons::KeplerianGM;
    const double n = std::sqrt(mu / std::pow(ceres_horizons::Elements[0], 3));
    double st0[6];
    KeplerState(ceres_horizons::Elements, mu, st0);
    // Propagation is tested both forward and backward. 1000 days is about 0.6 of Ceres' roughly
    // 1681-day period.
    for (double days : {10.0, -10.0, 1000.0, -1000.0}) {
        double el[6];
        std::copy(ceres_horizons::Elements, ceres_horizons::Elements + 6, el);
        // Advancing the mean anomaly by n t gives the exact two-body answer for the reference
        // solution.
        el[5] += n * days;
        double expected[6];
        KeplerState(el, mu, expected);
        double st[6];
        ASSERT_FALSE(UniVar(ceres_horizons::EpochJD + days, ceres_horizons::EpochJD, mu, st0, st));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(st[k], expected[k], 1e-11) << days << " " << k;
        for (int k = 3; k < 6; ++k)
            EXPECT_NEAR(st[k], expected[k], 1e-13) << days << " " << k;
    }
}

TEST(OrbitalPeriodDays, HorizonsCeresPeriod)
{
    // Horizons gives PR = 1680.711199557247 days for these elements.
    std::vector<double> state(ceres_horizons::State, ceres_horizons::State + 6);
    const MinorPlanetSet set = SetAtEpoch(ceres_horizons::EpochJD, {Record(1, "Ceres", {state})});
    // The period is derived from the state, using the constant for number 1.
    const std::optional<double> period = OrbitalPeriodDays(0, set);
    ASSERT_TRUE(period.has_value());
    EXPECT_NEAR(*period, 1680.711199557247, 1e-5);
}

TEST(OrbitalPeriodDays, EachNumberUsesItsOwnConstant)
{
    // A circle of 1 AU at the speed k of the body's number: one period is
    // 2 pi / k.
    for (int number : {1, 2, 4, 0, 7}) {
        const double k = MinorPlanetGaussianConstant(number);
        // With GM = k squared, a speed of k at r = 1 is circular, so a = 1 and the period is 2 pi
        // sqrt(a^3 / GM) = 2 pi / k. A constant that differed from the body's own would break
        // this.
        const MinorPlanetSet set = SetAtEpoch(2451545.0, {Record(number, "x", {{1, 0, 0, 0, k, 0}})});
        const std::optional<double> period = OrbitalPeriodDays(0, set);
        ASSERT_TRUE(period.has_value());
        EXPECT_NEAR(*period, 6.283185307179586 / k, 1e-9) << number;
    }
}

TEST(OrbitalPeriodDays, NoPeriodOffAnEllipseOrOutsideTheSet)
{
    // At r = 1 with the constant of number 0, a speed of sqrt(2) k gives a parabola. 0.03 is above
    // that speed of about 0.0243, so it gives a hyperbola.
    const double escape = 0.01720209895 * std::sqrt(2.0);
    const MinorPlanetSet set = SetAtEpoch(
        2451545.0, {Record(0, "parabola", {{1, 0, 0, 0, escape, 0}}), Record(0, "hyperbola", {{1, 0, 0, 0, 0.03, 0}}),
                    Record(0, "at the Sun", {{0, 0, 0, 0, 0, 0}})});
    EXPECT_FALSE(OrbitalPeriodDays(0, set).has_value());
    EXPECT_FALSE(OrbitalPeriodDays(1, set).has_value());
    EXPECT_FALSE(OrbitalPeriodDays(2, set).has_value());
    // Index 3 is past the three records, and -1 is before them.
    EXPECT_FALSE(OrbitalPeriodDays(3, set).has_value());
    EXPECT_FALSE(OrbitalPeriodDays(-1, set).has_value());
}

TEST(StateFromElements, GivesTheEquatorialStateAndRoundTripsThroughTheElements)
{
    double equatorial[6];
    ASSERT_FALSE(StateFromElements(1, ceres_horizons::Elements, equatorial));

    // Back to the ecliptic with the same obliquity: the library's state.
    double ecliptic[6];
    std::copy(equatorial, equatorial + 6, ecliptic);
    MinorPlanetEquatorToEcliptic(ecliptic);
    double el[7];
    std::copy(ceres_horizons::Elements, ceres_horizons::Elements + 6, el);
    // Unlike the Posvel test above, the seventh element is zero here.
    el[6] = 0.0;
    double direct[6];
    ASSERT_FALSE(Posvel(el, direct, MinorPlanetGM(1)));
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(ecliptic[k], direct[k], 1e-15) << k;

    double back[8];
    // Classel takes the ecliptic state back to elements, which must match the fixture to 1e-9.
    ASSERT_FALSE(Classel(ecliptic, back, MinorPlanetGM(1)));
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(back[k], ceres_horizons::Elements[k], 1e-9) << k;

    // Horizons' state at the same epoch, to the accuracy the two GMs allow.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(ecliptic[k], ceres_horizons::State[k], 1e-8) << k;
}

TEST(StateFromElements, ElementsWithoutAnOrbitAreRefused)
{
    // a < 0 is taken with e = 0.5 < 1, which gives no orbit.
    const double bad[6] = {-1.0, 0.5, 0, 0, 0, 0};  // an ellipse with a < 0
    double out[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(StateFromElements(1, bad, out));
    for (double v : out)
        EXPECT_EQ(v, 0.0);
}

TEST(MinorPlanetRotation, EquatorAndEclipticRoundTrip)
{
    double s[6] = {1.0, -2.0, 0.5, 0.01, 0.002, -0.003};
    const double original[6] = {1.0, -2.0, 0.5, 0.01, 0.002, -0.003};
    MinorPlanetEquatorToEcliptic(s);
    // Equator to ecliptic turns y into y cos + z sin, the same formula seen in MinorPlanetState's
    // false case.
    EXPECT_NEAR(s[1], -2.0 * std::cos(0.40909262968940374) + 0.5 * std::sin(0.40909262968940374), 1e-15);
    MinorPlanetEclipticToEquator(s);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(s[k], original[k], 1e-15) << k;
}

TEST(IsSafeMinorPlanetDate, WithinAHundredDaysBoundsIncluded)
{
    const MinorPlanetSet atEpoch = SetAtEpoch(2459800.5, {Record(1, "Ceres", NumberedRows(1))});
    // A set at one epoch is safe within 100 days either side, and both bounds are included.
    EXPECT_TRUE(IsSafeMinorPlanetDate(atEpoch, 2459700.5));
    EXPECT_TRUE(IsSafeMinorPlanetDate(atEpoch, 2459900.5));
    EXPECT_TRUE(IsSafeMinorPlanetDate(atEpoch, 2459800.5));
    EXPECT_FALSE(IsSafeMinorPlanetDate(atEpoch, 2459900.5001));
    EXPECT_FALSE(IsSafeMinorPlanetDate(atEpoch, 2459700.4999));

    const MinorPlanetSet integrated =
        IntegratedSet(2459800.5, 2459700.5, 2460100.5, {Record(1, "Ceres", NumberedRows(21))});
    // An integrated set spanning 2459700.5 to 2460100.5 is safe from 100 days before its start to
    // 100 days after its end: from 2459600.5 to 2460200.5.
    EXPECT_TRUE(IsSafeMinorPlanetDate(integrated, 2459600.5));
    EXPECT_TRUE(IsSafeMinorPlanetDate(integrated, 2460200.5));
    EXPECT_TRUE(IsSafeMinorPlanetDate(integrated, 2459950.0));
    EXPECT_FALSE(IsSafeMinorPlanetDate(integrated, 2459600.4));
    EXPECT_FALSE(IsSafeMinorPlanetDate(integrated, 2460200.6));
}

}  // namespace
