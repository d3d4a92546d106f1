#include "core/engine/iers_model.h"

#include <gtest/gtest.h>

namespace {

TEST(IersModelTest, DefaultsToIers) {
    EXPECT_EQ(IersModelFlag, 1);
}

TEST(IersModelTest, ConstantsFollowTheFlag) {
    IersModelFlag = 1;
    EXPECT_EQ(AstronomicalUnitKm(), 149597870.691);
    EXPECT_EQ(EarthRadiusKm(), 6378.13649);
    IersModelFlag = 0;
    EXPECT_EQ(AstronomicalUnitKm(), 149597870.0);
    EXPECT_EQ(EarthRadiusKm(), 6378.14);
    IersModelFlag = 1;
    EXPECT_EQ(AstronomicalUnitKm(), 149597870.691);
}

}  // namespace
