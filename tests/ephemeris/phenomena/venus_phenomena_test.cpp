// Venus' geocentric phenomena: the events of 2020 against published
// dates, the table's layout, a refinement that fails in the middle of the
// list, and an event at the very start of a year.
//
// References (UT): greatest elongation east 2020 March 24, 46.1 degrees,
// and west August 13, 45.8 degrees (EarthSky, "Venus' greatest evening
// elongation on March 24", 2020); inferior conjunction June 3, 17:38, and
// superior conjunction 2021 March 26 (in-the-sky.org, D. Ford, computed
// from JPL's DE405).
#include "ephemeris/phenomena/venus_phenomena.h"

#include "ephemeris/phenomena/new_year.h"
#include "tests/ephemeris/phenomena/inner_phenomena_fixture.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"

#include <cfloat>
#include <cmath>

namespace {

// The list's order within a cycle.
enum { Superior, East, FirstBrilliancy, FirstStation, Inferior, SecondStation, SecondBrilliancy, West };

class VenusPhenomenaTest : public InnerPhenomenaTest {
protected:
    void SetUp() override { PhenomenaBody = VenusId; }

    // The cycle whose inferior conjunction lies within ten days of jd.
    static const VenusEvent* CycleOf(const std::vector<VenusEvent>& events, double jd)
    {
        for (std::size_t i = Inferior; i < events.size(); i += 8) {
            if (std::fabs(events[i].jd - jd) < 10.0)
                return &events[i - Inferior];
        }
        return nullptr;
    }
};

TEST_F(VenusPhenomenaTest, EventsOf2020AgainstPublishedDates)
{
    const std::vector<VenusEvent> events = FindVenusPhenomena(2020, 1);
    ASSERT_EQ(events.size() % 8, 0u);
    const VenusEvent* cycle = CycleOf(events, UtJd(2020, 6, 3, 17.6));
    ASSERT_NE(cycle, nullptr);
    EXPECT_NEAR(cycle[Inferior].jd, UtJd(2020, 6, 3, 17.0 + 38.0 / 60.0), 0.05);
    // The elongations are given to the day; their maximum is flat.
    EXPECT_NEAR(cycle[East].jd, UtJd(2020, 3, 24, 12.0), 0.75);
    EXPECT_NEAR(cycle[East].extra, 46.1, 0.05);
    EXPECT_NEAR(cycle[West].jd, UtJd(2020, 8, 13, 12.0), 0.75);
    EXPECT_NEAR(cycle[West].extra, 45.8, 0.05);
    EXPECT_NEAR(cycle[8 + Superior].jd, UtJd(2021, 3, 26, 12.0), 0.5);
    // The brilliancies and stations between the elongations and the
    // conjunction, in their order.
    for (int i = East; i < West; ++i)
        EXPECT_LT(cycle[i].jd, cycle[i + 1].jd) << i;
    EXPECT_EQ(cycle[Inferior].extra, 0.0);
}

TEST_F(VenusPhenomenaTest, TableOneRowAYear)
{
    PhenomenaTitle = "Geocentric Phenomena of Venus";
    testing_support::RecordingWorksheetWriter sheet;
    WriteVenusPhenomena(sheet, 2020, 2);
    EXPECT_EQ(PhenomenaBody, VenusId);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.columns, 9);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.Text(0, 0), "<<>>Geocentric Phenomena of Venus");
    EXPECT_EQ(sheet.Text(2, 2), "Brillancy");
    EXPECT_EQ(sheet.Text(8, 1), "Superior");
    // Beside the title's join, the two "Greatest" headings over two columns.
    ASSERT_EQ(sheet.joins.size(), 3u);
    EXPECT_EQ(sheet.joins[1], (testing_support::RecordedJoin{1, 1, 2, 1}));
    EXPECT_EQ(sheet.joins[2], (testing_support::RecordedJoin{6, 1, 7, 1}));

    EXPECT_EQ(sheet.Text(0, 3), "2020");
    EXPECT_EQ(sheet.Text(1, 3).rfind("Mar 24 22h (46°", 0), 0u);
    EXPECT_EQ(sheet.Text(4, 3), "Jun 03 18h");
    EXPECT_NEAR(std::stod(sheet.ExtraText(4, 3)), UtJd(2020, 6, 3, 17.6), 0.05);
    EXPECT_EQ(sheet.Text(7, 3).substr(0, 6), "Aug 13");
    EXPECT_EQ(sheet.Text(8, 3), "     ");  // no superior conjunction in 2020
    EXPECT_EQ(sheet.Text(0, 4), "2021");
    EXPECT_EQ(sheet.Text(8, 4).substr(0, 6), "Mar 26");
    EXPECT_EQ(sheet.Text(1, 4).substr(0, 6), "Oct 29");
    EXPECT_TRUE(sheet.writesOutside.empty());
}

