// The date fields of the precession dialog: a text that is either a Julian
// day (a plain number, read in TT) or a date, its switch between the two
// forms, and Besselian years as Julian days.
#pragma once

#include "core/time/time_types.h"

#include <string>

// The JD (TT) of the beginning of a Besselian year:
// (year - 1900) x 365.242198781 + 2415020.31352.
double BesselianYearJD(int year);

// A JD as the fields show it: "%17.5f".
std::string JdFieldText(double jd);

// The Instant a field's text stands for: a plain number is a JD in TT
// (a text that is no number reads as JD 0), any other text a date in TT.
Instant InstantFromDateField(const std::string& text);

// The other form of a field: a plain number becomes the default date text
// of that JD in TT; a date becomes the "%17.5f" JD of its Instant in its
// own scale. `jd` is the JD the field now stands for.
struct SwitchedDateField {
    double jd = 0.0;
    std::string text;
};
SwitchedDateField SwitchDateForm(const std::string& text);
