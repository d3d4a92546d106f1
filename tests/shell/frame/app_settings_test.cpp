#include "shell/frame/app_settings.h"
#include "shell/stations/stations.h"

#include "core/engine/iers_model.h"
#include "core/text/show_units.h"

#include "platform/profile_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void ReadAll(ProfileSettings& profile)
{
    ResetSettingsToDefaults();
    ReadSettingsBeforeStations(profile);
    ReadSettingsAfterStations(profile);
}

TEST(Settings, FirstStartGivesEveryDefault)
{
    MemoryProfileSettings profile;
    ReadAll(profile);
    EXPECT_EQ(WorkingFolder, QDir::currentPath().toStdString());
    EXPECT_EQ(profile.read("Kelvane8", "working").value_or(""), QDir::currentPath());
    EXPECT_GE(profile.flushCount, 1);  // written at once
    EXPECT_EQ(DefaultStationName, "");
    EXPECT_EQ(DefaultMinorPlanetFilePath, "LargestAsteroids.bin");
    EXPECT_EQ(StartDateText, "");
    EXPECT_EQ(JplFilePath, "");
    EXPECT_EQ(TimingsEnabled, 1);
    EXPECT_EQ(HideSheetAfterRun, 0);
    EXPECT_EQ(IersModelFlag, 1);
    EXPECT_EQ(GroupByName.current, 0);
    EXPECT_EQ(LunarEclipseCorrection.current, 0);
    EXPECT_EQ(SeparatorChar.current, 9);
    EXPECT_EQ(StartRule, 0);
    EXPECT_EQ(DateOutputType.current, 1);
    EXPECT_EQ(StepCount.current, 10);
    EXPECT_EQ(CellFontHeight, 18);
    EXPECT_EQ(CoordinateForm.current, 0);
    EXPECT_EQ(DistanceUnit.current, 0);
    EXPECT_EQ(RateDistanceUnit.current, 1);
    EXPECT_EQ(RateTimeUnit.current, 1);
    EXPECT_EQ(MouseDelay.current, 10);
    EXPECT_EQ(KeyDelay.current, 10);
    EXPECT_EQ(KeyMode.current, 10);
    EXPECT_EQ(BallisticMode.current, 1);
    EXPECT_EQ(StoredTemperature, 1500);
    EXPECT_EQ(StoredPressure, 101325);
    EXPECT_EQ(PrintMargins.left, 25);
    EXPECT_EQ(PrintMargins.right, 25);
    EXPECT_EQ(PrintMargins.top, 25);
    EXPECT_EQ(PrintMargins.bottom, 25);
    EXPECT_TRUE(ShowUnitsFlag);
    EXPECT_EQ(CellTextColour.current, 0);
    EXPECT_EQ(CellBackColour.current, 0xFFFFFF);
    EXPECT_EQ(LabelTextColour.current, 0xFFFFFF);
    EXPECT_EQ(LabelBackColour.current, 0x9B9B00);
    EXPECT_EQ(LabelBackColour.stored, 0x9B9B00);
}

TEST(Settings, FlagsReadNonZeroAsOneAndBadNumbersAsMissing)
{
    MemoryProfileSettings profile;
    profile.write("Kelvane8", "IERS", "5");
    profile.write("Kelvane8", "Timings", "7");
    profile.write("Kelvane8", "ShowUnits", "-2");
    profile.write("Kelvane8", "DefSteps", "ten");
    profile.write("Kelvane8", "DefHeight", " 24 ");
    ReadAll(profile);
    EXPECT_EQ(IersModelFlag, 1);
    EXPECT_EQ(StoredIersModelFlag, 1);
    EXPECT_EQ(TimingsEnabled, 1);
    EXPECT_TRUE(ShowUnitsFlag);
    EXPECT_EQ(StepCount.current, 10);
    EXPECT_EQ(CellFontHeight, 24);
}

// Stored values far out of range are held to what the program can use.
TEST(Settings, ExtremeStoredNumbersAreHeldToTheirRanges)
{
    struct Case {
        const char* stored;
        int steps, font, margin;
    };
    const Case cases[] = {
        {"2147483647", 1'000'000, 96, 80},
        {"-2147483648", -2147483647 - 1, 6, 0},
        {"1000000", 1'000'000, 96, 80},
        {"12", 12, 12, 12},
    };
    for (const Case& c : cases) {
        MemoryProfileSettings profile;
        for (const char* key : {"DefSteps", "DefHeight", "LMargin", "RMargin", "TMargin", "BMargin"})
            profile.write("Kelvane8", key, c.stored);
        ReadAll(profile);
        EXPECT_EQ(StepCount.current, c.steps) << c.stored;
        EXPECT_EQ(StepCount.stored, c.steps) << c.stored;
        EXPECT_EQ(CellFontHeight, c.font) << c.stored;
        EXPECT_EQ(PrintMargins.left, c.margin) << c.stored;
        EXPECT_EQ(PrintMargins.right, c.margin) << c.stored;
        EXPECT_EQ(PrintMargins.top, c.margin) << c.stored;
        EXPECT_EQ(PrintMargins.bottom, c.margin) << c.stored;
    }
}