// The engine's refinements, except that the conjunction seeded near
// `failing` is not found; it notes whether a search was ever asked for
// about an absent date.
class FailingConjunction : public InnerPhenomenaRefiner {
public:
    explicit FailingConjunction(double failing) : failing_(failing) {}
    double Conjunction(double mean) const override
    {
        return std::fabs(mean - failing_) < 5.0 ? DBL_MAX : InnerPhenomenaRefiner::Conjunction(mean);
    }
    double Station(double from, double to) const override
    {
        searchedFromAbsent |= !(std::fabs(from) < 1e9 && std::fabs(to) < 1e9);
        return InnerPhenomenaRefiner::Station(from, to);
    }
    double Brilliancy(double from, double to) const override
    {
        searchedFromAbsent |= !(std::fabs(from) < 1e9 && std::fabs(to) < 1e9);
        return InnerPhenomenaRefiner::Brilliancy(from, to);
    }
    mutable bool searchedFromAbsent = false;

private:
    double failing_;
};

// The inferior conjunction of 2020 not found: the stations and
// brilliancies searched from it are absent too and their cells stay
// blank, and every later event of the list is written.
TEST_F(VenusPhenomenaTest, FailedRefinementLeavesTheLaterEventsFilled)
{
    const FailingConjunction refiner(UtJd(2020, 6, 3, 17.6));
    testing_support::RecordingWorksheetWriter sheet;
    WriteVenusPhenomena(sheet, 2020, 2, refiner);
    EXPECT_FALSE(refiner.searchedFromAbsent);

    EXPECT_EQ(sheet.Text(1, 3).substr(0, 6), "Mar 24");
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(sheet.Text(col, 3), "     ") << col;
    EXPECT_EQ(sheet.Text(7, 3).substr(0, 6), "Aug 13");
    // 2021: the superior conjunction of March 26 and the next cycle's
    // elongation (October 29), brilliancy and station (December).
    EXPECT_EQ(sheet.Text(8, 4).substr(0, 6), "Mar 26");
    EXPECT_EQ(sheet.Text(1, 4).substr(0, 6), "Oct 29");
    EXPECT_EQ(sheet.Text(2, 4).substr(0, 3), "Dec");
    EXPECT_EQ(sheet.Text(3, 4).substr(0, 3), "Dec");
}

// The engine's refinements, with the superior conjunction seeded near
// `moved` put at 0h TT of 1 January of `year`.
class ConjunctionAtNewYear : public InnerPhenomenaRefiner {
public:
    ConjunctionAtNewYear(double moved, int year) : moved_(moved), newYear_(NewYearJdTT(year)) {}
    double Conjunction(double mean) const override
    {
        return std::fabs(mean - moved_) < 5.0 ? newYear_ : InnerPhenomenaRefiner::Conjunction(mean);
    }

private:
    double moved_;
    double newYear_;
};

// An event at 0h TT of 1 January goes into the row of the year it opens
// only.
TEST_F(VenusPhenomenaTest, EventAtNewYearInTheLaterYearsRow)
{
    const ConjunctionAtNewYear refiner(UtJd(2021, 3, 26, 6.0), 2021);
    testing_support::RecordingWorksheetWriter sheet;
    WriteVenusPhenomena(sheet, 2020, 2, refiner);
    EXPECT_EQ(sheet.Text(8, 3), "     ");
    EXPECT_EQ(sheet.Text(8, 4), "Jan 01 00h");
    EXPECT_EQ(sheet.Text(1, 4).substr(0, 6), "Oct 29");
}

// Cancelled once the search has passed 800 days, the table keeps the years
// the cycles found cover to their end (2020 and 2021: the next superior
// conjunction is in 2022 October), as a table of those years has them.
TEST_F(VenusPhenomenaTest, ACancelledTableKeepsTheYearsSearchedSoFar)
{
    PhenomenaTitle = "Geocentric Phenomena of Venus";
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 800;
    WriteVenusPhenomena(cancelled, 2020, 6);
    testing_support::RecordingWorksheetWriter two;
    WriteVenusPhenomena(two, 2020, 2);
    EXPECT_EQ(cancelled.rows, two.rows);
    testing_support::ExpectSameRowTexts(cancelled, two, two.rows);
}

}  // namespace
