// Instants of the Moon's phases from the mean lunation and the periodic
// terms of Meeus, Astronomical Algorithms, ch. 49. All instants are JDE (JD
// in Terrestrial Time). The lunation index k is an integer for a new Moon,
// k + 0.25 first quarter, k + 0.5 full Moon, k + 0.75 last quarter.
#pragma once

// Phase 0 new Moon, 1 first quarter, 2 full Moon, 3 last quarter, with
// their periodic terms; a phase above 3 gives the mean phase with the
// fourteen planetary-argument corrections only.
double MoonPhaseInstant(int phase, double k);

// The mean new Moon of lunation k, without periodic terms.
double MeanNewMoon(double k);

// The first lunation to list for a year that starts at jd0: the index
// floor((year - 2000) * 12.3685), lowered while its mean new Moon is later
// than jd0.
int FirstLunationIndex(int year, double jd0);

// The true new Moon that is the last one at or before jdTT.
double LastNewMoon(double jdTT);

// The index k of the new Moon LastNewMoon gives.
int LastNewMoonIndex(double jdTT);

// Brown's lunation number of a new Moon (lunation 953 began on 2000
// January 6), as the phases list numbers it.
int BrownLunationNumber(double newMoonJde);
