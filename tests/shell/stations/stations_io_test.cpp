#include "shell/frame/app_settings.h"
#include "shell/stations/stations.h"
#include "tests/support/ordinary_user_file_rights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StationsInWorkingFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSettingsToDefaults();
        WorkingFolder = folder.path().toStdString();
        Stations.clear();
        CurrentStationName.clear();
        DefaultStationName.clear();
    }
    void TearDown() override { InstallCurrentStationProvider(nullptr); }

    QByteArray fileBytes() const
    {
        QFile file(StationFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(StationFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(StationsInWorkingFolder, MissingFileMakesTheParisObservatoryFile)
{
    ASSERT_EQ(LoadStations(), FileResult::Done);
    EXPECT_EQ(DefaultStationName, "Paris Observatory");
    EXPECT_EQ(CurrentStationName, "Paris Observatory");
    EXPECT_EQ(Stations.size(), 1u);
    EXPECT_EQ(fileBytes(), QByteArray("[default__]\r\nParis Observatory\r\n[Paris Observatory]\r\n"
                                      "48\xC2\xB0" "50'11\"\r\n02\xC2\xB0" "20'14\"\r\n"
                                      "France, Paris (75)\r\n67\r\n60\r\n1\r\n3,5,1,2,0,60\r\n"
                                      "10,5,1,3,0,0\r\n[end]\r\n"));
}

TEST_F(StationsInWorkingFolder, LatinOneFileIsReadAndWrittenBackAsUtf8)
{
    // As the Windows program wrote it: the degree sign is the single byte 0xB0.
    writeFile("[default__]\r\nS\xE3o Paulo\r\n[S\xE3o Paulo]\r\n23\xB0" "33'S\r\n46\xB0" "38'W\r\n"
              "Brasil, comment with a long tail " + QByteArray(200, '-') + "\r\n760\r\n-180\r\n0\r\n"
              "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n[end]\r\n");
    ASSERT_EQ(LoadStations(), FileResult::Done);
    const std::string name = "S\xC3\xA3o Paulo";
    EXPECT_EQ(DefaultStationName, name);
    ASSERT_EQ(Stations.count(name), 1u);
    EXPECT_EQ(Stations[name].latitudeText, "-23\xC2\xB0" "33'");
    EXPECT_NEAR(Stations[name].longitudeDegrees, -(46.0 + 38.0 / 60.0), 1e-12);

    ASSERT_EQ(SaveStations(), FileResult::Done);
    const QByteArray saved = fileBytes();
    EXPECT_TRUE(saved.startsWith("[default__]\r\nS\xC3\xA3o Paulo\r\n[S\xC3\xA3o Paulo]\r\n"
                                 "-23\xC2\xB0" "33'\r\n-46\xC2\xB0" "38'\r\n"));

    // And the UTF-8 file reads back to the same stations.
    const StationMap first = Stations;
    Stations.clear();
    ASSERT_EQ(LoadStations(), FileResult::Done);
    ASSERT_EQ(SaveStations(), FileResult::Done);
    EXPECT_EQ(fileBytes(), saved);
    EXPECT_EQ(Stations.size(), first.size());
}

TEST_F(StationsInWorkingFolder, CurrentStationReachesTheCore)
{
    ASSERT_EQ(LoadStations(), FileResult::Done);
    InstallCurrentStationForCore();
    EXPECT_EQ(CurrentStationRecord().altitude, 67);
    CurrentStationName = "Nowhere";
    EXPECT_EQ(CurrentStationRecord().altitude, 0);
    EXPECT_EQ(CurrentStationRecord().cosLatitude, 1.0);  // the core's neutral station
    EXPECT_EQ(Stations.count("Nowhere"), 0u);
    CurrentStation();  // the shell's lookup inserts an empty record
    EXPECT_EQ(Stations.count("Nowhere"), 1u);
    // ... whose derived values the core then sees: never sin = cos = 0.
    EXPECT_EQ(CurrentStationRecord().latitudeDegrees, 0.0);
    EXPECT_EQ(CurrentStationRecord().sinLatitude, 0.0);
    EXPECT_EQ(CurrentStationRecord().cosLatitude, 1.0);
}

TEST_F(StationsInWorkingFolder, FileWithoutDefaultSectionKeepsTheSettingsDefault)
{
    writeFile("[A]\n1\n2\nc\n0\n0\n0\n0\n0\n[end]\n");
    DefaultStationName = "A";
    ASSERT_EQ(LoadStations(), FileResult::Done);
    EXPECT_EQ(CurrentStationName, "A");
}

TEST_F(StationsInWorkingFolder, FailedWriteKeepsTheEarlierFileAndSaysWhy)
{
    ASSERT_EQ(LoadStations(), FileResult::Done);
    const QByteArray before = fileBytes();
    Stations["Another"] = StationRecord{};
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    FileResult saved = FileResult::Failed;
    {
        testing_support::OrdinaryUserFileRights ordinary;
        saved = SaveStations(&error);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved == FileResult::Done)
        GTEST_SKIP() << "the folder stayed writable (running as root)";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(StationsInWorkingFolder, WriteThatCannotHappenSaysWhy)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("station.ini"));
    Stations["A"] = StationRecord{};
    QString error;
    EXPECT_EQ(SaveStations(&error), FileResult::Failed);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
