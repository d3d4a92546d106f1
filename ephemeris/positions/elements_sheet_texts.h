// The cell texts of the elements worksheet: one row of classical elements
// (a, e, i, Omega, omega, M, n) and one of equinoctial elements (L, a, k, h,
// q, p, n) per body and date, and the run's title.
#pragma once

#include "core/bodies/body_id.h"
#include "ephemeris/positions/osculating_elements.h"

#include <string>
#include <vector>

struct ElementsRowTexts {
    std::vector<std::string> classical;    // 7 texts
    std::vector<std::string> equinoctial;  // 7 texts
};

// The texts of a body's elements and element vector: a with 3 decimals for
// the Moon (its unit is the lunar orbit's) and 7 otherwise, e, k, h, q, p
// with 7, the angles in degrees with 6 (the degree sign before the point
// while unit symbols are shown), n in degrees per day with 6, or "...."
// for the Moon.
ElementsRowTexts FormatElementsRow(BodyId id, const OrbitalElements& elements, const double vector[6]);

// The row of a body without elements at that date: empty texts.
ElementsRowTexts BlankElementsRow();

// "<body> Osculating Orbital Elements (J2000)" for one body, "Planetary ..."
// for several, "(Date)" when the frame code asks for the mean ecliptic of
// the date.
std::string ElementsRunTitle(const std::vector<BodyId>& bodies, const char* frameCode);

// "J2000" when frameCode[1] is '0', else "Date" (the code holds at least two letters).
std::string ElementsEquinoxName(const char* frameCode);
