// The set installed beside the program is never written: started in a
// working folder that holds no set, the program loads the one in its own
// folder, and Integrate, Reset, a conversion aimed at the program's folder
// and the exit all leave that file byte for byte as it was; the set is kept
// in the working folder instead, and the page names that file.
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "tests/minorplanets/pages/minor_planets_page_driver.h"
#include "tests/minorplanets/pages/page_button.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/modal_driver.h"

#include "core/engine/analytic_theory.h"
#include "shell/frame/app_settings.h"

#include "platform/file_dialogs.h"
#include "platform/profile_settings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using namespace minor_planet_tests;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

MinorPlanetSet ReadSet(const QString& path)
{
    MinorPlanetSet set;
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::string reason;
    if (ReadMinorPlanetFile(set, in, &reason))
        qWarning("%s: %s", qPrintable(path), reason.c_str());
    return set;
}

// The names of the files in a folder.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class ShippedSetTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir home;
    QTemporaryDir program;
    std::unique_ptr<test_app::AppTestFolders> folders;
    RecordingFileChooser files;
    std::unique_ptr<ProgramOnSetFolder> started;
    MinorPlanetsPage* page = nullptr;
    QByteArray shippedBytes;

    QString shipped() const { return program.filePath(QStringLiteral("LargestAsteroids.bin")); }
    QString inWorking(const QString& name) const { return folders->work.filePath(name); }
    QPushButton* button(const char* name) const { return PageButton(*page, name); }
    void integrateOneStep()
    {
        page->stepsEdit()->setText(QStringLiteral("1"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        button("Integrate")->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid() && program.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        std::string reason;
        QVERIFY2(!SaveMinorPlanetFile(shipped().toStdString(), TwoCircularBodies(), &reason), reason.c_str());
        shippedBytes = Bytes(shipped());
        QVERIFY(!shippedBytes.isEmpty());
        folders = std::make_unique<test_app::AppTestFolders>();
        started = std::make_unique<ProgramOnSetFolder>(program.path(), files);
        QVERIFY(started->app);
        page = ShowMinorPlanetsPage();
        QVERIFY(page);
        UseAnalyticTheory = true;
    }
    void cleanupTestCase()
    {
        started.reset();
        folders.reset();
    }
    void init()
    {
        folders->prompt.messages.clear();
        folders->prompt.questions.clear();
        folders->prompt.answers.clear();
    }

    // Must run first: it reads the set the program started with.
    void theShippedSetIsIntegratedIntoTheWorkingFolder()
    {
        QVERIFY2(folders->prompt.messages.isEmpty(), qPrintable(folders->prompt.messages.join('|')));
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), shipped());
        QCOMPARE(page->fileEdit()->text(), QString("LargestAsteroids.bin (Not integrated)"));

        integrateOneStep();
        QCOMPARE(Bytes(shipped()), shippedBytes);
        QCOMPARE(FilesIn(program.path()), QStringList {"LargestAsteroids.bin"});
        const QString copy = inWorking(QStringLiteral("LargestAsteroids.bin"));
        const MinorPlanetSet written = ReadSet(copy);
        QCOMPARE(written.integrated, 1);
        QCOMPARE(written.end, 2451645.0);
        QCOMPARE(written.records.size(), std::size_t {2});
        QCOMPARE(written.records[0].states.rows, 6);

        // The page tells and shows the file it now uses.
        QCOMPARE(folders->prompt.messages.size(), 2);
        QVERIFY2(folders->prompt.messages[0].startsWith("Integration completed in "),
                 qPrintable(folders->prompt.messages[0]));
        QVERIFY2(folders->prompt.messages[1].contains(copy), qPrintable(folders->prompt.messages[1]));
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), copy);
        QCOMPARE(page->fileEdit()->text(), QString("LargestAsteroids.bin (Integrated)"));
        QCOMPARE(page->fileEdit()->toolTip(), copy);

        // A second run writes the working folder's copy without a word more.
        folders->prompt.messages.clear();
        integrateOneStep();
        QCOMPARE(folders->prompt.messages.size(), 1);
        QCOMPARE(ReadSet(copy).end, 2451745.0);
        QCOMPARE(Bytes(shipped()), shippedBytes);

        // Reset rewrites the copy, not the shipped file.
        folders->prompt.messages.clear();
        folders->prompt.answers = {true};
        page->dateChoice()->button(2)->click();
        button("Reset")->click();
        QVERIFY2(folders->prompt.messages.isEmpty(), qPrintable(folders->prompt.messages.join('|')));
        QCOMPARE(ReadSet(copy).integrated, 0);
        QCOMPARE(ReadSet(copy).epoch, 2451745.0);
        QCOMPARE(Bytes(shipped()), shippedBytes);
    }

    // The shipped file loaded by name and made the default: the working
    // folder already holds a set of that name, which is kept, and the
    // default follows the file the integration now lives in.
    void aDefaultNamingTheShippedFileFollowsTheCopy()
    {
        const QString earlier = inWorking(QStringLiteral("LargestAsteroids.bin"));
        const QByteArray earlierBytes = Bytes(earlier);
        QVERIFY(!earlierBytes.isEmpty());
        files.answers << shipped();
        button("Load a Binary File")->click();
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), shipped());
        QCOMPARE(page->fileEdit()->toolTip(), shipped());
        button("Set As Default")->click();
        QCOMPARE(QString::fromStdString(DefaultMinorPlanetFilePath), shipped());

        integrateOneStep();
        QCOMPARE(Bytes(shipped()), shippedBytes);
        QCOMPARE(Bytes(earlier), earlierBytes);
        const QString copy = QString::fromStdString(MinorPlanetFilePath);
        QVERIFY2(QFileInfo(copy).absolutePath() == QFileInfo(earlier).absolutePath(), qPrintable(copy));
        QVERIFY(copy != earlier);
        QCOMPARE(ReadSet(copy).integrated, 1);
        QCOMPARE(QString::fromStdString(DefaultMinorPlanetFilePath), copy);
        QCOMPARE(folders->prompt.messages.size(), 2);
        QVERIFY2(folders->prompt.messages[1].contains(copy), qPrintable(folders->prompt.messages[1]));
        QCOMPARE(page->fileEdit()->toolTip(), copy);
    }

    // A conversion whose target the user put in the program's folder is
    // written to the working folder, and the question names that file.
    void aConversionAimedAtTheProgramsFolderLandsInTheWorkingFolder()
    {
        const QString source = QStringLiteral(KELVANE_CATALOGUE_DIR "/kstars_astorb_100000.dat");
        files.answers << source << shipped();
        test_modal::WhenModal([](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("ConvertFileDlg"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        folders->prompt.answers = {true};
        button("Convert data")->click();
        QCOMPARE(Bytes(shipped()), shippedBytes);
        QCOMPARE(FilesIn(program.path()), QStringList {"LargestAsteroids.bin"});
        QCOMPARE(folders->prompt.questions.size(), 1);
        const QString converted = QString::fromStdString(MinorPlanetFilePath);
        QCOMPARE(QFileInfo(converted).absolutePath(), QFileInfo(inWorking("x")).absolutePath());
        QVERIFY2(folders->prompt.questions[0].contains("to " + converted + "\nLoad this file?"),
                 qPrintable(folders->prompt.questions[0]));
        QVERIFY(MinorPlanetCount > 2);
        QCOMPARE(ReadSet(converted).records.size(), std::size_t(MinorPlanetCount));
    }

    // A link in the working folder that leads to the shipped file, loaded
    // by the link's name: the integration lands beside the link, which
    // still leads to the shipped file, whole.
    void aLinkToTheShippedFileIsNotWrittenThrough()
    {
        const QString link = inWorking(QStringLiteral("Largest.bin"));
        QVERIFY(QFile::link(QDir(folders->work.path()).relativeFilePath(shipped()), link));
        files.answers << link;
        button("Load a Binary File")->click();
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), link);
        QCOMPARE(page->fileEdit()->text(), QString("Largest.bin (Not integrated)"));

        folders->prompt.messages.clear();
        integrateOneStep();
        QCOMPARE(Bytes(shipped()), shippedBytes);
        QCOMPARE(FilesIn(program.path()), QStringList {"LargestAsteroids.bin"});
        QCOMPARE(QFileInfo(link).symLinkTarget(), shipped());
        const QString copy = inWorking(QStringLiteral("Largest-1.bin"));
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), copy);
        QCOMPARE(ReadSet(copy).integrated, 1);
        QCOMPARE(folders->prompt.messages.size(), 2);
        QVERIFY2(folders->prompt.messages[1].contains(copy), qPrintable(folders->prompt.messages[1]));
    }

    // At exit the settings are written and the shipped file is still whole.
    void theExitLeavesTheShippedFileWhole()
    {
        EndMainWindow(started->app);
        QCOMPARE(Bytes(shipped()), shippedBytes);
        QCOMPARE(FilesIn(program.path()), QStringList {"LargestAsteroids.bin"});
        QSettings settings(folders->settingsFile(), QSettings::IniFormat);
        const QString astero = settings.value(QStringLiteral("Kelvane8/astero")).toString();
        QVERIFY2(QFileInfo(astero).absolutePath() != QFileInfo(shipped()).absolutePath(), qPrintable(astero));
    }
};

QTEST_MAIN(ShippedSetTest)
#include "shipped_set_qtest.moc"
