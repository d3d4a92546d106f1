// The library keeps the nutations it computed last: a date asked again, under
// either model, in any order, gives that model's own series (the library's
// IAU 2000A sum for IERS, ERFA's eraNut80 for IAU) to the bit.
#include "ephemlib/ephemlib.h"
#include "ephemlib/nutation_2000a.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NutationReuse, EachModelAndDateKeepsItsOwnValues)
{
    const double dates[][2] = {{2451545.0, 0.0}, {2460000.0, 0.25}, {2460000.0, 0.2500001}, {2415020.0, 0.5}};
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& date : dates) {
            std::vector<double> d{date[0], date[1]};
            double iers[2], iau[2], psi, eps;
            IERSnutation(d, iers);
            IAUnutation(d, iau);
            const ephemlib::NutationWithRates own = ephemlib::Nutation2000aWithRates(date[0], date[1]);
            EXPECT_EQ(iers[0], own.longitude);
            EXPECT_EQ(iers[1], own.obliquity);
            eraNut80(date[0], date[1], &psi, &eps);
            EXPECT_EQ(iau[0], psi);
            EXPECT_EQ(iau[1], eps);
            // The true obliquity reuses the same nutation.
            EXPECT_EQ(IERStrueEps(d), IERSmeanEps(d) + iers[1]);
        }
    }
}

} // namespace
