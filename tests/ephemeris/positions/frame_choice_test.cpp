/*
 * Checks how CoordinatesChoice turns dialog answers into a centre body and a four-letter frame
 * code, using a scripted FrameDialogs that replays fixed answers and records what each dialog was
 * preselected with. A choice starts from the page's centre and code, runs one kind of dialog, and
 * reports whether it was confirmed; ApplyCoordinatesChoice then copies its centre and code back
 * onto the page. The code letters are: run kind, plane, axes, aberration. FrameRadios hold
 * {aberration, plane, axes}; for example {1, 1, 2} becomes "0ENL". A process-wide first-use flag
 * changes the first preselection, so the fixture resets it before and after each test.
 */
#include "ephemeris/positions/frame_choice.h"
#include "ephemeris/positions/frame_description.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Dialogs that answer from a script and record how they were preselected.
class ScriptedDialogs : public FrameDialogs {
public:
    std::optional<BodyId> centre;
    std::optional<FrameRadios> reference, heliocentric, geocentric;
    TopocentricOutcome::Choice topocentric = TopocentricOutcome::Cancelled;
    std::optional<FrameRadios> topocentricFrame;  // the topocentric frame dialog's answer
    std::vector<FrameRadios> starts;
    std::vector<FrameCode> copies;

    std::optional<BodyId> pickCentre() override { return centre; }
    std::optional<FrameRadios> referenceFrame(FrameRadios start) override { return record(start, reference); }
    std::optional<FrameRadios> heliocentricFrame(FrameRadios start) override { return record(start, heliocentric); }
    std::optional<FrameRadios> geocentricFrame(FrameRadios start) override { return record(start, geocentric); }
    // Records every copy it is given. For Coordinates it computes the preselection from the copy
    // and applies the scripted frame answer to the returned copy with the production helpers;
    // other outcomes return the copy unchanged.
    TopocentricOutcome topocentricData(const FrameCode& copy) override
    {
        copies.push_back(copy);
        TopocentricOutcome outcome{topocentric, copy};
        if (topocentric == TopocentricOutcome::Coordinates) {
            starts.push_back(TopocentricFrameStart(copy));
            ApplyTopocentricFrame(outcome.copy, topocentricFrame);
        }
        return outcome;
    }

private:
    // Logs the preselection the dialog opened with, then returns the scripted answer; nullopt acts
    // as Cancel.
    std::optional<FrameRadios> record(FrameRadios start, const std::optional<FrameRadios>& answer)
    {
        starts.push_back(start);
        return answer;
    }
};

class FrameChoiceTest : public ::testing::Test {
protected:
    // The first-use flag is process-wide, so resetting it on both sides keeps each test's first
    // dialog a first use.
    void SetUp() override { ResetFrameDialogFirstUse(); }
    void TearDown() override { ResetFrameDialogFirstUse(); }
};

} // namespace

TEST_F(FrameChoiceTest, FirstGeocentricUsePreselectsApparentTrueEquator)
{
    ScriptedDialogs dialogs;
    dialogs.geocentric = FrameRadios{1, 1, 1};
    // On first use the "0EP0" code is ignored: the dialog starts at {2, 0, 2}. The answer {1, 1,
    // 1} gives plane E, axes P and aberration L, which makes "0EPL".
    CoordinatesChoice choice(SunId, MakeFrameCode("0EP0"));
    ASSERT_TRUE(choice.geocentricData(dialogs));
    EXPECT_EQ(dialogs.starts.at(0), (FrameRadios{2, 0, 2}));
    EXPECT_EQ(FrameCodeText(choice.code), "0EPL");
    EXPECT_EQ(choice.centre, EarthId);

    // The next use preselects what the code holds.
    CoordinatesChoice again(EarthId, MakeFrameCode("0DP0"));
    // After the first use the preselection comes from the code: "0DP0" gives aberration 0, plane D
    // (index 2 in this set) and axes P (index 1).
    ASSERT_TRUE(again.geocentricData(dialogs));
    EXPECT_EQ(dialogs.starts.at(1), (FrameRadios{0, 2, 1}));
}

