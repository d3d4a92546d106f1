// The functions of time whose zeros and extrema are the phenomena of
// Mercury and Venus seen from the Earth, and the refinements that find
// them near a seed. Each function takes a JD (TT) and works on the body of
// PhenomenaBody.
#pragma once

// sin(lambda_body - lambda_Sun) of the geocentric geometric longitudes,
// ecliptic and true equinox of date: zero at a conjunction.
double ConjunctionFunction(double jd);
// The angle Sun-Earth-body (radians) from the heliocentric J2000 states.
double ElongationFunction(double jd);
// x vy - y vx of the apparent geocentric state, equator and true equinox
// of date: zero at a station in right ascension.
double StationFunction(double jd);
// The time derivative of the brightness measure (r + D - R)(r + D + R) /
// (r^3 D^3), times r^3 D^3: zero at a greatest brilliancy.
double GreatestBrilliancyFunction(double jd);

// The refinements the tables make; each gives DBL_MAX when it finds no
// value. Tests put their own in place to see a table survive a failure.
class InnerPhenomenaRefiner {
public:
    virtual ~InnerPhenomenaRefiner() = default;
    // The conjunction within 0.2 day of the mean date.
    virtual double Conjunction(double mean) const;
    // The greatest elongation about the mean date; degrees receives its
    // angle.
    virtual double Elongation(double mean, double& degrees) const;
    // The station between the two dates (either order), from a Chebyshev
    // series of 5 coefficients of StationFunction.
    virtual double Station(double from, double to) const;
    // The greatest brilliancy between the two dates (either order).
    virtual double Brilliancy(double from, double to) const;
};

// The refinements on the position engine.
const InnerPhenomenaRefiner& EngineRefiner();

// Whether a refined date is a value (not DBL_MAX).
bool IsFound(double jd);
// jd + days; DBL_MAX when jd is.
double DaysAfter(double jd, double days);

// A station or a greatest brilliancy between two dates that came from
// other searches; DBL_MAX, with nothing searched, when either is absent.
double StationBetween(const InnerPhenomenaRefiner& refiner, double from, double to);
double BrilliancyBetween(const InnerPhenomenaRefiner& refiner, double from, double to);
