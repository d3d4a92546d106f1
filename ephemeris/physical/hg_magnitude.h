// The visual magnitude of a minor planet in the IAU H, G system (Bowell et
// al. 1989, adopted by the IAU in 1985).
#pragma once

// The magnitude at the phase angle a given by cosPhase = cos a, at r AU from
// the Sun and delta AU from the observer, of a body with absolute magnitude
// H and slope parameter G:
//   H + 5 log10(r delta) - 2.5 log10((1 - G) Phi1 + G Phi2),
//   Phi1 = exp(-3.33 tan(a/2)^0.63), Phi2 = exp(-1.87 tan(a/2)^1.22).
// A cosine a hair outside [-1, 1] (rounding of a dot product) counts as
// the nearest bound.
double HgMagnitude(double cosPhase, double r, double delta, double H, double G);
