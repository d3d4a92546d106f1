/*
 * Checks the path of a position run: SelectRunBodies filters the chosen bodies and the centre by
 * validity windows and a yes/no question, TableDateCount caps the dates, ComputeEphemerisRows
 * fills an eight-column matrix whose bodyIds stay aligned with its rows, and WriteGeneralEphemeris
 * hands rows, sizes and titles to a recording writer. It also covers the title helpers, the page's
 * selection text, the global PlanetSelection and how chosen minor planets are carried across a
 * load. Motions come from a recording library keyed by body id; the global selection is cleared
 * again so later tests start from an empty list.
 */
#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/general_ephemeris.h"

#include "core/bodies/minor_planet_names.h"
#include "core/time/julian_day.h"

#include "tests/support/recording_ephemlib.h"
#include "tests/support/recording_worksheet_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double J2000 = 2451545.0;

// By default the request is Sun-centred, uses code "0000" and covers ten days from J2000.
RunRequest Request(std::vector<BodyId> bodies, BodyId centre = SunId, const char* code = "0000",
                   double first = J2000, double last = J2000 + 10)
{
    RunRequest request;
    request.selected = std::move(bodies);
    request.centre = centre;
    request.code = MakeFrameCode(code);
    request.firstJdTT = first;
    request.lastJdTT = last;
    return request;
}

// ask() returns a closure that captures this, so the CountingQuestion must outlive every call to
// it. Each call increments asked and returns the fixed answer.
struct CountingQuestion {
    bool answer = false;
    int asked = 0;
    std::function<bool()> ask()
    {
        return [this] {
            ++asked;
            return answer;
        };
    }
};

} // namespace

TEST(SelectRunBodies, UnsafeMinorPlanetsSkippedOnYesKeptOnNo)
{
    const std::vector<BodyId> bodies{MercuryId, MarsId, 99, 199};
    CountingQuestion yes{true};
    // The second argument flags the dates as unsafe for minor planets. The question is asked once
    // for the whole list, and Yes drops both 99 and 199.
    const RunSelection skipped = SelectRunBodies(Request(bodies), true, yes.ask());
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(skipped.bodies, (std::vector<BodyId>{MercuryId, MarsId}));
    EXPECT_TRUE(skipped.removed);
    EXPECT_FALSE(skipped.stop);

    CountingQuestion no{false};
    // No keeps every body unchanged and reports nothing removed.
    const RunSelection kept = SelectRunBodies(Request(bodies), true, no.ask());
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(kept.bodies, bodies);
    EXPECT_FALSE(kept.removed);

    // Safe dates ask nothing.
    CountingQuestion none{true};
    // With the flag false the question is never asked and the list comes back unchanged.
    EXPECT_EQ(SelectRunBodies(Request(bodies), false, none.ask()).bodies, bodies);
    EXPECT_EQ(none.asked, 0);
}

TEST(SelectRunBodies, RefusedBodiesAreRemovedAndAnEmptyRunStops)
{
    CountingQuestion question;
    // The centre among the targets: rising/setting and navigation centre the Earth.
    const RunSelection riseSet = SelectRunBodies(Request({SunId, EarthId, MoonId}, EarthId, "RH0A"), false,
                                                 question.ask());
    // Code "RH0A" centres the run on the Earth, so the Earth is taken out of the targets.
    EXPECT_EQ(riseSet.bodies, (std::vector<BodyId>{SunId, MoonId}));
    EXPECT_TRUE(riseSet.removed);

    // A list that becomes empty stops the run with NoBodyMessage, and so does an empty request.
    const RunSelection none = SelectRunBodies(Request({EarthId}, EarthId, "N0NA"), false, question.ask());
    EXPECT_TRUE(none.bodies.empty());
    EXPECT_EQ(none.stop, std::string(NoBodyMessage));
    EXPECT_EQ(SelectRunBodies(Request({}), false, question.ask()).stop, std::string(NoBodyMessage));

    // Pluto outside its window, even while a JPL file is in use.
    const RunSelection pluto =
        SelectRunBodies(Request({MarsId, PlutoId}, SunId, "0000", 2341972.0, J2000), false, question.ask());
    // The run starts at JD 2341972.0, before Pluto's window, so Pluto is dropped and Mars stays.
    EXPECT_EQ(pluto.bodies, (std::vector<BodyId>{MarsId}));
    EXPECT_TRUE(pluto.removed);
}

