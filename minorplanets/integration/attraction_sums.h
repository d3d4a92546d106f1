// The attraction of the perturbers on a run of bodies whose positions are
// held in columns: each body's sum runs over the perturbers in their order,
// as one body at a time would. Include it only from a file compiled as the
// integrator is (-O3, -ffp-contract=off), where it is vectorised over the
// bodies.
#pragma once

#include <cmath>
#include <cstddef>

#ifndef KELVANE_ALWAYS_INLINE
#define KELVANE_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

// Adds GM r / |r|^3 of each of the `count` perturbers at `positions` to the
// accelerations ax, ay, az of the n bodies at x, y, z.
KELVANE_ALWAYS_INLINE void SumAttractions(const double* __restrict x, const double* __restrict y,
                                          const double* __restrict z, double* __restrict ax,
                                          double* __restrict ay, double* __restrict az, std::size_t n,
                                          const double (*positions)[3], const double* gm, int count)
{
    for (int j = 0; j < count; ++j) {
        const double px = positions[j][0], py = positions[j][1], pz = positions[j][2], mu = gm[j];
        for (std::size_t b = 0; b < n; ++b) {
            const double dx = px - x[b];
            const double dy = py - y[b];
            const double dz = pz - z[b];
            const double d2 = dx * dx + dy * dy + dz * dz;
            const double scale = mu / (d2 * std::sqrt(d2));
            ax[b] += scale * dx;
            ay[b] += scale * dy;
            az[b] += scale * dz;
        }
    }
}
