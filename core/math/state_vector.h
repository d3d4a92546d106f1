// State vectors as the position engine hands them out: eight doubles
// x, y, z (AU), vx, vy, vz (AU per day), r = |(x, y, z)| and
// v = |(vx, vy, vz)|. A void request leaves all eight 0.
#pragma once

inline constexpr int StateVectorSize = 8;

// |(v0, v1, v2)|.
double VectorLength3(const double v[3]);

// Sets s[6] and s[7] to the lengths of the position and the velocity.
void SetStateNorms(double s[8]);

// Sets all eight values to 0.
void ClearStateVector(double s[8]);

// True when the first n values are all finite.
bool IsFiniteVector(const double* v, int n);