TEST(SelectRunBodies, TheCentreGoesThroughTheWindowsAndTheSafetyQuestion)
{
    CountingQuestion question{true};
    // A centre outside its window cannot be dropped. The run stops with a message naming the
    // window, and no bodies are returned.
    const RunSelection pluto =
        SelectRunBodies(Request({MarsId}, PlutoId, "0000", 2300000.5, J2000), false, question.ask());
    EXPECT_TRUE(pluto.bodies.empty());
    // The message spells out the valid span from 1700/01/01 to 2100/01/24.
    EXPECT_EQ(pluto.stop, std::string("Pluto from 1700/01/01 to 2100/01/24 only"));

    const RunSelection ceres =
        SelectRunBodies(Request({MarsId}, CeresId, "00NA", J2000, 2473501.0), false, question.ask());
    // Ceres as centre up to JD 2473501.0 also stops the run; only the presence of a message is
    // checked here.
    EXPECT_TRUE(ceres.stop.has_value());

    // A loaded minor planet as centre asks once; Yes skips it and stops the Run.
    const RunSelection centre = SelectRunBodies(Request({MarsId, 199}, 99), true, question.ask());
    // Only one question is asked, even though target 199 is also a loaded minor planet.
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(centre.stop, std::string(NoBodyMessage));
    CountingQuestion no{false};
    EXPECT_EQ(SelectRunBodies(Request({MarsId, 199}, 99), true, no.ask()).bodies,
              (std::vector<BodyId>{MarsId, 199}));
    EXPECT_EQ(no.asked, 1);

    // Elements are heliocentric: their centre is not looked at.
    EXPECT_FALSE(SelectRunBodies(Request({MarsId}, PlutoId, "O000", 2300000.5, J2000), false, question.ask()).stop);
}

TEST(TableDateCount, OneDateStepsAndNoOverrunOfTheList)
{
    // The result is the smaller of the list length and the step count, where a single-date run
    // counts as one step: (false, 12, 4) gives 4 and (true, 5, 0) gives 0.
    EXPECT_EQ(TableDateCount(true, 10, 10), 1);
    EXPECT_EQ(TableDateCount(false, 10, 10), 10);
    // Steps lowered below the list: the first dates only.
    EXPECT_EQ(TableDateCount(false, 3, 10), 3);
    // A list of dates shorter than the steps: never past its end.
    EXPECT_EQ(TableDateCount(false, 12, 4), 4);
    EXPECT_EQ(TableDateCount(false, 0, 4), 0);
    EXPECT_EQ(TableDateCount(true, 5, 0), 0);
}

TEST(ComputeEphemerisRows, VoidRequestsLeaveNoRowAndKeepBodyIdsAligned)
{
    testing_support::RecordingEphemLib library;
    // Motion keyed 400 feeds Mars's rows and 500 feeds Jupiter's, as the values read back below
    // show.
    library.planetMotion[400].position[0] = 1.5;
    library.planetMotion[500].position[1] = 5.2;
    library.planetMotion[500].velocity[1] = 0.01;
    const std::vector<Instant> dates{InstantFromJD(TimeScaleTT, J2000), InstantFromJD(TimeScaleTT, J2000 + 1),
                                     InstantFromJD(TimeScaleTT, J2000 + 2)};
    // Pluto lies outside its window while the analytic theories are in use: void.
    const std::vector<Instant> early{InstantFromJD(TimeScaleTT, 2300000.5), InstantFromJD(TimeScaleTT, 2300001.5)};

    // 3 dates × 2 bodies = 6 rows of eight values, date-major like bodyIds.
    const EphemerisRows rows = ComputeEphemerisRows(dates, 3, {MarsId, JupiterId}, SunId, MakeFrameCode("0000"));
    ASSERT_EQ(rows.results.rows, 6);
    EXPECT_EQ(rows.results.columns, 8);
    EXPECT_EQ(rows.bodyIds, (std::vector<BodyId>{MarsId, JupiterId, MarsId, JupiterId, MarsId, JupiterId}));
    EXPECT_DOUBLE_EQ(rows.results.data[0], 1.5);
    // Row 5 is Jupiter on the third date. Its y is the 5.2 position plus two days at the 0.01
    // velocity, giving 5.22.
    EXPECT_DOUBLE_EQ(rows.results.data[8 * 5 + 1], 5.2 + 0.02);  // Jupiter on the third date

    const EphemerisRows voids =
        ComputeEphemerisRows(early, 2, {MarsId, PlutoId, JupiterId}, SunId, MakeFrameCode("0000"));
    // Of 2 dates × 3 bodies, Pluto's two void requests leave no row: 6 − 2 = 4. bodyIds shrinks
    // with them so each id still matches its row.
    EXPECT_EQ(voids.results.rows, 4);
    EXPECT_EQ(static_cast<int>(voids.bodyIds.size()), voids.results.rows);
    EXPECT_EQ(std::count(voids.bodyIds.begin(), voids.bodyIds.end(), PlutoId), 0);

    const EphemerisRows allVoid = ComputeEphemerisRows(early, 2, {PlutoId}, SunId, MakeFrameCode("0000"));
    // When every request is void, the matrix and bodyIds are both empty.
    EXPECT_EQ(allVoid.results.rows, 0);
    EXPECT_TRUE(allVoid.bodyIds.empty());

    // Never past the dates given.
    EXPECT_EQ(ComputeEphemerisRows(dates, 7, {MarsId}, SunId, MakeFrameCode("0000")).results.rows, 3);
}

