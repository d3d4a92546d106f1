// The "4-Minor Planets" page in the running program, started on a fresh
// home folder: the default set the build writes is loaded, the Elements
// sheet gives the database's elements of (433) Eros, and the page's file
// commands load, integrate and reset sets; pictures of the page and of a
// sheet are checked to show their contents.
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
#include "tests/shell/progress_cancel_driver.h"
#include "tests/shell/worksheet_support.h"

#include "core/engine/analytic_theory.h"
#include "core/time/calendar.h"
#include "core/time/time_scales.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/worksheet/worksheet_writing.h"

#include "platform/file_dialogs.h"
#include "platform/profile_settings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

using namespace minor_planet_tests;

// Drives the "4-Minor Planets" page inside one running program, started once in initTestCase on a
// temporary HOME and the folder of the default set the build writes. Every slot works through the
// page's buttons and edits and reads the outcome from the recorded prompt messages and questions,
// the open worksheets, the page's fields and the set files on disk. The recording file chooser
// answers each file pick from its queue, so a test pushes a path before clicking a button that
// opens a file. The page, the loaded set and the default path are shared by all slots, and init
// only clears prompts, worksheets and the theory flag, so each slot loads the set it needs; the
// default-set slot must run before any other load.
std::string Printf(const char* format, double value)
{
    // Sixty-four characters hold any "%.8f" or "%.7f" of the elements compared here, all of which
    // have a few integer digits; a longer text would be cut short by snprintf, not overrun.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Distinct colours of a picture, sampled every third pixel.
int ColourCount(const QImage& image)
{
    // Sampling every third pixel on both axes keeps the count cheap: a 300 by 200 picture gives
    // 100 by 67 samples. A blank picture counts 1 colour.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    // QSet::size is a qsizetype; the counts compared here are small, so the narrowing to int loses
    // nothing.
    return static_cast<int>(colours.size());
}

} // namespace

// One fixture for every slot: the program, the page and the chooser live across slots, and Qt runs
// the slots in their declared order, so what one slot loads or sets is what the next one finds
// unless it loads its own set.
class MinorPlanetsPageTest : public QObject {
    Q_OBJECT
private:
    // HOME points at this folder for the whole run, so the program reads and writes a fresh
    // profile and never the user's.
    QTemporaryDir home;
    // Built in initTestCase only after HOME is set, and dropped in cleanupTestCase only after the
    // program has ended.
    std::unique_ptr<test_app::AppTestFolders> folders;
    // Declared before program, so it outlives the program that holds it as its file chooser; each
    // file pick takes the next path pushed into answers.
    RecordingFileChooser files;
    std::unique_ptr<ProgramOnSetFolder> program;
    // Owned by the program's selection sheet; it stays valid only while program lives.
    MinorPlanetsPage* page = nullptr;

    QPushButton* button(const char* name) const { return PageButton(*page, name); }
    // A small set saved in the working folder and loaded through the page.
    QString loadSmallSet(const QString& name, const MinorPlanetSet& set)
    {
        // Each slot saves into the same working folder, so a name used again overwrites the
        // earlier file of that name.
        const QString path = folders->work.filePath(name);
        SaveAndLoadSet(*page, files, path, set);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Without a valid temporary folder HOME would be left pointing at the user's real home, so
        // nothing else may start.
        QVERIFY(home.isValid());
        // Set before AppTestFolders and the program are made, so both see the temporary home.
        qputenv("HOME", home.path().toLocal8Bit());
        folders = std::make_unique<test_app::AppTestFolders>();
        // The program looks for "LargestAsteroids.bin" in the folder that holds the build's
        // default set, so the folder is taken from that file's path.
        const QString programFolder = QFileInfo(QStringLiteral(KELVANE_DEFAULT_MINOR_PLANETS)).absolutePath();
        program = std::make_unique<ProgramOnSetFolder>(programFolder, files);
        QVERIFY(program->app);
        page = ShowMinorPlanetsPage();
        QVERIFY(page);
        // The tab at PageIndexMinorPlanets must be this page, so the index used by the later slots
        // addresses it.
        QCOMPARE(SelectionSheet->tabText(PageIndexMinorPlanets), QString("4-Minor Planets"));
    }
    void cleanupTestCase()
    {
        // The program ends first, while the test folders it uses still exist.
        program.reset();
        folders.reset();
    }
    void init()
    {
        // Clearing the prompt lists makes every count and comparison in a slot see only that
        // slot's prompts; leftover answers would otherwise reply to its questions.
        folders->prompt.messages.clear();
        folders->prompt.questions.clear();
        folders->prompt.answers.clear();
        // Each slot starts with no worksheet, so OpenWorksheetCount counts only the sheets it
        // opens.
        CloseAllWorksheets();
        // theIntegrationCaptionFollowsTheTheoryAtEachActivation turns the flag off; every slot
        // starts again on the analytic theory.
        UseAnalyticTheory = true;
    }

