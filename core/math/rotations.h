// Rotations of the coordinate axes applied in place to 3-vectors and state
// 6-vectors. About X by t: y' = y cos t + z sin t, z' = z cos t - y sin t;
// about Y: x' = x cos t - z sin t, z' = z cos t + x sin t; about Z:
// x' = x cos t + y sin t, y' = y cos t - x sin t.
// The axis is 'X', 'Y', 'Z' (either case) or 1, 2, 3; any other axis leaves
// the vector unchanged.
#pragma once

void RotateAboutAxis(double angle, int axis, double v[3]);

// The same rotation applied to the position s[0..2] and the velocity s[3..5].
void RotateStateAboutAxis(double angle, int axis, double s[6]);

// Rotation by an angle that changes at `rate` (radians per day): positions
// as RotateAboutAxis; velocities v' = R v + rate (dR/dangle) r.
void RotateStateWithRate(double angle, double rate, int axis, double s[6]);