TEST(EphemerisTitles, PlainAndTopocentricLines)
{
    // The station fields are a name, an altitude in metres, and latitude and longitude texts.
    const StationLines station{"Paris", 67, "48\u00B050'11\"", "2\u00B020'14\""};
    // A non-topocentric code gives two lines, with the suffix added to the first. A "T" code adds
    // the station name and altitude line and the latitude and longitude line.
    EXPECT_EQ(EphemerisTitleLines(MakeFrameCode("0ENA"), "Center : Earth, Plane: Ecliptic", "Corrected", " [set]",
                                  station),
              (std::vector<std::string>{"Center : Earth, Plane: Ecliptic [set]", "Corrected"}));
    EXPECT_EQ(EphemerisTitleLines(MakeFrameCode("THNA"), "Topocentric Coordinates, Plane: Horizon", "Corrected", "",
                                  station),
              (std::vector<std::string>{"Topocentric Coordinates, Plane: Horizon", "Corrected",
                                        "Paris - Altitude: 67m",
                                        "Latitude: 48\u00B050'11\" - Longitude: 2\u00B020'14\""}));
}

TEST(EphemerisTitles, RunTitleIsPlanetaryUnlessOneRow)
{
    // Exactly one row gives the body name followed directly by the suffix. Any other count,
    // including one body over several dates or no rows, gives "Planetary" plus the suffix with no
    // space added.
    EXPECT_EQ(GeneralRunTitle({MarsId}, " geo"), "Mars geo");
    // One body over several dates has several rows.
    EXPECT_EQ(GeneralRunTitle({MarsId, MarsId, MarsId}, "Geocentric apparent"), "PlanetaryGeocentric apparent");
    EXPECT_EQ(GeneralRunTitle({}, "x"), "Planetaryx");
    // The kind follows the frame code: the two coordinate codes shown give 1 and "00NA" gives 2.
    EXPECT_EQ(EphemerisKind(MakeFrameCode("0ENA")), 1);
    EXPECT_EQ(EphemerisKind(MakeFrameCode("THNA")), 1);
    EXPECT_EQ(EphemerisKind(MakeFrameCode("00NA")), 2);
}

