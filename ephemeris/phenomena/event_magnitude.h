// The visual magnitude of the body of PhenomenaBody at a phenomenon.
#pragma once

// bodyState and sunState: geocentric states (x, y, z first) of the body and
// of the Sun in one frame, at jd (TT). Ceres to Vesta and the loaded minor
// planets by their H and G; the planets by their magnitude law, Saturn with
// its rings' term.
double EventMagnitude(const double bodyState[8], const double sunState[8], double jd);
