#include "core/engine/notify.h"
#include "core/engine/station.h"
#include "tests/support/notify_capture.h"
#include "tests/support/scoped_station.h"

#include <gtest/gtest.h>

namespace {

using testing_support::NotifyCapture;
using testing_support::ScopedStation;

TEST(ScopedInstall, AnInnerGuardPutsBackTheOuterServiceNotTheDefault)
{
    NotifyCapture outer;
    {
        NotifyCapture inner;
        Notify("inner");
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    Notify("outer");
    ASSERT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.Messages()[0], "outer");
}

TEST(ScopedInstall, InstallReturnsTheServiceItReplaces)
{
    StationRecord paris;
    paris.altitude = 67;
    ScopedStation outer(paris);
    struct NoStation : CurrentStationProvider {
        const StationRecord* Current() const override { return nullptr; }
    } const none;
    const CurrentStationProvider* previous = InstallCurrentStationProvider(&none);
    EXPECT_EQ(previous, &outer);
    EXPECT_EQ(CurrentStationRecord().altitude, 0);  // the safe record at Greenwich
    EXPECT_EQ(InstallCurrentStationProvider(previous), &none);
    EXPECT_EQ(CurrentStationRecord().altitude, 67);
}

} // namespace
