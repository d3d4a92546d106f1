#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

namespace {

int recordedBody = -1;

bool FakePlanet(std::vector<double>&, int body, double st[6])
{
    recordedBody = body;
    for (int k = 0; k < 6; ++k) st[k] = k + 1.0;
    return false;
}

TEST(EphemLibDispatch, InstalledTableReceivesTheCallAndRestoreBringsBackTheRealOne)
{
    EphemLibFunctions fake = RealEphemLib();
    fake.Planet = &FakePlanet;
    InstallEphemLib(&fake);
    std::vector<double> d{2451545.0, 0.0};
    double st[6] = {};
    EXPECT_FALSE(Planet(d, 500, st));
    EXPECT_EQ(recordedBody, 500);
    EXPECT_DOUBLE_EQ(st[5], 6.0);
    InstallEphemLib(nullptr);
    EXPECT_EQ(&ActiveEphemLib(), &RealEphemLib());
}

} // namespace