TEST_F(FrameChoiceTest, RisingAfterTopocentricKeepsTheLettersAndTheTitles)
{
    ScriptedDialogs dialogs;
    dialogs.topocentric = TopocentricOutcome::RiseSet;
    // The page's "TH0A" is not what the dialog receives; the first topocentric use works on
    // "00NA".
    FrameCode page = MakeFrameCode("TH0A");
    BodyId centre = MarsId;
    std::string q = "Topocentric apparent coordinates, referred to J2000 Horizon.";
    std::string r = "Topocentric Coordinates, Plane: Horizon";
    std::string s = "Corrected for Light-Time and Aberration.";
    CoordinatesChoice choice(centre, page);
    ASSERT_TRUE(choice.topocentricData(dialogs));
    ApplyCoordinatesChoice(choice, page, centre);
    // RiseSet sets the first letter to R and keeps the page's own "H0A". The centre becomes the
    // Earth.
    EXPECT_EQ(FrameCodeText(page), "RH0A");
    EXPECT_EQ(centre, EarthId);
    FrameDescription(centre, page, q, r, s);
    // For an R code the first description line is replaced, while the plane line and the
    // corrections line stay as passed in.
    EXPECT_EQ(q, "Rising, transit, setting");
    EXPECT_EQ(r, "Topocentric Coordinates, Plane: Horizon");
    EXPECT_EQ(s, "Corrected for Light-Time and Aberration.");
    // The first topocentric use worked on the default code.
    EXPECT_EQ(FrameCodeText(dialogs.copies.at(0)), "00NA");
}

TEST_F(FrameChoiceTest, CancelledTopocentricFrameStillConfirmsWithTheOldLetters)
{
    ScriptedDialogs dialogs;
    dialogs.topocentric = TopocentricOutcome::Cancelled;
    // Cancelling the first topocentric use returns false, and the first-use default is still used
    // up.
    CoordinatesChoice first(SunId, MakeFrameCode("0000"));
    EXPECT_FALSE(first.topocentricData(dialogs));  // uses up the first-use default

    dialogs.topocentric = TopocentricOutcome::Coordinates;
    dialogs.topocentricFrame = std::nullopt;
    FrameCode page = MakeFrameCode("0E0L");
    BodyId centre = SunId;
    CoordinatesChoice choice(centre, page);
    ASSERT_TRUE(choice.topocentricData(dialogs));
    ApplyCoordinatesChoice(choice, page, centre);
    // With the frame answer nullopt, only the first letter becomes T, giving "TE0L"; the choice
    // still counts as confirmed.
    EXPECT_EQ(FrameCodeText(page), "TE0L");
    EXPECT_EQ(centre, EarthId);
    // "0E0L" preselects aberration L = 1, plane E = 1 and axes "0" = 0.
    EXPECT_EQ(dialogs.starts.back(), (FrameRadios{1, 1, 0}));

    // Confirmed, the topocentric frame brings its own letters.
    dialogs.topocentricFrame = FrameRadios{2, 2, 2};
    CoordinatesChoice confirmed(SunId, MakeFrameCode("0E0L"));
    ASSERT_TRUE(confirmed.topocentricData(dialogs));
    // {2, 2, 2} becomes aberration A, plane H and axes N, which makes "THNA". {0, 3, 1} then
    // becomes "TDP0".
    EXPECT_EQ(FrameCodeText(confirmed.code), "THNA");
    dialogs.topocentricFrame = FrameRadios{0, 3, 1};
    ASSERT_TRUE(confirmed.topocentricData(dialogs));
    EXPECT_EQ(FrameCodeText(confirmed.code), "TDP0");
}

TEST_F(FrameChoiceTest, CancelledGeocentricFrameLeavesTheEarthForTheElements)
{
    ScriptedDialogs dialogs;  // every frame dialog cancelled
    FrameCode page = MakeFrameCode("0000");
    BodyId centre = SunId;
    CoordinatesChoice choice(centre, page);
    EXPECT_FALSE(choice.geocentricData(dialogs));
    // The centre becomes the Earth before the frame dialog runs, so a cancel leaves it set.
    EXPECT_EQ(choice.centre, EarthId);
    // elementsJ2000 sets the code to "O000" and keeps the choice's centre, here the Earth.
    ASSERT_TRUE(choice.elementsJ2000());
    ApplyCoordinatesChoice(choice, page, centre);
    EXPECT_EQ(FrameCodeText(page), "O000");
    EXPECT_EQ(centre, EarthId);
}

TEST_F(FrameChoiceTest, ElementsOfDateKeepTheCentre)
{
    FrameCode page = MakeFrameCode("0ENA");
    BodyId centre = MarsId;
    CoordinatesChoice choice(centre, page);
    // Elements of date give "O100" and leave the centre alone, so Mars stays.
    ASSERT_TRUE(choice.elementsOfDate());
    ApplyCoordinatesChoice(choice, page, centre);
    EXPECT_EQ(FrameCodeText(page), "O100");
    EXPECT_EQ(centre, MarsId);
}

