// Instants of the Moon's passages through the nodes of its orbit on the
// ecliptic from the mean draconic month and the periodic terms of Meeus,
// Astronomical Algorithms, ch. 51 (JDE). An integer k is an ascending node,
// k + 0.5 the descending node after it.
#pragma once

double MoonNodeInstant(double k);

// The mean node passage of index k, without periodic terms.
double MeanMoonNode(double k);
