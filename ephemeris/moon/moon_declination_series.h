// Instants of the Moon's greatest northern and southern declinations from
// the mean tropical month and the periodic terms of Meeus, Astronomical
// Algorithms, ch. 52 (JDE). Index k counts the extremes of each kind.
#pragma once

// north nonzero: the greatest northern declination of index k; zero: the
// greatest southern one.
double MoonDeclinationExtreme(int north, double k);

// The mean southern extreme of index k, without periodic terms.
double MeanSouthernDeclinationExtreme(double k);