TEST_F(FrameChoiceTest, GeneralCoordinatesTakeThePickedCentre)
{
    ScriptedDialogs dialogs;
    CoordinatesChoice choice(SunId, MakeFrameCode("0ENA"));
    // Nothing picked counts as a cancel.
    EXPECT_FALSE(choice.generalCoordinates(dialogs));
    // A nullopt centre returns false before any frame dialog opens, so no preselection is logged.
    EXPECT_TRUE(dialogs.starts.empty());

    dialogs.centre = JupiterId;
    dialogs.reference = FrameRadios{1, 1, 2};
    ASSERT_TRUE(choice.generalCoordinates(dialogs));
    // The first use starts at {0, 0, 0} whatever the code. {1, 1, 2} becomes "0ENL" with the
    // picked centre.
    EXPECT_EQ(dialogs.starts.at(0), FrameRadios{});  // the first use starts from "0000"
    EXPECT_EQ(choice.centre, JupiterId);
    EXPECT_EQ(FrameCodeText(choice.code), "0ENL");

    // Later uses preselect the code, except an elements code.
    choice.code = MakeFrameCode("0EPA");
    ASSERT_TRUE(choice.generalCoordinates(dialogs));
    // "0EPA" preselects aberration A = 2, plane E = 1 and axes P = 1.
    EXPECT_EQ(dialogs.starts.at(1), (FrameRadios{2, 1, 1}));
    choice.code = MakeFrameCode("O100");
    ASSERT_TRUE(choice.generalCoordinates(dialogs));
    // An "O" elements code preselects nothing, just as a first use does.
    EXPECT_EQ(dialogs.starts.at(2), FrameRadios{});
}

TEST_F(FrameChoiceTest, HeliocentricDataCentreTheSunWithoutCorrections)
{
    ScriptedDialogs dialogs;
    dialogs.heliocentric = FrameRadios{2, 1, 2};
    CoordinatesChoice choice(EarthId, MakeFrameCode("0ENA"));
    ASSERT_TRUE(choice.heliocentricData(dialogs));
    EXPECT_EQ(dialogs.starts.at(0), FrameRadios{});  // first use: "0000"
    EXPECT_EQ(choice.centre, SunId);
    // The answer's aberration (2) is dropped and the last letter is forced to "0"; the centre
    // becomes the Sun.
    EXPECT_EQ(FrameCodeText(choice.code), "0EN0");
    // An elements code still preselects its plane and axes letters.
    choice.code = MakeFrameCode("OEP0");
    dialogs.heliocentric = std::nullopt;
    EXPECT_FALSE(choice.heliocentricData(dialogs));
    // The plane and axes of "OEP0" are still preselected, and the cancel returns false.
    EXPECT_EQ(dialogs.starts.at(1), (FrameRadios{0, 1, 1}));
}

TEST(FrameLetters, RadioTablesBothWays)
{
    // Radio index to letter: aberration 0/1/2 gives "0"/"L"/"A"; axes 1/2 gives "P"/"N". A plane
    // letter depends on the set, so "D" is index 2 in one set and index 3 in another.
    EXPECT_EQ(AberrationLetter(0), '0');
    EXPECT_EQ(AberrationLetter(1), 'L');
    EXPECT_EQ(AberrationLetter(2), 'A');
    EXPECT_EQ(AxesLetter(1), 'P');
    EXPECT_EQ(AxesLetter(2), 'N');
    EXPECT_EQ(PlaneLetter(PlaneSet::EquatorEcliptic, 1), 'E');
    EXPECT_EQ(PlaneLetter(PlaneSet::EquatorEclipticTangential, 2), 'D');
    EXPECT_EQ(PlaneLetter(PlaneSet::EquatorEclipticHorizonTangential, 2), 'H');
    EXPECT_EQ(PlaneLetter(PlaneSet::EquatorEclipticHorizonTangential, 3), 'D');
    // Letters a dialog does not offer preselect index 0.
    EXPECT_EQ(RadiosOfCode(MakeFrameCode("0HXQ"), PlaneSet::EquatorEcliptic), FrameRadios{});
    // "TDNL" reads back as aberration L = 1, plane D = 3 and axes N = 2, the reverse of the letter
    // tables.
    EXPECT_EQ(RadiosOfCode(MakeFrameCode("TDNL"), PlaneSet::EquatorEclipticHorizonTangential),
              (FrameRadios{1, 3, 2}));
}
