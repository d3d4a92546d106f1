// The "5-Approximation" computations: the coefficient, test and evaluation
// sheets of the Sun seen from the Earth, the start text, and the rules of
// the graph commands.
#include "ephemeris/approximation/approximation.h"
#include "ephemeris/approximation/approximation_graphs.h"

#include "shell/frame/app_settings.h"
#include "shell/graph/graph_curves.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

class ApproximationTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ApproximationState state;
    RecordingWorksheetWriter sheet;
    int opened = 0;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = true;
    int savedDateOutput = DateOutputType.current;
    int savedForm = CoordinateForm.current;
    GraphCurveState curves;

    void SetUp() override
    {
        BlueComputed = RedComputed = 0;
        state.startText = "2451545.0";
    }
    void TearDown() override
    {
        DateOutputType.current = savedDateOutput;
        CoordinateForm.current = savedForm;
        BlueComputed = RedComputed = 0;
    }
    ApproximationPrompts Prompts()
    {
        return {[this](const char* q) { questions.emplace_back(q); return answer; },
                [this](const char* m) { messages.emplace_back(m); }};
    }
    std::function<WorksheetWriter&()> Opener()
    {
        return [this]() -> WorksheetWriter& {
            ++opened;
            sheet = RecordingWorksheetWriter{};
            return sheet;
        };
    }
    static std::string DebugPath() { return ::testing::TempDir() + "approximation_error.txt"; }
    bool Compute(int colour) { return ComputeApproximation(state, colour, Prompts(), Opener()); }
    bool Test(int colour, bool test) { return TestApproximation(state, colour, test, Prompts(), Opener()); }
};

TEST_F(ApproximationTest, CoefficientSheetOfTheSunFromTheEarth)
{
    ASSERT_TRUE(Compute(BlueColour));
    EXPECT_EQ(BlueComputed, 1);
    EXPECT_EQ(RedComputed, 0);
    EXPECT_EQ(state.approximationReady, 1);
    EXPECT_EQ(sheet.kind, KindPlainTable);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rows, 14);
    EXPECT_EQ(sheet.documentTitle, "Approximation by Chebyshev Polynomials (Blue)");
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{"Approximation by Chebyshev Polynomials (Blue)",
                                                            "Sun from Earth, Geometric J2000 equator",
                                                            "from 2451545.0 TT, 10 days, 10 coefficients"}));
    EXPECT_EQ(sheet.RowTexts(3),
              (std::vector<std::string>{"c ", "X", "Variance", "Y", "Variance", "Z", "Variance"}));
    EXPECT_EQ(sheet.Text(0, 4), "01");
    EXPECT_EQ(sheet.Text(0, 13), "10");
    // The first coefficient is half the Chebyshev c0: about the mean X of the
    // Sun over 2000 January 1-11, near 0.25 AU.
    const std::string c0 = sheet.Text(1, 4);
    EXPECT_EQ(c0.size() - c0.find('.') - 1, 12u) << c0;
    EXPECT_NEAR(std::stod(c0), 0.25, 0.1);
    EXPECT_NE(sheet.Text(2, 6).find("e-"), std::string::npos) << sheet.Text(2, 6);
}

TEST_F(ApproximationTest, TestSheetOfCartesianCoordinatesStaysBelowTheFitError)
{
    ASSERT_TRUE(Compute(BlueColour));
    state.colours[0].testPoints = 20;
    ASSERT_TRUE(Test(BlueColour, true));
    EXPECT_EQ(sheet.kind, KindJoinedDateMajor);
    EXPECT_EQ(CoordinateForm.current, 0);
    EXPECT_EQ(sheet.documentTitle, "Test of Chebyshev Polynomials (Blue)");
    EXPECT_EQ(sheet.TitleTexts()[1], "Sun from Earth,  (approximate - computed)");
    EXPECT_EQ(sheet.TitleTexts()[2], "from 2451545.0 TT, 0.5 days interval, 10 coefficients");
    EXPECT_EQ(sheet.groupLabels, std::vector<std::string>{"Date"});
    ASSERT_EQ(sheet.textTable.rows, 20);
    ASSERT_EQ(sheet.textTable.columns, 6);
    ASSERT_EQ(sheet.sheetDates.size(), 20u);
    for (int row = 0; row < 20; ++row)
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(std::fabs(std::stod(sheet.textTable.At(row, k))), 1e-8) << row << " " << k;
    ASSERT_EQ(sheet.headerDescription.size(), 6u);
    EXPECT_EQ(sheet.headerDescription[3].text, "X'");
}

