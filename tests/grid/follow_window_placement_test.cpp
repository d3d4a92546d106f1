// Where the follow window goes when the screen leaves it no good place.

#include "grid/follow_window_placement.h"

#include <gtest/gtest.h>

namespace {

const GridRect kScreen{0, 0, 400, 300};

TEST(FollowWindowPlacement, StaysOnTheScreenWhenNoSideHasRoom)
{
    // A cell filling the screen but for 10 pixels all round: the window
    // cannot clear it anywhere, so it is only moved onto the screen.
    const GridRect cell{10, 10, 390, 290};
    EXPECT_EQ(FollowWindowRect(GridRect{420, 200, 520, 250}, cell, kScreen), (GridRect{300, 200, 400, 250}));
}

TEST(FollowWindowPlacement, AWindowLargerThanTheScreenKeepsItsTopLeftOnIt)
{
    const GridRect cell{500, 500, 520, 520};  // off this screen: nothing to clear
    EXPECT_EQ(FollowWindowRect(GridRect{-50, -40, 450, 360}, cell, kScreen), (GridRect{0, 0, 500, 400}));
}

TEST(FollowWindowPlacement, AScreenAwayFromTheOriginCounts)
{
    const GridRect screen{1920, 0, 3840, 1080};
    const GridRect cell{3700, 500, 3800, 520};
    // Beside the cell it would reach past the right edge; moved back it
    // covers the cell, so it goes below.
    EXPECT_EQ(FollowWindowRect(GridRect{3830, 500, 3950, 560}, cell, screen), (GridRect{3720, 525, 3840, 585}));
}

} // namespace
