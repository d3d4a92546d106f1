// Force sources for the orbit integrator tests.
#pragma once

#include "minorplanets/integration/orbit_force_source.h"

#include <atomic>
#include <limits>
#include <vector>

namespace orbit_tests {

// GM of the Sun (AU^3/day^2), the integrator's first perturber.
inline constexpr double SunGM = 0.0002959122082855911;

// The Sun alone, fixed at the barycentre: the integration is then a
// two-body problem.
class SunAlone : public OrbitForceSource {
public:
    int PerturberCount() const override { return 1; }
    double PerturberGM(int) const override { return SunGM; }
    bool PerturberPositions(double t, double positions[][3]) override
    {
        if (recordTimes)
            times.push_back(t);
        if (!(t >= failBelow && t <= failAbove))
            return true;
        positions[0][0] = positions[0][1] = positions[0][2] = 0.0;
        return false;
    }
    bool SunBarycentricState(double t, double state[6]) override
    {
        if (!(t >= failBelow && t <= failAbove))
            return true;
        for (int i = 0; i < 6; ++i)
            state[i] = 0.0;
        return false;
    }
    bool SetUpBlock(bool, double) override
    {
        ++blocksSetUp;
        return false;
    }

    // Every request outside [failBelow, failAbove] fails.
    double failBelow = -std::numeric_limits<double>::infinity();
    double failAbove = std::numeric_limits<double>::infinity();
    bool recordTimes = false;
    std::vector<double> times;
    int blocksSetUp = 0;
};

}  // namespace orbit_tests