// Right ascension in degrees over 2000 March 15-25: the Sun crosses 0h at the
// equinox (March 20), where the fitted angle runs on past 360 while the direct
// one starts again from 0.
TEST_F(ApproximationTest, AngleDifferencesAcrossTheMarchEquinoxHaveNoJumps)
{
    state.startText = "2451618.5";
    state.coordinateType = 2;
    ASSERT_TRUE(Compute(BlueColour));
    state.colours[0].coefficients = state.colours[0].testTerms = 10;
    state.colours[0].testPoints = 40;
    ASSERT_TRUE(Test(BlueColour, true));
    EXPECT_EQ(CoordinateForm.current, 2);
    ASSERT_EQ(sheet.textTable.rows, 40);
    for (int row = 0; row < 40; ++row) {
        EXPECT_LT(std::fabs(std::stod(sheet.textTable.At(row, 0))), 1e-6) << row;
        EXPECT_LT(std::fabs(std::stod(sheet.textTable.At(row, 3))), 1e-5) << row;  // the rate, degrees a day
    }
    EXPECT_EQ(sheet.headerDescription[0].text, "\u211C\u0391");
    EXPECT_EQ(sheet.headerDescription[0].plain, "RA");

    // The evaluation shows the angle in [0, 360).
    ASSERT_TRUE(Test(BlueColour, false));
    EXPECT_EQ(sheet.kind, KindJoinedDateMajor);
    EXPECT_EQ(sheet.TitleTexts()[1], "Sun from Earth, Geometric J2000 equator");
    const std::string first = sheet.textTable.At(0, 0);
    EXPECT_EQ(first.size() - first.find('.') - 1, 10u);
    EXPECT_GT(std::stod(first), 350.0);
    EXPECT_LT(std::stod(sheet.textTable.At(39, 0)), 10.0);
}

// A test or evaluation sheet cancelled part way keeps the dates computed so
// far, as the first rows of the whole sheet have them.
TEST_F(ApproximationTest, CancelledTestAndEvaluationSheetsKeepTheirFirstDates)
{
    constexpr int Points = 1000;
    constexpr int Kept = 300;
    state.target = MoonId;
    for (const int type : {0, 2}) {
        state.coordinateType = type;
        ASSERT_TRUE(Compute(BlueColour));
        state.colours[0].testPoints = Points;
        for (const bool test : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (test ? ", test" : ", evaluation"));
            ASSERT_TRUE(Test(BlueColour, test));
            const RecordingWorksheetWriter whole = sheet;
            RecordingWorksheetWriter cancelled;
            cancelled.cancelAtProgress = Kept;
            ASSERT_TRUE(TestApproximation(state, BlueColour, test, Prompts(),
                                          [&]() -> WorksheetWriter& { return cancelled; }));
            EXPECT_TRUE(cancelled.RunCancelled());
            EXPECT_EQ(cancelled.lastProgressTotal, Points);
            EXPECT_EQ(cancelled.dateCount, Kept);
            ASSERT_EQ(cancelled.sheetDates.size(), static_cast<std::size_t>(Kept));
            EXPECT_EQ(cancelled.rows, Kept + 4);
            EXPECT_EQ(cancelled.TitleTexts(), whole.TitleTexts());
            for (int row = 0; row < Kept; ++row)
                EXPECT_EQ(cancelled.sheetDates[static_cast<std::size_t>(row)],
                          whole.sheetDates[static_cast<std::size_t>(row)]);
            if (test || type != 0) {
                ASSERT_EQ(cancelled.textTable.rows, Kept);
                for (int row = 0; row < Kept; ++row)
                    for (int k = 0; k < 6; ++k)
                        ASSERT_EQ(cancelled.textTable.At(row, k), whole.textTable.At(row, k)) << row;
            } else {
                ASSERT_EQ(cancelled.ephemerisResults.rows, Kept);
                for (int i = 0; i < Kept * cancelled.ephemerisResults.columns; ++i)
                    ASSERT_EQ(cancelled.ephemerisResults.data[static_cast<std::size_t>(i)],
                              whole.ephemerisResults.data[static_cast<std::size_t>(i)]);
            }
        }
    }
}

