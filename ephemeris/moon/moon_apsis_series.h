// Instants of the Moon's perigee and apogee from the mean anomalistic month
// and the periodic terms of Meeus, Astronomical Algorithms, ch. 50 (JDE).
// An integer k is a perigee, k + 0.5 the apogee after it.
#pragma once

// perigee nonzero: the perigee of index k; zero: the apogee.
double MoonApsisInstant(int perigee, double k);

// The mean perigee or apogee of index k, without periodic terms.
double MeanMoonApsis(double k);