    // Must run first: it reads the set the program started with.
    void theDefaultSetIsLoadedAndItsElementsAreTheDatabases()
    {
        // No message at start means the default set loaded without complaint; the joined messages
        // are shown if it did not.
        QVERIFY2(folders->prompt.messages.isEmpty(), qPrintable(folders->prompt.messages.join('|')));
        QCOMPARE(DefaultMinorPlanetFilePath, std::string("LargestAsteroids.bin"));
        // The build's set holds 6297 bodies, which the sheet below must show as rows.
        QCOMPARE(MinorPlanetCount, 6297);
        QCOMPARE(page->fileEdit()->text(), QString("LargestAsteroids.bin (Not integrated)"));
        QCOMPARE(page->countEdit()->text(), QString("6297"));
        QCOMPARE(page->originEdit()->text(), QString("2459800.5 2022/08/09"));
        QCOMPARE(page->fromEdit()->text(), QString());
        QCOMPARE(page->dateChoice()->checkedId(), 0);

        // Opens one Elements worksheet for the whole loaded set.
        button("Elements")->click();
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& sheet = NewestWorksheet();
        // Row 0 gives the file, the epoch as JD and its calendar date.
        QCOMPARE(TextAt(sheet, 0, 0), MinorPlanetFilePath + ", JD2459800.5, 2022/08/09");
        // Column 5 of header row 2 is the node, headed with a capital omega.
        QCOMPARE(TextAt(sheet, 5, 2), std::string("\u03A9"));
        // Three header rows precede the bodies, so 6297 bodies make 6300 rows and the first body
        // sits in row 3.
        QCOMPARE(RowCount(sheet), 6297 + 3);
        int eros = -1;
        // The number is written right-aligned in four characters, so Eros reads " 433"; the loop
        // stops at the first match.
        for (int row = 3; row < RowCount(sheet) && eros < 0; ++row)
            if (TextAt(sheet, 0, row) == " 433")
                eros = row;
        QVERIFY(eros > 0);
        // asteroids.dat: a 1.4581505451557, e .2227328427416296, i
        // 10.82795835269297, om 304.2910556026917, w 178.9325148860407, ma
        // 358.8212586092838, H 10.31, G 0.46, diameter 16.84.
        const std::vector<std::string> expected = {
            " 433",         "Eros",         Printf("%.8f", 1.4581505451557), Printf("%.8f", .2227328427416296),
            Printf("%.7f", 10.82795835269297), Printf("%.7f", 304.2910556026917), Printf("%.7f", 178.9325148860407),
            Printf("%.7f", 358.8212586092838), "10.31", "0.46", "16.8"};
        // The eleven columns are number, name, a and e at 8 decimals, i, node, perihelion and mean
        // anomaly at 7 decimals, then H, G and the diameter, which shows 16.84 as "16.8".
        for (int col = 0; col < 11; ++col)
            QCOMPARE(TextAt(sheet, col, eros), expected[static_cast<std::size_t>(col)]);

        // The sheet's picture shows its title box and cells.
        CKelvaneView* view = CurrentDocument->view;
        // The Elements sheet just opened is the current document, so its view holds the picture.
        QVERIFY(view);
        const QImage image = view->grab().toImage();
        // The picture is kept in the screenshot folder; a failed save fails the test.
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/minor_planet_elements.png")));
        QVERIFY(image.width() >= 200 && image.height() >= 100);
        // At least four sampled colours are needed for a title box, cells and text on a
        // background.
        QVERIFY2(ColourCount(image) >= 4, "the sheet looks blank");
    }

