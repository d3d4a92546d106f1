// The Moon's ecliptic latitude at a new or full Moon, and the limits of it
// beyond which no eclipse can occur.
#pragma once

// |latitude| of the Moon on the J2000 ecliptic at a JD in TT, from the
// library's lunar theory (pi / 2 when it has no position).
double MoonAbsoluteEclipticLatitude(double jdTT);

// The button text of a new Moon whose |latitude| is betaRadians:
// "Central ", "Central?", "Partial ", "Partial?", or "" when no solar
// eclipse can occur.
const char* SolarEclipseButtonText(double betaRadians);

// Whether a full Moon at that |latitude| is worth the shadow test.
bool LunarEclipsePossible(double betaRadians);
