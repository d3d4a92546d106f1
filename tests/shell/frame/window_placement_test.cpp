#include "shell/frame/window_placement.h"
#include "shell/frame/window_tiling.h"

#include "platform/profile_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

void Store(MemoryProfileSettings& profile, int showCmd, int x1, int y1, int x2, int y2)
{
    for (auto [key, value] : {std::pair{"showCmd", showCmd}, {"flags", 0}, {"x1", x1},
                              {"y1", y1}, {"x2", x2}, {"y2", y2}})
        profile.writeInt("astro", key, value);
}

TEST(MainPlacement, MaximisedOrIncompletePlacementRestoresNothing)
{
    MemoryProfileSettings empty;
    EXPECT_FALSE(ReadMainPlacement(empty));

    MemoryProfileSettings maximised;
    Store(maximised, 3, 10, 20, 300, 400);
    EXPECT_FALSE(ReadMainPlacement(maximised));

    MemoryProfileSettings noY2;
    for (auto [key, value] : {std::pair{"showCmd", 1}, {"flags", 0}, {"x1", 10}, {"y1", 20},
                              {"x2", 300}})
        noY2.writeInt("astro", key, value);
    EXPECT_FALSE(ReadMainPlacement(noY2));

    MemoryProfileSettings garbled;
    Store(garbled, 1, 10, 20, 300, 400);
    garbled.write("astro", "x2", "wide");
    EXPECT_FALSE(ReadMainPlacement(garbled));
}

TEST(MainPlacement, WrittenPlacementReadsBack)
{
    MemoryProfileSettings profile;
    WindowPlacement placement;
    placement.showCmd = 1;
    placement.normal = QRect(40, 50, 600, 400);
    WriteMainPlacement(profile, placement);
    EXPECT_EQ(profile.read("astro", "x2").value_or(""), "640");
    const auto read = ReadMainPlacement(profile);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->showCmd, 1);
    EXPECT_EQ(read->normal, QRect(40, 50, 600, 400));
}

TEST(MainPlacement, WindowBeyondTheScreenIsPulledBackWithItsSize)
{
    const QRect pulled = KeepOnScreen(QRect(5000, 900, 400, 300), QSize(800, 800));
    EXPECT_EQ(pulled, QRect(768, 768, 400, 300));
    EXPECT_EQ(KeepOnScreen(QRect(10, 20, 400, 300), QSize(800, 800)), QRect(10, 20, 400, 300));
}

TEST(Tiling, VerticalTilesSideBySideHorizontalOneAboveTheOther)
{
    const QRect area(0, 0, 900, 600);
    EXPECT_EQ(TileRects(3, area, TileDirection::Vertical),
              (std::vector<QRect>{QRect(0, 0, 300, 600), QRect(300, 0, 300, 600),
                                  QRect(600, 0, 300, 600)}));
    EXPECT_EQ(TileRects(2, area, TileDirection::Horizontal),
              (std::vector<QRect>{QRect(0, 0, 900, 300), QRect(0, 300, 900, 300)}));
    EXPECT_TRUE(TileRects(0, area, TileDirection::Vertical).empty());
}

TEST(Tiling, ManyWindowsMakeAGridThatCoversTheArea)
{
    const QRect area(0, 0, 901, 601);
    for (int count : {4, 5, 7, 10}) {
        for (TileDirection direction : {TileDirection::Vertical, TileDirection::Horizontal}) {
            const std::vector<QRect> rects = TileRects(count, area, direction);
            ASSERT_EQ(static_cast<int>(rects.size()), count);
            long long covered = 0;
            for (const QRect& r : rects) {
                EXPECT_TRUE(area.contains(r)) << count;
                covered += static_cast<long long>(r.width()) * r.height();
            }
            EXPECT_EQ(covered, 901LL * 601) << count;
        }
    }
}

// Stored corners of +-2e9 would overflow the width and height: each axis is
// held to the screens, in 64-bit arithmetic.
TEST(MainPlacement, ExtremeCornersAreHeldToTheScreens)
{
    const QRect screens(0, 0, 1024, 768);
    struct Case {
        int x1, y1, x2, y2;
        std::optional<QRect> expected;
    };
    const Case cases[] = {
        {-2000000000, -2000000000, 2000000000, 2000000000, QRect(0, 0, 1024, 768)},
        {2000000000, 10, 2000000400, 310, QRect(1024 - 32, 10, 400, 300)},
        {-2000000000, 10, -1999999600, 310, QRect(0, 10, 400, 300)},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 1024, 768)},
        {2000000000, 0, -2000000000, 100, std::nullopt},
        {100, 100, 100, 200, std::nullopt},
        {60, 70, 560, 470, QRect(60, 70, 500, 400)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementOnScreens(c.x1, c.y1, c.x2, c.y2, screens), c.expected) << c.x1 << ' ' << c.x2;
}

} // namespace