TEST(AppendResultRow, AppendsEightValuesAsOneRow)
{
    Matrix matrix;
    const double first[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const double second[8] = {9, 10, 11, 12, 13, 14, 15, 16};
    // Each call appends eight values as one row of the flat, row-major data, so the second row
    // starts at index 8.
    AppendResultRow(first, matrix);
    AppendResultRow(second, matrix);
    EXPECT_EQ(matrix.rows, 2);
    EXPECT_EQ(matrix.columns, 8);
    EXPECT_DOUBLE_EQ(matrix.data[8], 9.0);
    EXPECT_EQ(matrix.data.size(), 16u);
}

namespace {

// Place 0 is numbered 433 and named Eros. Place 1 has number 0 and only the name "1999 AB".
class TwoMinorPlanets : public MinorPlanetNameProvider {
public:
    int Count() const override { return 2; }
    int Number(int index) const override { return index == 0 ? 433 : 0; }
    std::string Name(int index) const override { return index == 0 ? "Eros" : "1999 AB"; }
};

} // namespace

TEST(PageSelection, BodiesTextAndDefaultPlanets)
{
    TwoMinorPlanets names;
    // The provider is installed only while `scoped` lives, and BodiesText reads names through it.
    ScopedMinorPlanetNameProvider scoped(names);
    // Up to two bodies are listed by name with single spaces; three or more, or none, give a
    // count.
    EXPECT_EQ(BodiesText({}), "0 bodies selected");
    EXPECT_EQ(BodiesText({MarsId}), "Mars");
    EXPECT_EQ(BodiesText({SunId, MarsId}), "Sun Mars");
    EXPECT_EQ(BodiesText({SunId, MarsId, 99}), "3 bodies selected");
    // Minor planet id 99 is shown as its padded number and its name from the provider.
    EXPECT_EQ(BodiesText({99}), "  433 Eros");

    // PlanetSelection is global, so the test clears it first and again at the end.
    PlanetSelection.clear();
    AddDefaultPlanetSelection();
    // A second call adds no duplicates: the eight default ids stay, with no 300 among them.
    AddDefaultPlanetSelection();
    EXPECT_EQ(PlanetSelection, (std::vector<BodyId>{100, 200, 400, 500, 600, 700, 800, 900}));
    PlanetSelection = {MarsId};
    // Mars is already present, so only the missing defaults are added and the list still has eight
    // entries.
    AddDefaultPlanetSelection();
    EXPECT_EQ(PlanetSelection.size(), 8u);
    PlanetSelection.clear();
}

namespace {

// Every request built here is Sun-centred and has the same title and subtitle; " frame" becomes
// the run title's suffix.
EphemerisTableRequest GeneralRequest(std::vector<BodyId> bodies, std::vector<Instant> dates, const char* code)
{
    EphemerisTableRequest request;
    request.code = MakeFrameCode(code);
    request.centre = SunId;
    request.bodies = std::move(bodies);
    request.dates = std::move(dates);
    request.frameText = " frame";
    request.titleLine = "Center : Sun, Plane: Ecliptic";
    request.subtitleLine = "Geometric J2000 Coordinates";
    return request;
}

} // namespace

TEST(WriteGeneralEphemeris, StoresTheRowsSizesAndTitles)
{
    testing_support::RecordingEphemLib library;
    library.planetMotion[400].position[0] = 1.5;
    const std::vector<Instant> dates{InstantFromJD(TimeScaleTT, J2000), InstantFromJD(TimeScaleTT, J2000 + 1),
                                     InstantFromJD(TimeScaleTT, J2000 + 2)};
    testing_support::RecordingWorksheetWriter writer;
    // One body over three dates gives three rows, so the run title is "Planetary" + " frame".
    const std::string title =
        WriteGeneralEphemeris(GeneralRequest({MarsId}, dates, "0E00"), StationLines{}, writer);
    EXPECT_EQ(title, "Planetary frame");
    EXPECT_EQ(writer.kind, KindEphemerisEcliptic);
    EXPECT_EQ(writer.groupsAreBodies, 1);
    EXPECT_EQ(writer.headingRowCount, 1);
    EXPECT_EQ(writer.dateCount, 3);
    EXPECT_EQ(writer.groupCount, 1);
    // The sheet has 9 columns while the result matrix has 8 per row.
    EXPECT_EQ(writer.columns, 9);
    // Three data rows plus the same 4 extra rows the elements sheet has.
    EXPECT_EQ(writer.rows, 3 + 4);
    EXPECT_EQ(writer.ephemerisResults.rows, 3);
    EXPECT_EQ(writer.bodyIds, (std::vector<BodyId>{MarsId, MarsId, MarsId}));
    EXPECT_EQ(writer.topocentric, 0);
    ASSERT_EQ(writer.titles.size(), 2u);
    EXPECT_EQ(writer.titles.at(0).text, "Center : Sun, Plane: Ecliptic");
    EXPECT_EQ(writer.titles.at(0).frame, TitleFrame::Top);
    EXPECT_EQ(writer.titles.at(1).text, "Geometric J2000 Coordinates");
    EXPECT_EQ(writer.titles.at(1).frame, TitleFrame::Bottom);
}

TEST(WriteGeneralEphemeris, EveryRequestVoidGivesTitlesAndNoRows)
{
    testing_support::RecordingEphemLib library;
    const std::vector<Instant> early{InstantFromJD(TimeScaleTT, 2300000.5), InstantFromJD(TimeScaleTT, 2300001.5)};
    testing_support::RecordingWorksheetWriter writer;
    // "0H00" sets the writer's topocentric flag to 1, where "0E00" gave 0. The suffix goes on the
    // first title line.
    EphemerisTableRequest request = GeneralRequest({PlutoId}, early, "0H00");
    request.suffix = " [Set]";
    WriteGeneralEphemeris(request, StationLines{}, writer);
    // With every request void only the 4 extra rows remain, and there are no groups or body ids.
    EXPECT_EQ(writer.rows, 4);
    EXPECT_EQ(writer.groupCount, 0);
    EXPECT_TRUE(writer.bodyIds.empty());
    EXPECT_EQ(writer.topocentric, 1);
    EXPECT_EQ(writer.titles.at(0).text, "Center : Sun, Plane: Ecliptic [Set]");
}

// Cancelled before its third date, the general Run keeps the rows of two
// dates, as a Run of those two dates has them.
TEST(WriteGeneralEphemeris, ACancelledRunKeepsTheDatesComputedSoFar)
{
    testing_support::RecordingEphemLib library;
    library.planetMotion[400].position[0] = 1.5;
    std::vector<Instant> dates;
    for (int day = 0; day < 5; ++day)
        dates.push_back(InstantFromJD(TimeScaleTT, J2000 + day));
    testing_support::RecordingWorksheetWriter cancelled;
    // The writer cancels when progress reaches 2, so only the first two of the five dates are
    // written.
    cancelled.cancelAtProgress = 2;
    WriteGeneralEphemeris(GeneralRequest({MarsId, JupiterId}, dates, "0E00"), StationLines {}, cancelled);
    testing_support::RecordingWorksheetWriter two;
    WriteGeneralEphemeris(GeneralRequest({MarsId, JupiterId}, {dates[0], dates[1]}, "0E00"), StationLines {},
                          two);
    // Progress still reports the full total of five dates, although only two were computed.
    EXPECT_EQ(cancelled.lastProgressTotal, 5);
    EXPECT_EQ(cancelled.dateCount, 2);
    EXPECT_EQ(cancelled.sheetDates, (std::vector<Instant> {dates[0], dates[1]}));
    EXPECT_EQ(cancelled.groupCount, 2);
    // Every stored result must equal that of a run over the first two dates alone.
    EXPECT_EQ(cancelled.rows, two.rows);
    EXPECT_EQ(cancelled.ephemerisResults.data, two.ephemerisResults.data);
    EXPECT_EQ(cancelled.bodyIds, two.bodyIds);
    EXPECT_EQ(cancelled.TitleTexts(), two.TitleTexts());
}

// Across a load the chosen minor planets follow their bodies: by number,
// by name for unnumbered ones, never by place; planets stay as chosen.
TEST(PageSelection, ChosenMinorPlanetsFollowTheirBodiesIntoTheLoadedSet)
{
    // Before the load, Astraea is number 5 at place 0. After it, number 5 is at place 2 and a
    // number-12345 Astraea is at place 1, so matching by number picks place 2. Hebe moves from
    // place 1 to place 0, and 2004 MN4 is matched by name at place 3.
    const std::vector<MinorPlanetEntry> before = {{5, "Astraea"},    {6, "Hebe"},     {7, "Iris"},
                                                  {18, "Melpomene"}, {0, "2004 MN4"}, {0, "2004 XY"}};
    const std::vector<MinorPlanetEntry> after = {
        {6, "Hebe"}, {12345, "Astraea"}, {5, "Astraea"}, {0, "2004 MN4"}, {99, "2004 XY"}};
    // Chosen minor planets are named by their place in the loaded set.
    const auto id = [](int index) { return LoadedMinorPlanetId(index); };
    struct Case {
        std::vector<BodyId> chosen;
        std::vector<BodyId> kept;
        bool removed;
    };
    // Melpomene (place 3, number 18) is missing after the load, so it is removed. 2004 XY now
    // carries number 99 and is not matched. Place 6 is past the six entries that existed before
    // the load.
    const Case cases[] = {
        {{}, {}, false},
        {{MarsId, SunId}, {MarsId, SunId}, false},
        // Astraea and Hebe swap places; the unnumbered body by its name.
        {{id(0), id(1), id(4)}, {id(0), id(2), id(3)}, false},
        {{MarsId, id(0), id(3)}, {MarsId, id(2)}, true},
        // An unnumbered body whose name now has a number is another body.
        {{id(5)}, {}, true},
        {{id(3)}, {}, true},
        // A place past the set's end names no body.
        {{id(6)}, {}, true},
    };
    for (const Case& item : cases) {
        // removed is true exactly when some chosen body could not be found again.
        const SelectionAfterLoad kept = SelectionInLoadedSet(item.chosen, before, after);
        EXPECT_EQ(kept.bodies, item.kept);
        EXPECT_EQ(kept.removed, item.removed);
    }
    // The same set again changes nothing.
    const SelectionAfterLoad same = SelectionInLoadedSet({EarthId, id(1), id(3)}, before, before);
    EXPECT_EQ(same.bodies, (std::vector<BodyId> {EarthId, id(1), id(3)}));
    EXPECT_FALSE(same.removed);
}
