// What the orbit integrator needs of the solar system: the barycentric
// positions of the perturbing bodies with their GM, and the Sun's
// barycentric state that turns the integrated barycentric states into the
// heliocentric rows of a minor-planet set. Tests give it the Sun alone.
#pragma once

// The most perturbers a source gives (the Sun, eight planets and Pluto).
inline constexpr int MaxOrbitPerturbers = 10;

class BodySumWorkers;

class OrbitForceSource {
public:
    virtual ~OrbitForceSource() = default;

    // Number of perturbers (1 to MaxOrbitPerturbers) and the GM of each
    // (AU^3/day^2), in the order of the force sum.
    virtual int PerturberCount() const = 0;
    virtual double PerturberGM(int index) const = 0;

    // Prepares the perturbers for the 100-day block that begins at the TT JD
    // t (forward) or ends there (backward). True on failure.
    [[nodiscard]] virtual bool SetUpBlock(bool forward, double t)
    {
        (void)forward;
        (void)t;
        return false;
    }

    // Workers the block set-up may share its work with until told again
    // (nullptr: the calling thread alone); they are idle whenever
    // SetUpBlock is called.
    virtual void ShareSetUpWith(BodySumWorkers* workers) { (void)workers; }

    // Positions (AU, J2000 equator) of the perturbers relative to the
    // solar-system barycentre at the TT JD t, PerturberCount() rows. True on
    // failure.
    [[nodiscard]] virtual bool PerturberPositions(double t, double positions[][3]) = 0;

    // The Sun's state relative to the barycentre at the TT JD t: x, y, z
    // (AU), vx, vy, vz (AU/day), J2000 equator. True on failure.
    [[nodiscard]] virtual bool SunBarycentricState(double t, double state[6]) = 0;
};