TEST_F(ApproximationTest, CartesianEvaluationStoresWholeStateRowsInANineColumnSheet)
{
    ASSERT_TRUE(Compute(BlueColour));
    ASSERT_TRUE(Test(BlueColour, false));
    EXPECT_EQ(sheet.kind, KindEphemerisEquator);
    EXPECT_EQ(sheet.columns, 9);
    EXPECT_EQ(sheet.rows, 14);
    ASSERT_EQ(sheet.ephemerisResults.rows, 10);
    ASSERT_EQ(sheet.ephemerisResults.columns, 8);
    const double* row = sheet.ephemerisResults.data.data();
    EXPECT_NEAR(row[6], std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]), 1e-15);
    EXPECT_NEAR(row[6], 0.983, 0.01);  // the Sun's distance on January 1
    EXPECT_EQ(sheet.dateCount, 10);
    EXPECT_EQ(sheet.groupCount, 1);
}

TEST_F(ApproximationTest, NoCoefficientsMarksTheColourButWritesNothing)
{
    state.colours[1].coefficients = 0;
    EXPECT_FALSE(Compute(RedColour));
    EXPECT_EQ(RedComputed, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(state.approximationReady, 0);
    EXPECT_FALSE(Test(RedColour, true));
    EXPECT_EQ(messages, std::vector<std::string>{NoApproximationMessage});
}

TEST_F(ApproximationTest, ABodyThatIsItsOwnCentreIsAnInvalidSelection)
{
    state.target = EarthId;
    EXPECT_FALSE(Compute(BlueColour));
    EXPECT_EQ(messages, std::vector<std::string>{InvalidSelectionMessage});
    EXPECT_EQ(BlueComputed, 0);
    EXPECT_EQ(opened, 0);
}

TEST_F(ApproximationTest, AStartTypedAsADateShowsDatesInTheChosenScale)
{
    state.startText = "2000/01/01 12:00";
    state.scaleIndex = 1;
    ASSERT_TRUE(Compute(BlueColour));
    EXPECT_EQ(DateOutputType.current, 3);  // UT, as dates
    EXPECT_EQ(sheet.TitleTexts()[2], "from 2000/01/01 12:00 UT, 10 days, 10 coefficients");
    // The fit starts at 12h UT, 64 s later in TT.
    EXPECT_NEAR(state.t0, 2451545.0 + 63.8 / 86400.0, 2.0 / 86400.0);
    state.startText = "2451545.0";
    state.scaleIndex = 0;
    ASSERT_TRUE(Compute(BlueColour));
    EXPECT_EQ(DateOutputType.current, 0);
}

// Ten days of the Sun from the Earth that run past 8000/12/31, the end of
// the analytic theories' span, are refused before anything is fitted, with
// the span's message; the ten days before it are fitted.
TEST_F(ApproximationTest, DaysPastTheAnalyticTheoriesAreRefused)
{
    state.startText = "8000/12/25";
    EXPECT_FALSE(Compute(BlueColour));
    EXPECT_EQ(messages, std::vector<std::string> {"Analytic theories from -4712/01/01 to 8000/12/31 only"});
    EXPECT_EQ(BlueComputed, 0);
    EXPECT_EQ(opened, 0);
    messages.clear();
    state.startText = "8000/12/21";
    EXPECT_TRUE(Compute(BlueColour));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(opened, 1);
}

// With no minor-planet set loaded no date is safe for one of its bodies.
TEST_F(ApproximationTest, ALoadedMinorPlanetAtUnsafeDatesAsksFirst)
{
    state.target = LoadedMinorPlanetId(0);
    answer = false;
    EXPECT_FALSE(Compute(BlueColour));
    EXPECT_EQ(questions, std::vector<std::string>{UnsafeMinorPlanetQuestion});
    EXPECT_EQ(BlueComputed, 0);
    EXPECT_EQ(opened, 0);
}

TEST(ApproximationStartText, SwitchesBetweenJDAndDateInTheChosenScale)
{
    testing_support::TimeGlobalsGuard time;
    const std::string date = SwitchStartText("2451545.0", 0);
    EXPECT_EQ(date.substr(0, 13), "2000/01/01 12") << date;
    EXPECT_EQ(SwitchStartText(date, 0), "    2451545.00000");
    // In UT the same text stands for the same UT moment both ways.
    EXPECT_EQ(SwitchStartText(SwitchStartText("2451545.25", 1), 1), "    2451545.25000");
}

struct HeadingCase {
    int type;
    bool ecliptic;
    std::vector<std::string> texts;
};

TEST(ApproximationHeadingsTable, ByTypeAndPlane)
{
    const std::string ra = "\u211C\u0391";
    const std::vector<HeadingCase> cases = {
        {0, false, {"X", "Y", "Z", "X'", "Y'", "Z'"}},
        {0, true, {"X", "Y", "Z", "X'", "Y'", "Z'"}},
        {2, true, {"l", "b", "r", "l'", "b'", "r'"}},
        {4, true, {"sin()", "b", "r", "l'", "b'", "r'"}},
        {1, false, {ra, "d", "r", ra + "\u2032", "d'", "r'"}},
        {4, false, {"sin()", "d", "r", ra + "\u2032", "d'", "r'"}},
    };
    for (const HeadingCase& c : cases) {
        std::vector<std::string> texts;
        for (const HeaderCellDescription& h : ApproximationHeadings(c.type, c.ecliptic))
            texts.push_back(h.text);
        EXPECT_EQ(texts, c.texts) << c.type << " " << c.ecliptic;
    }
    EXPECT_EQ(ApproximationHeadings(3, false)[3].plain, "RA'");
}

TEST(ApproximationFrame, TextOfEachCode)
{
    EXPECT_EQ(ApproximationFrameText("0000"), "Geometric J2000 equator");
    EXPECT_EQ(ApproximationFrameText("0ENA"), "Apparent true ecliptic");
    EXPECT_EQ(ApproximationFrameText("00PL"), "Astrometric mean equator");
}

TEST_F(ApproximationTest, DrawingNeedsTheColourComputed)
{
    EXPECT_FALSE(DrawApproximation(state, BlueColour, curves, Prompts()));
    EXPECT_FALSE(DrawApproximation(state, RedColour, curves, Prompts()));
    EXPECT_EQ(messages, (std::vector<std::string>{BlueNotComputedMessage, RedNotComputedMessage}));
    EXPECT_FALSE(DrawBothApproximations(state, curves));
    EXPECT_FALSE(DrawApproximationSeparation(state, curves));
    EXPECT_FALSE(GraphApproximationTest(state, BlueColour, curves, Prompts(), DebugPath()));
    EXPECT_EQ(messages.back(), NoApproximationMessage);
    EXPECT_FALSE(curves.bluePresent || curves.redPresent);
}

TEST_F(ApproximationTest, DrawingRulesOfTheCurves)
{
    ASSERT_TRUE(Compute(BlueColour));
    EXPECT_FALSE(DrawApproximationSeparation(state, curves));  // Red not computed yet
    curves.mapMode = true;
    ASSERT_TRUE(DrawApproximation(state, BlueColour, curves, Prompts()));
    EXPECT_FALSE(curves.mapMode);
    EXPECT_TRUE(curves.bluePresent);
    EXPECT_EQ(curves.blue.size(), 101u);
    const double low = curves.yMin;
    const double high = curves.yMax;
    EXPECT_LT(low, high);
    // Again: the range of the first drawing stays.
    ASSERT_TRUE(DrawApproximation(state, BlueColour, curves, Prompts()));
    EXPECT_EQ(curves.yMin, low);
    EXPECT_EQ(curves.yMax, high);
    EXPECT_EQ(curves.blue.size(), 101u);

    // Red, of the Moon: the blue curve goes.
    state.target = 301;
    state.colours[1].graphPoints = 60;
    ASSERT_TRUE(Compute(RedColour));
    ASSERT_TRUE(DrawApproximation(state, RedColour, curves, Prompts()));
    EXPECT_FALSE(curves.bluePresent);
    EXPECT_TRUE(curves.redPresent);
    EXPECT_EQ(curves.red.size(), 61u);

    ASSERT_TRUE(DrawBothApproximations(state, curves));
    EXPECT_TRUE(curves.bluePresent && curves.redPresent);

    // The separation of the Sun and the Moon seen from the Earth, in degrees.
    ASSERT_TRUE(DrawApproximationSeparation(state, curves));
    EXPECT_TRUE(curves.separationMode);
    ASSERT_EQ(curves.blue.size(), 101u);
    for (double separation : curves.blue) {
        EXPECT_GE(separation, 0.0);
        EXPECT_LE(separation, 180.0);
    }

    ASSERT_TRUE(GraphApproximationTest(state, BlueColour, curves, Prompts(), DebugPath()));
    EXPECT_TRUE(curves.differenceMode);
    EXPECT_TRUE(messages.empty());
}

} // namespace