    void thePagesPictureShowsItsControls()
    {
        // The page is brought to the front and its window exposed before the grab, so it is laid
        // out and drawn.
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        SelectionFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(SelectionFrame));
        const QImage image = page->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/minor_planets_page.png")));
        QVERIFY(image.width() >= 300 && image.height() >= 200);
        QVERIFY2(ColourCount(image) >= 8, "the page looks blank");
        // The buttons lie within the picture and are drawn: the Integrate
        // button's face differs from the page behind the group box.
        QPushButton* integrate = button("Integrate");
        // The button's face is mapped into the page's coordinates, which are those of the grabbed
        // picture.
        const QRect face(integrate->mapTo(page, QPoint(0, 0)), integrate->size());
        QVERIFY(QRect(QPoint(0, 0), image.size()).contains(face));
        QSet<QRgb> inButton;
        // Every second pixel across the middle row of the face is sampled; a face of one colour
        // there would show neither text nor edge.
        for (int x = face.left(); x < face.right(); x += 2)
            inButton.insert(image.pixel(x, face.center().y()));
        QVERIFY2(inButton.size() >= 2, "the Integrate button shows no text");
    }

    void loadingASetWithNoDefaultMakesItTheDefault()
    {
        // With no default set, the next load must take its place.
        DefaultMinorPlanetFilePath.clear();
        const QString path = loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        QVERIFY2(folders->prompt.messages.isEmpty(), qPrintable(folders->prompt.messages.join('|')));
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), path);
        QCOMPARE(QString::fromStdString(DefaultMinorPlanetFilePath), path);
        QCOMPARE(page->fileEdit()->text(), QString("small.bin (Not integrated)"));
        QCOMPARE(page->countEdit()->text(), QString("2"));
        // The set's name is the file's base name: "small.bin" gives "small".
        QCOMPARE(MinorPlanetSetName(), std::string("small"));

        // A second load keeps the default; Set As Default moves it.
        const QString other = loadSmallSet(QStringLiteral("other.bin"), TwoCircularBodies());
        // A default already set is not moved by a load.
        QCOMPARE(QString::fromStdString(DefaultMinorPlanetFilePath), path);
        button("Set As Default")->click();
        QCOMPARE(QString::fromStdString(DefaultMinorPlanetFilePath), other);
    }

    void aFileThatIsNoSetIsToldAndChangesNothing()
    {
        // A good set is loaded first, so there is something for the failed load to leave alone.
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        const QString bad = folders->work.filePath("bad.bin");
        // Nine characters of text, too short and wrong to read as a set.
        std::ofstream(bad.toStdString()) << "not a set";
        files.answers << bad;
        folders->prompt.messages.clear();
        button("Load a Binary File")->click();
        QCOMPARE(folders->prompt.messages.size(), 1);
        // Only the start of the message is fixed; the reason may follow it.
        QVERIFY(folders->prompt.messages[0].startsWith("Minor Planets : bad or nonexistent file!"));
        // Still the two bodies of small.bin.
        QCOMPARE(MinorPlanetCount, 2);
        QCOMPARE(page->fileEdit()->text(), QString("small.bin (Not integrated)"));
    }

    // Files whose records read but whose header the program never writes:
    // more records than counted, an epoch outside the dates, an integrated
    // set whose epoch is off its rows' dates.
    void aFileTheProgramNeverWritesIsToldAndChangesNothing()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        const QString origin = page->originEdit()->text();
        // Writes with WriteMinorPlanetFile directly, so headers the program's own save would never
        // produce reach the disk; the write's result is ignored.
        const auto saved = [&](const QString& name, const MinorPlanetSet& set) {
            const std::string path = folders->work.filePath(name).toStdString();
            std::ofstream out(path, std::ios::binary);
            (void)WriteMinorPlanetFile(out, set);
            return path;
        };
        // Opening for both input and output keeps the file's length and overwrites only size bytes
        // at offset, which needs the file to exist already.
        const auto withBytes = [](const std::string& path, std::size_t offset, const void* value,
                                  std::size_t size) {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(offset));
            file.write(static_cast<const char*>(value), static_cast<std::streamsize>(size));
        };
        // Four bytes at offset 4 are replaced with 1, the body count of the header the message
        // below quotes, while two records still follow.
        const std::int32_t oneBody = 1;
        withBytes(saved(QStringLiteral("counted.bin"), TwoCircularBodies()), 4, &oneBody, 4);
        // JD 1e300 and JD -1e6 both lie outside the dates from JD 0 to 287500/12/31, which the
        // message quotes.
        saved(QStringLiteral("far.bin"), SetAtEpoch(1e300, TwoCircularBodies().records));
        saved(QStringLiteral("early.bin"), SetAtEpoch(-1e6, TwoCircularBodies().records));
        // Rows from JD 2451545 to 2451565 lie 20 days apart, but an epoch of 2451555 lies 10 days
        // past the first, off the 20-day grid.
        saved(QStringLiteral("offgrid.bin"),
              IntegratedSet(2451555.0, 2451545.0, 2451565.0,
                            {Record(5, "five", {CircularState(2.5, 0.0), CircularState(2.5, 0.1)})}));
        const QString dates =
            QStringLiteral("only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.");
        // Each file is paired with a part of its message; the full message must begin with the
        // common prefix and contain that part.
        const std::pair<const char*, QString> cases[] = {
            {"counted.bin", QStringLiteral("its header counts 1 body, but ")},
            {"far.bin", QStringLiteral("the epoch JD 1e+300: ") + dates},
            {"early.bin", QStringLiteral("the epoch JD -1000000: ") + dates},
            {"offgrid.bin", QStringLiteral("is not on the 20-day grid")},
        };
        // Every case loads over small.bin, so the count, the file field and the origin must stay
        // those of small.bin after each refused file.
        for (const auto& [name, told] : cases) {
            folders->prompt.messages.clear();
            // One answer per click, read by the chooser for this load.
            files.answers << folders->work.filePath(QString::fromLatin1(name));
            button("Load a Binary File")->click();
            QCOMPARE(folders->prompt.messages.size(), 1);
            QVERIFY2(folders->prompt.messages[0].startsWith("Minor Planets : bad or nonexistent file!\n"),
                     qPrintable(folders->prompt.messages[0]));
            QVERIFY2(folders->prompt.messages[0].contains(told), qPrintable(folders->prompt.messages[0]));
            QCOMPARE(MinorPlanetCount, 2);
            QCOMPARE(page->fileEdit()->text(), QString("small.bin (Not integrated)"));
            QCOMPARE(page->originEdit()->text(), origin);
        }
    }

    void resetOfASetNotIntegratedAsksNothing()
    {
        // A set not integrated has nothing to reset, so the page neither asks nor tells.
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        button("Reset")->click();
        QVERIFY(folders->prompt.questions.isEmpty());
        QVERIFY(folders->prompt.messages.isEmpty());
    }

    void integrateThenResetToTheEnd()
    {
        const QString path = loadSmallSet(QStringLiteral("integrate.bin"), TwoCircularBodies());
        // One step forward of "5.000": the run goes from JD 2451545.0 to 2451645.0, 100 days, as
        // the From and To fields show.
        page->stepsEdit()->setText(QStringLiteral("1"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        button("Integrate")->click();
        // The only message is the completion with its time, "Integration completed in ...
        // seconds".
        QCOMPARE(folders->prompt.messages.size(), 1);
        QVERIFY2(folders->prompt.messages[0].startsWith("Integration completed in "),
                 qPrintable(folders->prompt.messages[0]));
        QVERIFY(folders->prompt.messages[0].endsWith(" seconds"));
        QCOMPARE(page->fileEdit()->text(), QString("integrate.bin (Integrated)"));
        // The name of an integrated set carries "(I)".
        QCOMPARE(MinorPlanetSetName(), std::string("integrate(I)"));
        QCOMPARE(page->fromEdit()->text(), QString("2451545.0 2000/01/01"));
        QCOMPARE(page->toEdit()->text(), QString("2451645.0 2000/04/10"));
        MinorPlanetSet written;
        {
            std::ifstream in(path.toStdString(), std::ios::binary);
            QVERIFY(!ReadMinorPlanetFile(written, in));
        }
        QCOMPARE(written.integrated, 1);
        QCOMPARE(written.end, 2451645.0);
        // 100 days on a 20-day grid make 5 intervals, so each body holds 6 rows.
        QCOMPARE(written.records[0].states.rows, 6);
        // The final row of the second body, its last six values, which a reset to the end must
        // keep.
        const std::vector<double> lastRow(written.records[1].states.data.end() - 6,
                                          written.records[1].states.data.end());

        // Reset with "To": the last rows stay, the file reads back at the
        // former end and not integrated.
        page->dateChoice()->button(2)->click();
        folders->prompt.messages.clear();
        // Yes to the question the reset asks.
        folders->prompt.answers = {true};
        button("Reset")->click();
        // The question names the JD that stays, here the former end 2451645.0.
        QCOMPARE(folders->prompt.questions, QStringList{"Delete all data\nExcept\tat 2451645.0 ?"});
        QVERIFY(folders->prompt.messages.isEmpty());
        MinorPlanetSet reset;
        {
            std::ifstream in(path.toStdString(), std::ios::binary);
            QVERIFY(!ReadMinorPlanetFile(reset, in));
        }
        QCOMPARE(reset.integrated, 0);
        // The epoch moves to the former end and only the final row remains, equal to lastRow.
        QCOMPARE(reset.epoch, 2451645.0);
        QCOMPARE(reset.records[1].states.rows, 1);
        QCOMPARE(reset.records[1].states.data, lastRow);
        QCOMPARE(page->fileEdit()->text(), QString("integrate.bin (Not integrated)"));
        QCOMPARE(page->originEdit()->text(), QString("2451645.0 2000/04/10"));
        // After the reset the date choice is back on 0.
        QCOMPARE(page->dateChoice()->checkedId(), 0);
    }

    // A set at 7999 December 1 integrated forward over ten steps of 100
    // days would pass 8000/12/31, where the analytic perturbers end: refused
    // before it starts, the set left as it was.
    void anIntegrationPastTheAnalyticTheoriesIsRefused()
    {
        MinorPlanetSet set = TwoCircularBodies();
        // The epoch is 7999/12/01 0h in TT, read as a Julian date.
        set.epoch = InstantToTTJD(InstantFromCalendar(7999, 12, 1, 0, 0, 0.0, TimeScaleTT));
        loadSmallSet(QStringLiteral("late.bin"), set);
        folders->prompt.messages.clear();
        // Ten steps of 100 days cover 1000 days, well past 8000/12/31.
        page->stepsEdit()->setText(QStringLiteral("10"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        button("Integrate")->click();
        QCOMPARE(folders->prompt.messages,
                 QStringList {"Analytic theories from -4712/01/01 to 8000/12/31 only"});
        QCOMPARE(page->fileEdit()->text(), QString("late.bin (Not integrated)"));
        // A set stays loaded and is not marked integrated.
        QVERIFY(LoadedMinorPlanetSet);
        QCOMPARE(LoadedMinorPlanetSet->integrated, 0);
    }

    // A double click on "Integrate": the second click comes while the first
    // run is under way (its progress window not shown yet) and starts
    // nothing; the file written reads back with the rows of one run.
    void aSecondClickDuringAnIntegrationStartsNothing()
    {
        const QString path = loadSmallSet(QStringLiteral("twice.bin"), TwoCircularBodies());
        page->stepsEdit()->setText(QStringLiteral("2"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("1.000"));
        QPushButton* integrate = button("Integrate");
        bool clickedDuringTheRun = false;
        // A zero timer fires only when the event loop runs, which happens inside the first click's
        // run; it records whether the progress window exists but is not yet visible, then clicks
        // again.
        QTimer::singleShot(0, integrate, [&] {
            auto* progress = page->findChild<QProgressDialog*>(QStringLiteral("integrationProgress"));
            clickedDuringTheRun = progress != nullptr && !progress->isVisible();
            QTest::mouseClick(integrate, Qt::LeftButton);
        });
        // This click returns only when the run ends, so the timer's click has happened by then.
        QTest::mouseClick(integrate, Qt::LeftButton);
        QVERIFY(clickedDuringTheRun);
        QCOMPARE(folders->prompt.messages.size(), 1);
        QVERIFY2(folders->prompt.messages[0].startsWith("Integration completed in "),
                 qPrintable(folders->prompt.messages[0]));
        // Two steps of "1.000" end at JD 2451745.0, 200 days on: 10 intervals of 20 days and 11
        // rows; a second run would have added more.
        QCOMPARE(LoadedMinorPlanetSet->records[0].states.rows, 11);
        MinorPlanetSet written;
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::string reason;
        // The reason of a failed read is shown with the failure.
        QVERIFY2(!ReadMinorPlanetFile(written, in, &reason), reason.c_str());
        QCOMPARE(written.records[1].states.rows, 11);
        QCOMPARE(written.end, 2451745.0);
    }

    // The integration's progress window has a Cancel: the run stops, says
    // so, and the set and its file are as they were before it.
    void aCancelledIntegrationLeavesTheSetAndItsFileAsTheyWere()
    {
        const QString path = loadSmallSet(QStringLiteral("cancelled.bin"), TwoCircularBodies());
        // The file's bytes before the run, which a cancelled run must leave as they are.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        folders->prompt.messages.clear();
        // 3000 steps keep the run going long enough for its progress window to show.
        page->stepsEdit()->setText(QStringLiteral("3000"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("1.000"));
        // Presses Cancel when the progress window shows and records whether it had a Cancel
        // button.
        test_progress::CancelWhenShown user;
        button("Integrate")->click();
        QVERIFY2(user.cancelled, "no progress window showed");
        QVERIFY(user.hadCancelButton);
        QCOMPARE(folders->prompt.messages,
                 QStringList {"The integration was cancelled. The set is left as it was."});
        QCOMPARE(page->fileEdit()->text(), QString("cancelled.bin (Not integrated)"));
        QCOMPARE(LoadedMinorPlanetSet->integrated, 0);
        // The set still holds its one starting row.
        QCOMPARE(LoadedMinorPlanetSet->records[0].states.rows, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A set whose epoch lies where the perturbers cannot be had: the run
    // fails before its first row, is told, and the set, its file and the
    // page stay as they were.
    void anIntegrationThatAddsNoRowLeavesTheSetNotIntegrated()
    {
        // A set at JD 5e7 loads, since that date lies within the dates, yet the run adds no row.
        const QString path =
            loadSmallSet(QStringLiteral("far.bin"), SetAtEpoch(5e7, TwoCircularBodies().records));
        QCOMPARE(page->fileEdit()->text(), QString("far.bin (Not integrated)"));
        // The file's bytes before the run, compared with those after it.
        const std::string before = [&] {
            std::ifstream in(path.toStdString(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        page->stepsEdit()->setText(QStringLiteral("1"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        button("Integrate")->click();
        QCOMPARE(folders->prompt.messages.size(), 1);
        // Whatever the message says, it is not the completion.
        QVERIFY2(!folders->prompt.messages[0].startsWith("Integration completed"),
                 qPrintable(folders->prompt.messages[0]));
        QCOMPARE(page->fileEdit()->text(), QString("far.bin (Not integrated)"));
        QCOMPARE(MinorPlanetSetName(), std::string("far"));
        // From and To stay empty, as for any set not integrated.
        QCOMPARE(page->fromEdit()->text(), QString());
        QCOMPARE(page->toEdit()->text(), QString());
        QCOMPARE(LoadedMinorPlanetSet->integrated, 0);
        QCOMPARE(LoadedMinorPlanetSet->records[0].states.rows, 1);
        std::ifstream in(path.toStdString(), std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), before);

        // Reset has nothing to undo.
        folders->prompt.messages.clear();
        // The set is still not integrated, so the reset asks no question.
        button("Reset")->click();
        QVERIFY(folders->prompt.questions.isEmpty());
    }

    void aResetAnsweredNoChangesNothing()
    {
        // An integrated set with its epoch at the first of two rows 20 days apart, from JD
        // 2451545.0 to 2451565.0.
        MinorPlanetSet set = IntegratedSet(2451545.0, 2451545.0, 2451565.0,
                                           {Record(5, "five", {CircularState(2.5, 0.0), CircularState(2.5, 0.1)})});
        const QString path = loadSmallSet(QStringLiteral("no.bin"), set);
        // No to the reset question.
        folders->prompt.answers = {false};
        button("Reset")->click();
        QCOMPARE(folders->prompt.questions.size(), 1);
        QCOMPARE(LoadedMinorPlanetSet->integrated, 1);
        QCOMPARE(page->fileEdit()->text(), QString("no.bin (Integrated)"));
    }

    void aReadOnlyFileIsLeftWholeByIntegrateAndReset()
    {
        const QString path = loadSmallSet(QStringLiteral("readonly.bin"), TwoCircularBodies());
        const std::filesystem::path file(path.toStdString());
        const auto before = std::filesystem::file_size(file);
        // Only the owner may read the file now, so the program cannot write it.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        page->stepsEdit()->setText(QStringLiteral("1"));
        // The direction is left as the earlier slots set it, since the page is shared.
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        button("Integrate")->click();
        // The run itself tells one message; the second says the save failed and names the file as
        // read-only.
        QCOMPARE(folders->prompt.messages.size(), 2);
        QVERIFY(folders->prompt.messages[1].startsWith("Minor Planets : the integrated set could not be saved!"));
        QVERIFY(folders->prompt.messages[1].contains("read-only"));
        // The file's size is unchanged: the failed save wrote nothing.
        QCOMPARE(std::filesystem::file_size(file), before);

        // Reset is refused with the file's message and the set stays.
        folders->prompt.messages.clear();
        folders->prompt.answers = {true};
        page->dateChoice()->button(2)->click();
        button("Reset")->click();
        QCOMPARE(folders->prompt.messages, QStringList{"File not found !"});
        // The set in memory stays integrated although its file could not be saved.
        QCOMPARE(LoadedMinorPlanetSet->integrated, 1);
        QCOMPARE(std::filesystem::file_size(file), before);
        // The owner gets all rights back on the file.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    void theIntegrationCaptionFollowsTheTheoryAtEachActivation()
    {
        // Leaving the page and coming back activates it, and only then is its caption set from the
        // theory flag.
        SelectionSheet->setCurrentIndex(PageIndexWhen);
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        QCOMPARE(page->integrationGroup()->title(), QString("Integration (using VSOP)"));
        UseAnalyticTheory = false;
        // Changing the flag alone leaves the caption as it was.
        QCOMPARE(page->integrationGroup()->title(), QString("Integration (using VSOP)"));
        SelectionSheet->setCurrentIndex(PageIndexWhen);
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        QCOMPARE(page->integrationGroup()->title(), QString("Integration (using JPL)"));
    }

    void approachesWithoutAnEarthCrosserOpensNoSheet()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        button("Approaches")->click();
        // Both bodies move on circles beyond the Earth's orbit, so none crosses it and no sheet
        // opens.
        QCOMPARE(folders->prompt.messages, QStringList{"No Earth crossing object\nin the current file"});
        QCOMPARE(OpenWorksheetCount(), 0);
    }

    void parametersAndPosVelOfTheLoadedSet()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        button("Parameters")->click();
        WorksheetGrid& parameters = NewestWorksheet();
        // The title gives the epoch, its date, the file name and whether it is integrated.
        QCOMPARE(TextAt(parameters, 0, 0), std::string("JD2451545.0, 2000/01/01, Parameters small.bin (Not integrated)"));
        QCOMPARE(TextAt(parameters, 1, 3), std::string("Inner"));
        QCOMPARE(TextAt(parameters, 2, 3), std::string("2.20000000"));
        // The cell at column 7, row 4 holds four spaces.
        QCOMPARE(TextAt(parameters, 7, 4), std::string("    "));
        button("Pos/Vel")->click();
        WorksheetGrid& posVel = NewestWorksheet();
        // The Pos/Vel sheet carries the set's epoch.
        QCOMPARE(posVel.epochJd, 2451545.0);
        QCOMPARE(TextAt(posVel, 1, 4), std::string("Outer"));
        QCOMPARE(TextAt(posVel, 8, 4), std::string("3.100"));
        // Two sheets: Parameters and Pos/Vel.
        QCOMPARE(OpenWorksheetCount(), 2);
    }

    void enterRunsTheCommandOfTheFieldThatHasTheFocus()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        SelectionFrame->show();
        // The window is made active, so the key clicks go to the field that has the focus.
        SelectionFrame->activateWindow();
        QApplication::setActiveWindow(SelectionFrame);
        QVERIFY(QTest::qWaitForWindowActive(SelectionFrame));

        // The year was edited, but Enter comes from the date field.
        page->yearEdit()->setText(QStringLiteral("1999"));
        page->visibilityDateEdit()->setText(QStringLiteral("2000/1/1.5"));
        page->visibilityDateEdit()->setFocus();
        QTRY_VERIFY(page->visibilityDateEdit()->hasFocus());
        QTest::keyClick(page->visibilityDateEdit(), Qt::Key_Return);
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& visibility = NewestWorksheet();
        QCOMPARE(TextAt(visibility, 0, 0), std::string("JD2451545.0, 2000/01/01, Visibility"));
        // Ceres to Vesta, then the set's two bodies.
        QCOMPARE(TextAt(visibility, 1, 4), std::string("Ceres"));
        QCOMPARE(TextAt(visibility, 1, 8), std::string("Inner"));
        QCOMPARE(TextAt(visibility, 1, 9), std::string("Outer"));
        QVERIFY(folders->prompt.questions.isEmpty());

        // From the year field: the oppositions of 2000; the set's states
        // are safe for 100 days only, so the end of the year is not.
        page->yearEdit()->setText(QStringLiteral("2000"));
        page->yearEdit()->setFocus();
        QTRY_VERIFY(page->yearEdit()->hasFocus());
        // No to the unsafe-date question opens no sheet; the second Enter, Qt::Key_Enter, with Yes
        // opens it.
        folders->prompt.answers = {false};
        QTest::keyClick(page->yearEdit(), Qt::Key_Return);
        QCOMPARE(folders->prompt.questions, QStringList{"Minor Planets\nUnsafe date(s)\nContinue?"});
        QCOMPARE(OpenWorksheetCount(), 1);
        folders->prompt.answers = {true};
        QTest::keyClick(page->yearEdit(), Qt::Key_Enter);
        QCOMPARE(OpenWorksheetCount(), 2);
        QVERIFY(TextAt(NewestWorksheet(), 0, 0).starts_with("<<>> Oppositions of "));
        QVERIFY(TextAt(NewestWorksheet(), 0, 0).ends_with(" minor planets - 2000"));
    }

    // The year of the oppositions takes the dates' years, -4712 to 287500,
    // and refuses others as the other year fields do: 2147483647 overflowed
    // into the year after it.
    void oppositionsForYearsOutsideTheDatesAreRefused()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        // Each year outside -4712 to 287500 is told once and opens nothing, and no question comes
        // before the refusal.
        for (const char* year : {"2147483647", "-2147483647", "287501", "-4713"}) {
            folders->prompt.messages.clear();
            folders->prompt.questions.clear();
            page->yearEdit()->setText(QString::fromLatin1(year));
            button("Oppositions for the Year")->click();
            QCOMPARE(
                folders->prompt.messages,
                QStringList {"Oppositions for the Year: only years from -4712 to 287500 can be computed."});
            QVERIFY(folders->prompt.questions.isEmpty());
            QCOMPARE(OpenWorksheetCount(), 0);
        }
        // Years past 8000 lie beyond the analytic theories' span, which holds
        // 8000 to its end: refused before the unsafe-date question and
        // before any sheet opens.
        for (const char* year : {"287500", "8001"}) {
            folders->prompt.messages.clear();
            folders->prompt.questions.clear();
            page->yearEdit()->setText(QString::fromLatin1(year));
            button("Oppositions for the Year")->click();
            QCOMPARE(folders->prompt.messages,
                     QStringList {"Analytic theories from -4712/01/01 to 8000/12/31 only"});
            QVERIFY(folders->prompt.questions.isEmpty());
            QCOMPARE(OpenWorksheetCount(), 0);
        }
        // 8000 and -4712 are the ends the theories accept; each must open a sheet for its year
        // with no message.
        for (const char* year : {"8000", "7999", "-4712"}) {
            folders->prompt.messages.clear();
            folders->prompt.answers = {true}; // far from the set's states
            page->yearEdit()->setText(QString::fromLatin1(year));
            button("Oppositions for the Year")->click();
            QCOMPARE(folders->prompt.messages, QStringList());
            QVERIFY2(TextAt(NewestWorksheet(), 0, 0).ends_with(std::string(" minor planets - ") + year),
                     TextAt(NewestWorksheet(), 0, 0).c_str());
        }
    }

    void theFirstTextOfTheDateFieldGoesToTheDateReader()
    {
        loadSmallSet(QStringLiteral("small.bin"), TwoCircularBodies());
        // The field's own hint text, with no digits, goes to the date reader as a date.
        page->visibilityDateEdit()->setText(QStringLiteral("(Y/M/D or JD)"));
        folders->prompt.answers = {false};
        button("Visibility on")->click();
        // A text without digits reads as 1 January of the year 0, far from
        // the set's states: the question, and No leaves the set out; the
        // built-in bodies have no theory then: one empty row.
        QCOMPARE(folders->prompt.questions, QStringList{"Minor Planets\nUnsafe date(s)\nContinue?"});
        WorksheetGrid& sheet = NewestWorksheet();
        // JD 1721057.5 is the date this text reads as.
        QVERIFY2(TextAt(sheet, 0, 0).starts_with("JD1721057.5, "), TextAt(sheet, 0, 0).c_str());
        QCOMPARE(TextAt(sheet, 1, 4), std::string());
        // Five rows, one more when timings are shown.
        QCOMPARE(RowCount(sheet), 5 + (TimingsEnabled ? 1 : 0));
    }

    void convertDataLoadsTheConvertedSetWhenAsked()
    {
        // Pushed as two answers: the first pick is the ASTORB source, the second the target set.
        const QString source = QStringLiteral(KELVANE_CATALOGUE_DIR "/kstars_astorb_100000.dat");
        const QString target = folders->work.filePath("converted.bin");
        files.answers << source << target;
        // Accepts the format dialog with its defaults when it opens modally.
        test_modal::WhenModal([](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("ConvertFileDlg"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Yes to the question that offers to load the converted file.
        folders->prompt.answers = {true};
        button("Convert data")->click();
        QCOMPARE(folders->prompt.questions.size(), 1);
        // The one question tells how many objects were converted and ends by asking to load the
        // file.
        QVERIFY2(folders->prompt.questions[0].contains(" objects converted "), qPrintable(folders->prompt.questions[0]));
        QVERIFY(folders->prompt.questions[0].contains("\nLoad this file?"));
        QCOMPARE(QString::fromStdString(MinorPlanetFilePath), target);
        QVERIFY(MinorPlanetCount > 0);
        QCOMPARE(page->countEdit()->text(), QString::number(MinorPlanetCount));
        QCOMPARE(page->fileEdit()->text(), QString("converted.bin (Not integrated)"));
        // The converted set's origin is JD 2459800.5, 2022/08/09.
        QCOMPARE(page->originEdit()->text(), QString("2459800.5 2022/08/09"));
    }

    void theHelpButtonsShowTheirTopics()
    {
        // Only the topics of these three clicks are compared.
        folders->help.topics.clear();
        for (const char* name : {"helpIntro", "helpTools", "helpIntegrate"})
            button(name)->click();
        QCOMPARE(folders->help.topics, (QStringList{"Minor_intro.htm", "MinorTools.htm", "_integrate.htm"}));
        // Each topic must also be in the program's resources under ":/help/".
        for (const char* topic : {"Minor_intro.htm", "MinorTools.htm", "_integrate.htm"})
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + QString::fromLatin1(topic)), topic);
    }
};

// Creates the application and runs the slots in their declared order, which the default-set slot
// needs.
QTEST_MAIN(MinorPlanetsPageTest)
#include "minor_planets_page_qtest.moc"