TEST(Settings, ExitWritesEveryValueInOrderPairsFromTheirStoredValue)
{
    MemoryProfileSettings profile;
    ReadAll(profile);
    DefaultStationName = "Paris Observatory";
    CoordinateForm.setThisSession(2);
    DistanceUnit.setAllSessions(1);
    IersModelFlag = 0;  // "THIS Session" on the core's flag
    ShowUnitsFlag = false;  // a single: written as it stands
    profile.writes.clear();
    WriteSettings(profile);

    std::vector<std::string> keys;
    for (const auto& write : profile.writes) {
        EXPECT_EQ(write.group, "Kelvane8");
        keys.push_back(write.key.toStdString());
    }
    const std::vector<std::string> expected = {
        "DefaultStation", "Timings", "GridOn", "IERS", "DefBy", "DefDanjon", "DefChar",
        "DefTin", "DefTout", "DefSteps", "DefHeight", "DefAngle", "DefDist", "DefSpeed",
        "DefSpeedBy", "ShowUnits", "CellTxt", "CellBkg", "LabelTxt", "LabelBkg", "Temp",
        "Press", "LMargin", "RMargin", "TMargin", "BMargin", "astero", "mouseDelay",
        "keyDelay", "keyMode", "ballisticMode", "DateStart", "JPLpath"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(profile.read("Kelvane8", "DefAngle").value_or(""), "0");
    EXPECT_EQ(profile.read("Kelvane8", "DefDist").value_or(""), "1");
    EXPECT_EQ(profile.read("Kelvane8", "IERS").value_or(""), "1");
    EXPECT_EQ(profile.read("Kelvane8", "ShowUnits").value_or(""), "0");
    EXPECT_EQ(profile.read("Kelvane8", "DefaultStation").value_or(""), "Paris Observatory");
    EXPECT_EQ(profile.read("Kelvane8", "LabelBkg").value_or(""), QString::number(0x9B9B00));
}

TEST(Settings, MissingWorkingFolderFallsBackToTheCurrentFolderButIsKept)
{
    MemoryProfileSettings profile;
    profile.write("Kelvane8", "working", "C:\\Program Files\\Kelvane");
    ReadAll(profile);
    EXPECT_EQ(WorkingFolder, QDir::currentPath().toStdString());
    EXPECT_EQ(profile.read("Kelvane8", "working").value_or(""), "C:\\Program Files\\Kelvane");
}

// The real settings file, in a temporary configuration folder.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }

    QString iniPath() const { return config.filePath("Kelvane8/Kelvane.ini"); }

    // One run of the program as far as the settings go: start, change, exit.
    template <class Change>
    void run(Change change)
    {
        auto profile = OpenUserProfile();
        ReadAll(*profile);
        change();
        WriteSettings(*profile);
        ASSERT_EQ(profile->flush(), FileResult::Done);
    }

    QTemporaryDir config;
};

TEST_F(SettingsFile, LivesInTheConfigurationFolder)
{
    run([] {});
    EXPECT_TRUE(QFile::exists(iniPath()));
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Kelvane8/DefSteps").toString(), "10");
    EXPECT_EQ(ini.value("Kelvane8/LMargin").toString(), "25");
    EXPECT_FALSE(ini.contains("Kelvane8/Lmargin"));
    EXPECT_EQ(ini.value("Kelvane8/working").toString(), QDir::currentPath());
}

TEST_F(SettingsFile, AllSessionsSurvivesARestartThisSessionDoesNot)
{
    run([] {
        CoordinateForm.setAllSessions(2);
        GroupByName.setThisSession(1);
        PrintMargins.left = 30;
        StartDateText = "2453078.50000";
    });
    run([] {
        EXPECT_EQ(CoordinateForm.current, 2);
        EXPECT_EQ(GroupByName.current, 0);
        EXPECT_EQ(PrintMargins.left, 30);
        EXPECT_EQ(StartDateText, "2453078.50000");
    });
}

TEST_F(SettingsFile, RemovingTheProfileDeletesTheFileAfterTheWrites)
{
    auto profile = OpenUserProfile();
    ReadAll(*profile);
    WriteSettings(*profile);
    ASSERT_EQ(profile->flush(), FileResult::Done);
    ASSERT_TRUE(QFile::exists(iniPath()));
    EXPECT_EQ(profile->removeAll(), FileResult::Done);
    profile.reset();
    EXPECT_FALSE(QFile::exists(iniPath()));
}

} // namespace
