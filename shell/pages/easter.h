// The date of Easter Sunday: by the Julian calendar's rule before 1583, by
// the Gregorian rule from 1583 on.
#pragma once

struct MonthDay {
    int month = 0;
    int day = 0;
};

// Easter by the Julian rule, as a Julian-calendar date; any year
// (astronomical numbering, so 0 is 1 BC).
MonthDay JulianEaster(int year);
// Easter by the Gregorian rule, as a Gregorian date; any year.
MonthDay GregorianEaster(int year);
// The Julian rule before 1583, the Gregorian one from then on.
MonthDay EasterDate(int year);

#include <string>

// The "Date of Easter" message: "Date of Easter : Sunday" and a line, then
// `count` dates from `firstYear` on ("April 11, 2004"), four to a line and
// separated by tabs.
std::string EasterMessage(int firstYear, int count);
