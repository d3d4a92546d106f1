// dT (TT - UT, seconds) as the eclipse computations take it: the value the
// user typed when dT is user defined, else the library's value at the date.
#pragma once

double EclipseDeltaTSeconds(double jdTT);
