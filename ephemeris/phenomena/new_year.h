// The start of a calendar year on the TT scale, which the yearly tables
// (phenomena, apsides) take as the bounds of their years.
#pragma once

// The JD (TT) of 1 January of the year at 0 h, in the calendar the program
// dates with (Julian before 1583, Gregorian from 1583).
double NewYearJdTT(int year);

// How many of the yearCount years from firstYear have ended by jd (TT): the
// years whose next 1 January at 0 h is not after jd, counted from the first.
int YearsEndedBy(int firstYear, int yearCount, double jd);
