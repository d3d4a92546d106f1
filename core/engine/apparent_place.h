// The two corrections that turn a light-time corrected position into an
// apparent one: the deflection of light by the Sun and the aberration due
// to the observer's motion.
#pragma once

// Shifts p (the body relative to the observer, AU) for the deflection of
// its light by the Sun; observer is the observer's heliocentric position.
// Sets LastElongation to the signed angle between the body and the Sun seen
// from the observer. No shift when the body lies within 1e-10 of the
// direction of the Sun or of the opposite one.
void ApplyLightDeflection(const double observer[3], double p[3]);

// Shifts p (the body relative to the observer, AU) for the aberration due
// to the observer's heliocentric velocity observer[3..5] (AU/day).
void ApplyAberration(const double observer[6], double p[3]);
