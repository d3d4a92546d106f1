// The "2-Where" page driven through the running program: stations inserted,
// renamed and deleted, the current and default stations, Enter, "System
// TZI", and the three table dialogs (a small city table in the built-in
// format, the built-in observatories, the system's zones).
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/location_dialog.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/time_zones_dialog.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/where_page.h"
#include "shell/stations/stations.h"
#include "shell/stations/system_zone.h"

#include "core/text/show_units.h"
#include "core/time/time.h"

#include "platform/help_viewer.h"
#include "platform/profile_settings.h"
#include "platform/sound_player.h"
#include "platform/user_prompt.h"

#include "tests/shell/app_test_folders.h"
#include "tests/shell/location_dialog_driver.h"
#include "tests/shell/modal_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The place tables' format: a city line is the name to 31 characters, the
// latitude, a blank and the longitude.
const LocationEntry FixtureCities[] = {
    {"Africa", 1, ""},
    {"Açores, Portugal", 2, ""},
    {"Horta   (I. Faial)             38°32'N 28°38'W", 3, ""},
    {"Egypt", 2, ""},
    {"Cairo                          30°04'N  31°15'E", 3, "Africa/Cairo"},
    {"America", 1, ""},
    {"Chile", 2, ""},
    {"Santiago                       33°27'S  70°39'W", 3, "America/Santiago"},
    {"Europe", 1, ""},
    {"Allemagne, Germany", 2, ""},
    {"Berlin                         52°31'N  13°24'E", 3, ""},
    {"France", 1, ""},
    {"Réunion (974)", 2, ""},
    {"Saint-Denis                    20°52'S  55°28'E", 3, ""},
};

// Runs `act` on the next modal dialog once it is open.
template <class Dialog>
void OnDialog(std::function<void(Dialog&)> act)
{
    // QVERIFY inside the lambda returns from the lambda alone. A dialog of another type therefore
    // skips `act`, and the failure is recorded against the running test.
    test_modal::WhenModal([act](QDialog& dialog) {
        auto* typed = qobject_cast<Dialog*>(&dialog);
        QVERIFY(typed);
        act(*typed);
    });
}

using test_modal::ChooseLine;

// What the page says of a coordinate or zone number it refuses.
const QString LatitudeMessage = "The latitude must be between 90\u00b0S and 90\u00b0N.";
const QString LongitudeMessage = "The longitude must be between 180\u00b0W and 180\u00b0E.";
const QString OffsetMessage = "The offset from GMT must be between -12:00 and +14:00.";
const QString BiasMessage = "The daylight bias must be between 0:00 and 2:00.";
// The altitude has two messages: one when the number lies outside the range, one when the text is
// not a whole number. The tests compare the whole list of recorded messages, so each text must
// match exactly.
const QString AltitudeRangeMessage = "The altitude must be between -500 m and 10000 m.";
const QString AltitudeNumberMessage = "Please enter the altitude as a whole number of meters.";
const QString SwitchHourMessage = "The hour of a daylight-saving switch must be between 0:00 and 24:00.";

// A text typed into a field and the message that refuses it.
struct RefusedText {
    // Points into the page of the running test, so a table of these is built inside that test,
    // after init has made the page.
    EnterEdit* edit;
    const char* text;
    QString message;
};

} // namespace

// init builds a fresh application on the "2-Where" page and cleanup exits it. A test that calls
// stop must call startOnTheWherePage before it returns, because cleanup uses `app` without
// checking it.
class WherePageTest : public QObject {
    Q_OBJECT
private:
    // The folders point the program at temporary user folders. They also own the recording prompt
    // and help viewer, which the two references below name.
    test_app::AppTestFolders folders;
    // This is a reference, so `prompt = RecordingPrompt()` clears the very object the program
    // reports its messages into.
    RecordingPrompt& prompt = folders.prompt;
    RecordingHelpViewer& help = folders.help;
    RecordingSoundPlayer sound;
    std::unique_ptr<KelvaneApp> app;
    // The page belongs to the application's selection sheet. stop sets this to null because the
    // page goes away with the app.
    WherePageWidget* page = nullptr;

    // Buttons are found by object name. A missing one fails the test through QVERIFY2.
    void click(const char* name)
    {
        auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        button->click();
    }

    QComboBox* combo(const char* name)
    {
        auto* box = page->findChild<QComboBox*>(QString::fromLatin1(name));
        // qFatal rather than QVERIFY: QVERIFY returns with no value, which does not compile in a
        // function that returns a pointer, and callers use the box at once.
        if (!box)
            qFatal("no combo box %s", name);
        return box;
    }

    // exitInstance comes before the reset because station.ini is written at exit. The tests
    // compare stationFileBytes right after stop.
    void stop()
    {
        app->exitInstance();
        app.reset();
        page = nullptr;
    }
    // These are the same steps as init, but without removing station.ini or setting the fixture
    // tables. A restart therefore reads the station.ini the previous run left behind.
    void startOnTheWherePage()
    {
        app = std::make_unique<KelvaneApp>(OpenUserProfile());
        QVERIFY(app->initInstance());
        app->mainFrame()->command(Command::PageWhere)->trigger();
        page = qobject_cast<WherePageWidget*>(SelectionSheet->page(PageIndexWhere));
        QVERIFY(page);
    }
    // Every caller has stopped the app first, so the next start reads these bytes.
    void writeStationFile(const QByteArray& bytes)
    {
        QFile file(folders.stationFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray stationFileBytes()
    {
        QFile file(folders.stationFile());
        // A missing or unreadable file reads as empty bytes, and aCoordinateWithoutADigitIsRefused
        // checks that the bytes are not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Starts again on the "2-Where" page with station.ini holding `file`:
    // its section `section` is skipped with the loader's one message, the
    // one other section is the only station, and the file as it was is kept
    // beside it.
    void startSkipping(const QByteArray& file, const char* section)
    {
        stop();
        writeStationFile(file);
        // An old backup is removed so that the comparison at the end reads the backup this start
        // writes.
        QFile::remove(StationBackupPath());
        // The prompt is cleared before the start, so the single message counted is the loader's.
        prompt = RecordingPrompt();
        startOnTheWherePage();
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY2(
            prompt.messages[0].startsWith("These sections of " + folders.stationFile() + " were skipped"),
            qPrintable(prompt.messages[0]));
        // The skipped section's name stands in the message on a line of its own, in brackets.
        QVERIFY(prompt.messages[0].contains("\n[" + QString::fromLatin1(section) + "]\n"));
        QVERIFY(!Stations.count(section));
        QCOMPARE(Stations.size(), size_t(1));
        QCOMPARE(page->stationList()->count(), 1);
        QFile backup(StationBackupPath());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup holds the file exactly as it was written, byte for byte.
        QCOMPARE(backup.readAll(), file);
    }

private slots:
    // One sound player serves the whole test case. Its `played` list is cleared in init, and the
    // Enter tests count the sounds played.
    void initTestCase() { InstallSoundPlayer(&sound); }
    void cleanupTestCase() { InstallSoundPlayer(nullptr); }
    void init()
    {
        prompt = RecordingPrompt();
        sound.played.clear();
        // With station.ini removed, each test starts from the program's default station, Paris
        // Observatory.
        QFile::remove(folders.stationFile());
        app = std::make_unique<KelvaneApp>(OpenUserProfile());
        QVERIFY(app->initInstance());
        app->mainFrame()->command(Command::PageWhere)->trigger();
        page = qobject_cast<WherePageWidget*>(SelectionSheet->page(PageIndexWhere));
        QVERIFY(page);
        QCOMPARE(SelectionSheet->currentIndex(), int(PageIndexWhere));
        // The small fixture city table replaces the built-in one for "Cities". The screenshots
        // test puts the built-in CityTable back.
        page->setPlaceTables(FixtureCities, ObservatoryTable());
        // Tests count how many times an action marks the "1-When" page stale, so the count starts
        // from 0.
        WhenPageStale = 0;
    }
    void cleanup()
    {
        app->exitInstance();
        app.reset();
        // Some tests turn units off, so the flag is put back here.
        ShowUnitsFlag = true;
    }

    void showsTheDefaultStation()
    {
        QCOMPARE(page->stationList()->currentText(), QString("Paris Observatory"));
        QCOMPARE(page->currentText()->text(), QString("Paris Observatory"));
        QCOMPARE(page->defaultText()->text(), QString("Paris Observatory"));
        QCOMPARE(page->latitudeEdit()->text(), QString("48°50'11\""));
        // A stored offset of 60 minutes shows as "1.00". zoneNumbersInThePagesFormsAreTaken checks
        // that Update takes this form back as the same value.
        QCOMPARE(page->offsetEdit()->text(), QString("1.00"));
        QCOMPARE(page->startHourEdit()->text(), QString("2:00"));
        QCOMPARE(page->endHourEdit()->text(), QString("3:00"));
        QVERIFY(page->daylightBox()->isChecked());
        click("help");
        QCOMPARE(help.topics.value(0), QString("where_dialog.htm"));
    }

    void updateRenamesAndTheNamesFollow()
    {
        // Changing the name of the selected station and clicking Update renames it in place. The
        // old key goes, the list still holds one entry, and the current and default names follow
        // the new one.
        page->stationList()->setEditText("Observatoire de Paris");
        page->altitudeEdit()->setText("70");
        click("Update");
        QVERIFY(!Stations.count("Paris Observatory"));
        QCOMPARE(Stations.at("Observatoire de Paris").altitude, 70);
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Observatoire de Paris"));
        QCOMPARE(QString::fromStdString(DefaultStationName), QString("Observatoire de Paris"));
        QCOMPARE(page->currentText()->text(), QString("Observatoire de Paris"));
        QCOMPARE(page->stationList()->count(), 1);
        // The current station changed, so the "1-When" page is marked stale once.
        QCOMPARE(WhenPageStale, 1);
        // The computing core follows the renamed current station.
        QCOMPARE(CurrentStationRecord().altitude, 70);
    }

    void insertThenDeleteAndTheCurrentOneIsKept()
    {
        // The trailing blanks of the typed name are dropped, so the station is stored as "Horta".
        page->stationList()->setEditText("Horta  ");
        page->latitudeEdit()->setText("38 32 N");
        page->longitudeEdit()->setText("28 38 W");
        // "-4.-30" reads as −4 h and −30 min, −270 minutes in all. Selected again later, it shows
        // as "-4.30".
        page->offsetEdit()->setText("-4.-30");
        click("Insert");
        QVERIFY(Stations.count("Horta"));
        QCOMPARE(Stations.at("Horta").gmtOffset, -270);
        // West becomes a minus sign. The stored text keeps degrees and minutes as typed, followed
        // by a blank.
        QCOMPARE(Stations.at("Horta").longitudeText, std::string("-28 38 "));
        QCOMPARE(page->stationList()->count(), 2);
        // Inserting a station that is not the current one leaves the "1-When" page as it was.
        QCOMPARE(WhenPageStale, 0);

        page->selectStation("Paris Observatory");
        // Deleting Paris Observatory, the current and default station, is refused with one
        // message, and the station stays.
        click("Delete");
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(Stations.count("Paris Observatory"));

        page->selectStation("Horta");
        QCOMPARE(page->offsetEdit()->text(), QString("-4.30"));
        click("Delete");
        QVERIFY(!Stations.count("Horta"));
        // Once the selected station is deleted, the page goes back to the current station and
        // shows its fields.
        QCOMPARE(page->stationList()->currentText(), QString("Paris Observatory"));
        QCOMPARE(page->latitudeEdit()->text(), QString("48°50'11\""));
    }

    void aLatitudeBeyondAPoleIsRefused()
    {
        // "90 0 1" is one arc-second past the north pole. "95 S" and "-91" go beyond the south
        // pole.
        for (const char* latitude : {"95", "90 0 1", "95 S", "-91"}) {
            prompt = RecordingPrompt();
            page->stationList()->setEditText("Beyond");
            page->latitudeEdit()->setText(QString::fromLatin1(latitude));
            click("Insert");
            QCOMPARE(prompt.messages, QStringList {LatitudeMessage});
            QVERIFY(!Stations.count("Beyond"));
        }
        page->stationList()->setEditText("Pole");
        // Exactly the south pole is taken and stored as −90°.
        page->latitudeEdit()->setText("90 S");
        prompt = RecordingPrompt();
        click("Insert");
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(Stations.at("Pole").latitudeDegrees, -90.0);
    }

    // A coordinate in which the angle reader finds no digit would be read as
    // 0 (the equator, Greenwich): Insert and Update refuse it, and the
    // station, the list and station.ini stay as they were.
    void aCoordinateWithoutADigitIsRefused()
    {
        const QByteArray before = stationFileBytes();
        QVERIFY(!before.isEmpty());
        const StationRecord paris = Stations.at("Paris Observatory");
        // "nan" and "inf" are refused along with texts that hold no digit at all: blank, empty, or
        // letters only.
        for (const char* text : {"nan", "inf", "", "north", "  ", "east"}) {
            for (QLineEdit* edit : {page->latitudeEdit(), page->longitudeEdit()}) {
                for (const char* command : {"Insert", "Update"}) {
                    prompt = RecordingPrompt();
                    // Insert is tried under a new name and Update on the existing station, so both
                    // paths meet every refused text.
                    page->stationList()->setEditText(
                        QString::fromLatin1(command) == "Insert" ? "Nowhere" : "Paris Observatory");
                    edit->setText(QString::fromLatin1(text));
                    click(command);
                    QCOMPARE(prompt.messages,
                             QStringList {edit == page->latitudeEdit() ? LatitudeMessage : LongitudeMessage});
                    // Cancel shows the stored station's fields again, so the next case starts from
                    // Paris Observatory's own values.
                    click("Cancel");
                }
            }
        }
        QCOMPARE(Stations.size(), size_t(1));
        QCOMPARE(Stations.at("Paris Observatory").latitudeText, paris.latitudeText);
        QCOMPARE(Stations.at("Paris Observatory").longitudeText, paris.longitudeText);
        QCOMPARE(Stations.at("Paris Observatory").latitudeDegrees, paris.latitudeDegrees);
        QCOMPARE(page->stationList()->count(), 1);
        // Nothing was stored, so the "1-When" page was never marked stale.
        QCOMPARE(WhenPageStale, 0);
        // Places on the globe are still taken.
        prompt = RecordingPrompt();
        page->stationList()->setEditText("Date line");
        page->latitudeEdit()->setText("0");
        // 180 W is the very edge of the range and is stored as −180°.
        page->longitudeEdit()->setText("180 W");
        click("Insert");
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(Stations.at("Date line").longitudeDegrees, -180.0);
        page->selectStation("Date line");
        // The new station is deleted, so that the station.ini written at stop matches the bytes
        // read before the loops.
        click("Delete");
        stop();
        QCOMPARE(stationFileBytes(), before);
        // The app is started again so that cleanup finds it running.
        startOnTheWherePage();
    }

    // An altitude below -500 m or above 10000 m (no place on the Earth's
    // surface) or that is no whole number of metres: Insert, Update and
    // Enter refuse it, the text stays as typed, and the station and
    // station.ini stay as they were.
    void anAltitudeOffTheEarthIsRefused()
    {
        const QByteArray before = stationFileBytes();
        // "2147483648" is one more than the largest 32-bit int. It draws the range message, not
        // the number message. "1.5" is a number but not a whole one.
        const std::pair<const char*, QString> refused[] = {
            {"-99999", AltitudeRangeMessage}, {"-501", AltitudeRangeMessage},
            {"10001", AltitudeRangeMessage},  {"2147483648", AltitudeRangeMessage},
            {"abc", AltitudeNumberMessage},   {"1.5", AltitudeNumberMessage},
        };
        for (const auto& [text, message] : refused) {
            for (const char* command : {"Insert", "Update", "Enter"}) {
                prompt = RecordingPrompt();
                page->stationList()->setEditText(
                    QString::fromLatin1(command) == "Insert" ? "High" : "Paris Observatory");
                EnterEdit* altitude = page->altitudeEdit();
                // The Return key goes to the focused widget, so the field must have the focus for
                // the Enter case.
                altitude->setFocus();
                altitude->setText(QString::fromLatin1(text));
                if (QString::fromLatin1(command) == "Enter")
                    QTest::keyClick(altitude, Qt::Key_Return);
                else
                    click(command);
                QCOMPARE(prompt.messages, QStringList {message});
                QCOMPARE(altitude->text(), QString::fromLatin1(text));
                if (QString::fromLatin1(command) == "Enter")
                    QCOMPARE(page->focusWidget(), altitude);
                click("Cancel");
            }
        }
        QVERIFY(!Stations.count("High"));
        // The default Paris record keeps its 67 m through every refused attempt.
        QCOMPARE(Stations.at("Paris Observatory").altitude, 67);
        // The ends of the range, and an empty field (0), are taken.
        for (const auto& [text, metres] :
             {std::pair {"-500", -500}, {"10000", 10000}, {" +250 ", 250}, {"", 0}}) {
            prompt = RecordingPrompt();
            page->altitudeEdit()->setText(QString::fromLatin1(text));
            click("Update");
            QCOMPARE(prompt.messages, QStringList());
            QCOMPARE(Stations.at("Paris Observatory").altitude, metres);
        }
        // The altitude is set back to 67 so that the file written at stop equals `before`.
        page->altitudeEdit()->setText("67");
        click("Update");
        stop();
        QCOMPARE(stationFileBytes(), before);
        startOnTheWherePage();
    }

    // The zone offset, the daylight bias and the switch hours: Update
    // refuses what holds no number or lies outside its range, and the
    // stored rule (and station.ini at exit) stays as it was.
    void zoneNumbersOutsideTheirRangesAreRefused()
    {
        const QByteArray before = stationFileBytes();
        // Paris's lines in the default file read: offset 60, daylight 1, then a start rule and an
        // end rule. Each rule gives month, week, weekday, hour, minute and bias (see the Santiago
        // test): 3,5,1,2,0,60 starts at 2:00 with a 60-minute bias, and 10,5,1,3,0,0 ends at 3:00.
        QVERIFY(before.contains("\r\n60\r\n1\r\n3,5,1,2,0,60\r\n10,5,1,3,0,0\r\n"));
        // "14:30" lies past +14:00 and "-13.00" before −12:00. "24:01" and "25" lie past the end
        // of the day, and "2:75" has a minute field of 75. An empty offset is refused even though
        // an empty bias or hour reads as 0.
        const RefusedText cases[] = {
            {page->offsetEdit(), "nan", OffsetMessage},
            {page->offsetEdit(), "1e308", OffsetMessage},
            {page->offsetEdit(), "", OffsetMessage},
            {page->offsetEdit(), "14:30", OffsetMessage},
            {page->offsetEdit(), "-13.00", OffsetMessage},
            {page->offsetEdit(), "2147483648", OffsetMessage},
            {page->biasEdit(), "nan", BiasMessage},
            {page->biasEdit(), "1e308", BiasMessage},
            {page->biasEdit(), "3:00", BiasMessage},
            {page->biasEdit(), "-1:00", BiasMessage},
            {page->startHourEdit(), "nan", SwitchHourMessage},
            {page->startHourEdit(), "24:01", SwitchHourMessage},
            {page->startHourEdit(), "25", SwitchHourMessage},
            {page->startHourEdit(), "2:75", SwitchHourMessage},
            {page->endHourEdit(), "nan", SwitchHourMessage},
            {page->endHourEdit(), "-1", SwitchHourMessage},
            {page->endHourEdit(), "inf", SwitchHourMessage},
        };
        for (const RefusedText& c : cases) {
            prompt = RecordingPrompt();
            c.edit->setText(QString::fromLatin1(c.text));
            click("Update");
            QCOMPARE(prompt.messages, QStringList {c.message});
            click("Cancel");
        }
        const StationRecord& paris = Stations.at("Paris Observatory");
        // Every field of the stored zone rule keeps its value from the default file.
        QCOMPARE(paris.gmtOffset, 60);
        QCOMPARE(paris.startRule.hour, 2);
        QCOMPARE(paris.startRule.bias, 60);
        QCOMPARE(paris.endRule.hour, 3);
        QCOMPARE(WhenPageStale, 0);
        stop();
        QCOMPARE(stationFileBytes(), before);
        startOnTheWherePage();
    }

    // Every form the page itself shows, or Enter leaves, is taken.
    void zoneNumbersInThePagesFormsAreTaken()
    {
        struct Case {
            const char* offset;
            const char* bias;
            const char* start;
            const char* end;
            int offsetMinutes, biasMinutes, startMinutes, endMinutes;
        };
        // Worked values: "-4.-30" and "-4.30" both give −270 minutes. "05:45" gives 5×60+45 = 345,
        // "-03 30" gives −210, and "23:59" gives 1439. "24" and "24:00" give 1440. Empty bias and
        // hour fields give 0.
        const Case cases[] = {
            {"-4.-30", "1.00", "2:00", "3:00", -270, 60, 120, 180},
            {"-4.30", "0.30", "0:00", "23:59", -270, 30, 0, 1439},
            {"-4.00", "1.00", "24:00", "24", -240, 60, 1440, 1440},
            {"05:45", "01:00", "02:30", "03:00", 345, 60, 150, 180},
            {"+4:30", "02:00", "1", "4", 270, 120, 60, 240},
            {"-03 30", "01 00", "02 30", "03 00", -210, 60, 150, 180},
            {"-12:00", "", "", "", -720, 0, 0, 0},
            {"14.00", "0", "0", "0", 840, 0, 0, 0},
        };
        for (const Case& c : cases) {
            prompt = RecordingPrompt();
            page->offsetEdit()->setText(c.offset);
            page->biasEdit()->setText(c.bias);
            page->startHourEdit()->setText(c.start);
            page->endHourEdit()->setText(c.end);
            click("Update");
            QCOMPARE(prompt.messages, QStringList());
            const StationRecord& station = Stations.at("Paris Observatory");
            QCOMPARE(station.gmtOffset, c.offsetMinutes);
            QCOMPARE(station.startRule.bias, c.biasMinutes);
            // Hours and minutes are summed, so a 24:00 stored as hour 24, minute 0 counts as 1440.
            QCOMPARE(station.startRule.hour * 60 + station.startRule.minute, c.startMinutes);
            QCOMPARE(station.endRule.hour * 60 + station.endRule.minute, c.endMinutes);
        }
        // What the page shows of a stored station goes back unchanged.
        page->selectStation("Paris Observatory");
        // Selecting the station shows its stored fields, here the last case's "14.00". Update
        // takes that display straight back: 840 minutes.
        prompt = RecordingPrompt();
        click("Update");
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(Stations.at("Paris Observatory").gmtOffset, 840);
    }

    // A switch at 24:00 (the end of its weekday) is stored as hour 24,
    // written so to station.ini and shown as 24:00 at the next start.
    void aSwitchAt24HoursRoundTripsThroughStationIni()
    {
        page->stationList()->setEditText("Santiago");
        page->latitudeEdit()->setText("33 27 S");
        page->longitudeEdit()->setText("70 39 W");
        page->altitudeEdit()->setText("570");
        page->commentEdit()->setText("Chile");
        page->offsetEdit()->setText("-4.00");
        page->daylightBox()->setChecked(true);
        combo("startWeek")->setCurrentIndex(1);    // First
        combo("startWeekday")->setCurrentIndex(7); // Sat
        combo("startMonth")->setCurrentIndex(9);   // Sep
        page->startHourEdit()->setText("24:00");
        combo("endWeek")->setCurrentIndex(1);
        combo("endWeekday")->setCurrentIndex(7);
        combo("endMonth")->setCurrentIndex(4); // Apr
        page->endHourEdit()->setText("24:00");
        page->biasEdit()->setText("1.00");
        // The prompt is cleared so that the check after Insert sees only this insertion's
        // messages.
        prompt = RecordingPrompt();
        click("Insert");
        QCOMPARE(prompt.messages, QStringList());
        const StationRecord& stored = Stations.at("Santiago");
        QCOMPARE(stored.startRule.hour, 24);
        QCOMPARE(stored.startRule.minute, 0);
        QCOMPARE(stored.endRule.hour, 24);
        stop();
        // The written section reads: name, latitude "-33 27 ", longitude "-70 39 ", comment,
        // altitude 570, offset −240, daylight 1, the start rule 9,1,7,24,0,60 and the end rule
        // 4,1,7,24,0,0. Hour 24 is written as it is, and the bias appears on the start rule alone.
        QVERIFY(
            stationFileBytes().contains("[Santiago]\r\n-33 27 \r\n-70 39 \r\nChile\r\n570\r\n-240\r\n1\r\n"
                                        "9,1,7,24,0,60\r\n4,1,7,24,0,0\r\n"));
        // The next start reads hour 24 back without a message.
        startOnTheWherePage();
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(Stations.at("Santiago").startRule.hour, 24);
        page->selectStation("Santiago");
        QCOMPARE(page->startHourEdit()->text(), QString("24:00"));
        QCOMPARE(page->endHourEdit()->text(), QString("24:00"));
        QCOMPARE(combo("startWeekday")->currentIndex(), 7);
        // Updating from the shown "24:00" still stores hour 24.
        click("Update");
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(Stations.at("Santiago").endRule.hour, 24);
    }

    // A section of station.ini whose latitude or longitude holds no digit
    // is skipped at start with the loader's message, and the file as it was
    // is kept beside it.
    void aStationWithoutCoordinatesIsSkippedAtStart()
    {
        // The tail of a section: the end of the comment line, then altitude 0, offset 0, daylight
        // 0 and two all-zero rules.
        const QByteArray rest = "\r\n0\r\n0\r\n0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
        const QByteArray home = "[Home]\r\n45 30 N\r\n7 15 E\r\nMy house" + rest;
        const std::pair<const char*, const char*> broken[] = {
            {"nan", "7 15 E"}, {"45 30 N", "inf"}, {"", "7 15 E"}, {"north", "east"}};
        for (const auto& [latitude, longitude] : broken) {
            // The default names Home, so once Broken is skipped Home is the one station left.
            const QByteArray file = "[default__]\r\nHome\r\n[Broken]\r\n" + QByteArray(latitude) + "\r\n"
                + QByteArray(longitude) + "\r\nsomewhere" + rest + home + "[end]\r\n";
            startSkipping(file, "Broken");
        }
        // The backup is removed so that this test leaves none behind for later tests.
        QFile::remove(StationBackupPath());
    }

    // A section whose daylight bias is negative (as Dublin's winter time is
    // in the tz database) is skipped at start as other unusable sections
    // are, and the file as it was is kept beside it, byte for byte.
    void aStationWithANegativeDaylightBiasIsSkippedAtStart()
    {
        // Dublin's start rule ends with bias −60, while Home's rules are ordinary.
        const QByteArray file =
            "[default__]\r\nHome\r\n[Dublin]\r\n53 20 N\r\n6 15 W\r\nIreland\r\n0\r\n60\r\n1\r\n"
            "10,5,1,2,0,-60\r\n3,5,1,1,0,0\r\n[Home]\r\n45 30 N\r\n7 15 E\r\nMy house\r\n0\r\n60\r\n1\r\n"
            "3,5,1,2,0,60\r\n10,5,1,3,0,0\r\n[end]\r\n";
        startSkipping(file, "Dublin");
        // The loader's message names the reason for the skip.
        QVERIFY(prompt.messages.value(0).contains("daylight bias is negative"));
        QFile::remove(StationBackupPath());
    }

    // The record put in for a default name that names no station is written
    // at exit with empty coordinate texts; the next start reads it back as
    // it was, without a word.
    void theProgramsOwnEmptyRecordReadsBack()
    {
        stop();
        // The default name "Nowhere" has no section of its own, so the program puts in an empty
        // record for it.
        writeStationFile("[default__]\r\nNowhere\r\n[end]\r\n");
        // Two runs: the first reads the test's file and the second the file the program wrote at
        // the first stop. Both must start without a message and write the same bytes.
        for (int run = 0; run < 2; ++run) {
            prompt = RecordingPrompt();
            startOnTheWherePage();
            QCOMPARE(prompt.messages, QStringList());
            QCOMPARE(Stations.count("Nowhere"), size_t(1));
            // An empty latitude stands at 0°, whose cosine is 1.
            QCOMPARE(CurrentStationRecord().cosLatitude, 1.0);
            stop();
            // The record is written with empty latitude, longitude and comment lines, followed by
            // zeros.
            QCOMPARE(stationFileBytes(),
                     QByteArray("[default__]\r\nNowhere\r\n[Nowhere]\r\n\r\n\r\n\r\n0\r\n0\r\n0\r\n"
                                "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n[end]\r\n"));
        }
        // The app is started again so that cleanup finds it running.
        startOnTheWherePage();
    }

    // station.ini as a user may leave it: the name under "[default__]" ends
    // with a blank. Two starts and stops keep the station as it was.
    void aDefaultNameEndingInABlankNamesItsStation()
    {
        const QByteArray home = "[Home]\r\n45 30 N\r\n7 15 E\r\nMy house\r\n250\r\n60\r\n0\r\n"
                                "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
        stop();
        // The trailing blank after "Home" must still name the Home section.
        writeStationFile("[default__]\r\nHome \r\n" + home + "[end]\r\n");
        for (int run = 0; run < 2; ++run) {
            startOnTheWherePage();
            QCOMPARE(QString::fromStdString(DefaultStationName), QString("Home"));
            QCOMPARE(QString::fromStdString(CurrentStationName), QString("Home"));
            QCOMPARE(Stations.size(), size_t(1));
            QCOMPARE(page->altitudeEdit()->text(), QString("250"));
            // 45°30' N = 45 + 30/60 = 45.5 degrees.
            QCOMPARE(CurrentStationRecord().latitudeDegrees, 45.5);
            stop();
            // The name under [default__] is written back without its blank.
            QCOMPARE(stationFileBytes(), "[default__]\r\nHome\r\n" + home + "[end]\r\n");
        }
        startOnTheWherePage();
    }

    // A default name that names no station: the empty record put in its
    // place stands at latitude and longitude 0, so no NaN reaches the
    // observer.
    void anEmptyStationRecordHasItsAngles()
    {
        stop();
        // Home exists, but the default names "Nowhere", so an empty record for Nowhere becomes the
        // current station.
        writeStationFile("[default__]\r\nNowhere\r\n[Home]\r\n45 30 N\r\n7 15 E\r\n\r\n0\r\n0\r\n0\r\n"
                         "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n[end]\r\n");
        startOnTheWherePage();
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Nowhere"));
        QCOMPARE(Stations.count("Nowhere"), size_t(1));
        const StationRecord& station = CurrentStationRecord();
        QCOMPARE(station.latitudeDegrees, 0.0);
        QCOMPARE(station.longitudeDegrees, 0.0);
        QCOMPARE(station.sinLatitude, 0.0);
        QCOMPARE(station.cosLatitude, 1.0);
    }

    void namesThatStationIniCannotKeepAreRefused()
    {
        // These names would clash with station.ini's own layout: the closing "[end]" line, the
        // brackets of a section header, or a name that is blank once its blanks are dropped.
        for (const char* name : {"end", "a]b", "   "}) {
            prompt = RecordingPrompt();
            page->stationList()->setEditText(QString::fromLatin1(name));
            click("Insert");
            QCOMPARE(prompt.messages.size(), 1);
            // Update refuses the same name with a second message.
            click("Update");
            QCOMPARE(prompt.messages.size(), 2);
        }
        QCOMPARE(Stations.size(), size_t(1));
        // A valid name with an altitude that is not a number is refused too, and nothing is
        // inserted.
        page->altitudeEdit()->setText("tall");
        page->stationList()->setEditText("Somewhere");
        click("Insert");
        QVERIFY(!Stations.count("Somewhere"));
    }

    void currentDefaultAndCancel()
    {
        page->stationList()->setEditText("Second");
        click("Insert");
        // Current makes the selected station current and marks the "1-When" page stale. Default
        // does the same for the default station.
        click("Current");
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Second"));
        QCOMPARE(WhenPageStale, 1);
        WhenPageStale = 0;
        click("Default");
        QCOMPARE(QString::fromStdString(DefaultStationName), QString("Second"));
        QCOMPARE(WhenPageStale, 1);

        page->commentEdit()->setText("changed");
        page->latitudeEdit()->setText("1 2 3");
        // Cancel throws away the typed edits and brings back the stored values, which the test
        // expects to be Paris Observatory's.
        click("Cancel");
        QCOMPARE(page->commentEdit()->text(), QString("France, Paris (75)"));
        QCOMPARE(page->latitudeEdit()->text(), QString("48°50'11\""));

        // Reset clears the comment, sets the altitude to 0 and turns daylight off, but leaves the
        // latitude as shown.
        click("Reset");
        QCOMPARE(page->commentEdit()->text(), QString());
        QCOMPARE(page->altitudeEdit()->text(), QString("0"));
        QVERIFY(!page->daylightBox()->isChecked());
        QCOMPARE(page->latitudeEdit()->text(), QString("48°50'11\""));
    }

    void enterTidiesTheField()
    {
        // With units off, Enter still writes the degree and minute signs and leaves the flag off.
        ShowUnitsFlag = false;
        EnterEdit* latitude = page->latitudeEdit();
        latitude->setFocus();
        latitude->setText("48 50 11");
        QTest::keyClick(latitude, Qt::Key_Return);
        QCOMPARE(latitude->text(), QString("48°50'11\""));
        QVERIFY(!ShowUnitsFlag);
        page->offsetEdit()->setText("5 45");
        QTest::keyClick(page->offsetEdit(), Qt::Key_Return);
        QCOMPARE(page->offsetEdit()->text(), QString("05:45"));
        // Each Enter that tidies a field plays one sound: two here.
        QCOMPARE(sound.played.size(), qsizetype(2));
    }

    // Enter refuses what Update would refuse (a text in which no number is
    // found, or one out of range) with Update's message: the text stays as
    // typed and the focus in the field, so nothing the user typed turns
    // silently into 0 or 00:00.
    void enterRefusesWhatUpdateRefuses()
    {
        const RefusedText cases[] = {
            {page->latitudeEdit(), "nan", LatitudeMessage},
            {page->latitudeEdit(), "", LatitudeMessage},
            {page->latitudeEdit(), "north", LatitudeMessage},
            {page->latitudeEdit(), "95", LatitudeMessage},
            {page->longitudeEdit(), "inf", LongitudeMessage},
            {page->longitudeEdit(), "east", LongitudeMessage},
            {page->longitudeEdit(), "181 W", LongitudeMessage},
            {page->offsetEdit(), "nan", OffsetMessage},
            {page->offsetEdit(), "1e308", OffsetMessage},
            {page->offsetEdit(), "", OffsetMessage},
            {page->offsetEdit(), "14:30", OffsetMessage},
            {page->biasEdit(), "nan", BiasMessage},
            {page->biasEdit(), "3:00", BiasMessage},
            {page->startHourEdit(), "nan", SwitchHourMessage},
            {page->startHourEdit(), "2:75", SwitchHourMessage},
            {page->endHourEdit(), "inf", SwitchHourMessage},
            {page->endHourEdit(), "24:30", SwitchHourMessage},
        };
        sound.played.clear();
        // The shown fields are taken before the loop so that they can be compared after every
        // refusal is cancelled.
        const WhereFields shown = page->shownFields();
        for (const RefusedText& c : cases) {
            prompt = RecordingPrompt();
            c.edit->setFocus();
            c.edit->setText(QString::fromLatin1(c.text));
            QTest::keyClick(c.edit, Qt::Key_Return);
            QCOMPARE(prompt.messages, QStringList {c.message});
            QCOMPARE(c.edit->text(), QString::fromLatin1(c.text));
            QCOMPARE(page->focusWidget(), c.edit);
            click("Cancel");
        }
        const WhereFields after = page->shownFields();
        QCOMPARE(after.latitudeText, shown.latitudeText);
        QCOMPARE(after.offsetText, shown.offsetText);
        QCOMPARE(Stations.at("Paris Observatory").gmtOffset, 60);
        // Sounds were cleared before the loop, and each refused Enter plays one.
        QCOMPARE(sound.played.size(), qsizetype(std::size(cases)));
    }

    // Every form the fields take is still tidied by Enter, and what Enter
    // leaves is taken by Update as the value typed.
    void enterTidiesEveryFormTheFieldsTake()
    {
        struct Case {
            EnterEdit* edit;
            const char* typed;
            const char* shown;
        };
        // Among these, "48 50 11 S" becomes −48°50'11" and "-4.-30" becomes "-04:30". For each
        // field the last case is what Update stores at the end: 45°30' N, 180°, 14:00 = 840 min, a
        // bias of 1:00 = 60 min, a start of 0 and an end of 23:59.
        const Case cases[] = {
            {page->latitudeEdit(), "48 50 11 S", "-48\u00b050'11\""},
            {page->latitudeEdit(), "-33 52", "-33\u00b052'00\""},
            {page->latitudeEdit(), "90 S", "-90\u00b000'00\""},
            {page->latitudeEdit(), "45 30 N", "45\u00b030'00\""},
            {page->longitudeEdit(), "2 20 14 W", "-02\u00b020'14\""},
            {page->longitudeEdit(), "180", "180\u00b000'00\""},
            {page->offsetEdit(), "-4.-30", "-04:30"},
            {page->offsetEdit(), "+4:30", "04:30"},
            {page->offsetEdit(), "-03 30", "-03:30"},
            {page->offsetEdit(), "14.00", "14:00"},
            {page->biasEdit(), "", "00:00"},
            {page->biasEdit(), "1.00", "01:00"},
            {page->startHourEdit(), "24", "24:00"},
            {page->startHourEdit(), "2", "02:00"},
            {page->startHourEdit(), "", "00:00"},
            {page->endHourEdit(), "23:59", "23:59"},
        };
        for (const Case& c : cases) {
            prompt = RecordingPrompt();
            c.edit->setFocus();
            c.edit->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(c.edit, Qt::Key_Return);
            QCOMPARE(prompt.messages, QStringList());
            QCOMPARE(c.edit->text(), QString::fromUtf8(c.shown));
            // Enter that is taken moves the focus out of the field.
            QVERIFY(page->focusWidget() != c.edit);
            click("Update");
            QCOMPARE(prompt.messages, QStringList());
        }
        const StationRecord& paris = Stations.at("Paris Observatory");
        QCOMPARE(paris.latitudeDegrees, 45.5);
        QCOMPARE(paris.longitudeDegrees, 180.0);
        QCOMPARE(paris.gmtOffset, 840);
        QCOMPARE(paris.startRule.bias, 60);
        QCOMPARE(paris.startRule.hour * 60 + paris.startRule.minute, 0);
        QCOMPARE(paris.endRule.hour * 60 + paris.endRule.minute, 23 * 60 + 59);
    }

    // The program's own message box: Enter refuses "nan" in the latitude,
    // the Return that closes the box does not reach the field, and the
    // text stays as typed.
    void enterRefusalInTheProgramsOwnMessageBox()
    {
        sound.played.clear();
        QString boxText;
        // The handler keeps the message box's text and closes the box with Return.
        test_modal::WhenModal([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                boxText = box->text();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        EnterEdit* latitude = page->latitudeEdit();
        latitude->setFocus();
        latitude->setText("nan");
        // Taking the recording prompt out makes the program show its own message box. The returned
        // prompt is installed again right after.
        UserPrompt* recording = InstallUserPrompt(nullptr);
        QTest::keyClick(latitude, Qt::Key_Return);
        InstallUserPrompt(recording);
        QCOMPARE(boxText, LatitudeMessage);
        // Once the box is closed, no modal widget is left open.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(latitude->text(), QString("nan"));
        QCOMPARE(sound.played.size(), qsizetype(1));
    }

    void systemZoneWithSeparatorsOff()
    {
        // The fake zone: standard offset +5:45 = 345 minutes, a daylight bias of 60, and a switch
        // to daylight at hour 2, minute 30 (the fourth and fifth fields, as the checks below
        // show).
        ZoneRules rules;
        rules.standardOffset = 345;
        rules.daylightBias = 60;
        rules.toDaylight = {3, 5, 1, 2, 30, 0};
        rules.toStandard = {10, 5, 1, 3, 0, 0};
        FixedZoneRulesSource fake(rules, 2024);
        ScopedZoneRulesSource scoped(fake);
        ShowUnitsFlag = false;
        click("System TZI");
        // Even with units off, the offset shows as "05:45".
        QCOMPARE(page->offsetEdit()->text(), QString("05:45"));
        QCOMPARE(page->startHourEdit()->text(), QString("02:30"));
        QCOMPARE(page->biasEdit()->text(), QString("01:00"));
        click("Update");
        const StationRecord& station = Stations.at("Paris Observatory");
        QCOMPARE(station.gmtOffset, 345);
        QCOMPARE(station.startRule.hour, 2);
        QCOMPARE(station.startRule.minute, 30);
        QCOMPARE(station.startRule.bias, 60);
    }

    void citiesOfTheFixtureTable()
    {
        // Every zone-rules lookup returns empty rules for the year 2024.
        FixedZoneRulesSource year(ZoneRules{}, 2024);
        ScopedZoneRulesSource scoped(year);
        OnDialog<LocationDialog>([](LocationDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Select a location"));
            QCOMPARE(d.objectName(), QString("LocationDlg"));
            ChooseLine(d, "Horta");
        });
        click("Cities");
        WhereFields f = page->shownFields();
        // The station name keeps the city line's name part as written. The comment joins its
        // level-1 and level-2 headings: "Africa, Açores, Portugal".
        QCOMPARE(QString::fromStdString(f.stationName), QString("Horta   (I. Faial)"));
        QCOMPARE(QString::fromStdString(f.latitudeText), QString("38°32'N"));
        QCOMPARE(QString::fromStdString(f.longitudeText), QString("28°38'W"));
        QCOMPARE(QString::fromStdString(f.offsetText), QString("-2:00"));
        QCOMPARE(f.daylightSaving, 0);
        QCOMPARE(QString::fromStdString(f.comment), QString("Africa, Açores, Portugal"));

        OnDialog<LocationDialog>([](LocationDialog& d) { ChooseLine(d, "Saint-Denis"); });
        click("Cities");
        QCOMPARE(page->offsetEdit()->text(), QString("04:00"));
        // Saint-Denis lies under France and Réunion, so its comment is "France, Réunion (974)".
        QCOMPARE(page->commentEdit()->text(), QString("France, Réunion (974)"));

        // A country cannot be displayed; Cancel leaves the page alone.
        OnDialog<LocationDialog>([](LocationDialog& d) {
            // "Allemagne" is a level-2 country line, so Display stays disabled while it is
            // selected.
            const auto items = d.tree()->findItems("Allemagne", Qt::MatchStartsWith | Qt::MatchRecursive);
            QVERIFY(!items.isEmpty());
            d.tree()->setCurrentItem(items.front());
            auto* display = d.findChild<QPushButton*>("Display");
            QVERIFY(!display->isEnabled());
            test_modal::Click(d, "Cancel");
        });
        click("Cities");
        // The offset is still Saint-Denis's, so the cancelled dialog changed nothing.
        QCOMPARE(page->offsetEdit()->text(), QString("04:00"));
    }

    // A city in a zone that switches at 24:00 of a weekday, picked in 2026:
    // the rule taken is the one its clocks keep every year, so that in 2029
    // Santiago is still on daylight time on 1 April (its clocks go back on
    // the 8th) and in 2030 Cairo still on 31 October (back on 1 November),
    // as the tz database has them (America/Santiago, Africa/Cairo).
    void citiesThatSwitchAt24Hours()
    {
        // Lookups return empty rules for 2026, the year in which the cities are picked.
        FixedZoneRulesSource year(ZoneRules {}, 2026);
        ScopedZoneRulesSource scoped(year);
        struct Case {
            const char* city;
            int startWeek, startWeekday, startMonth;
            const char* startHour;
            int endWeek, endWeekday, endMonth;
            const char* endHour;
            int utYear, utMonth, utDay, utHour;
            const char* zoneTime;
        };
        // Santiago is UTC−4 in standard time. At 06:00 UT on 1 April 2029 it is still on daylight
        // time, −3 h, so the zone time is 03:00. Cairo is +2, plus 1 hour of daylight time, so
        // 12:00 UT on 31 October 2030 is 15:00.
        const Case cases[] = {
            {"Santiago", 1, 7, 9, "24:00", 1, 7, 4, "24:00", 2029, 4, 1, 6, "2029-04-01 03:00"},
            {"Cairo", 5, 6, 4, "00:00", 5, 5, 10, "24:00", 2030, 10, 31, 12, "2030-10-31 15:00"},
        };
        for (const Case& c : cases) {
            OnDialog<LocationDialog>([&c](LocationDialog& d) { ChooseLine(d, QString::fromLatin1(c.city)); });
            click("Cities");
            QCOMPARE(combo("startWeek")->currentIndex(), c.startWeek);
            QCOMPARE(combo("startWeekday")->currentIndex(), c.startWeekday);
            QCOMPARE(combo("startMonth")->currentIndex(), c.startMonth);
            QCOMPARE(page->startHourEdit()->text(), QString::fromLatin1(c.startHour));
            QCOMPARE(combo("endWeek")->currentIndex(), c.endWeek);
            QCOMPARE(combo("endWeekday")->currentIndex(), c.endWeekday);
            QCOMPARE(combo("endMonth")->currentIndex(), c.endMonth);
            QCOMPARE(page->endHourEdit()->text(), QString::fromLatin1(c.endHour));
            prompt = RecordingPrompt();
            // The city is inserted and made current, so that ConvertToZT uses its zone rule.
            click("Insert");
            click("Current");
            QCOMPARE(prompt.messages, QStringList());
            QCOMPARE(QString::fromStdString(CurrentStationName), QString::fromLatin1(c.city));
            const Instant zone =
                ConvertToZT(InstantFromCalendar(c.utYear, c.utMonth, c.utDay, c.utHour, 0, 0, TimeScaleUT));
            const DecomposedDateFields f = CalendarFieldsOf(zone);
            QCOMPARE(QString::asprintf("%04d-%02d-%02d %02d:%02d", f.year, f.month, f.day, f.hour, f.minute),
                     QString::fromLatin1(c.zoneTime));
        }
    }

    void anObservatoryOfTheBuiltInTable()
    {
        FixedZoneRulesSource year(ZoneRules{}, 2024);
        ScopedZoneRulesSource scoped(year);
        OnDialog<LocationDialog>([](LocationDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Select an observatory"));
            QCOMPARE(d.objectName(), QString("newObserv"));
            ChooseLine(d, "Observatoire de Haute-Provence");
        });
        click("Observatories");
        click("Insert");
        const StationRecord& station = Stations.at("Observatoire de Haute-Provence");
        // Compared within 1e-9 rather than exactly, since the stored degrees are read from angle
        // text.
        QVERIFY(qAbs(station.longitudeDegrees - 5.71) < 1e-9);
        QVERIFY(qAbs(station.latitudeDegrees - 43.94) < 1e-9);
        QCOMPARE(station.altitude, 650);
        QCOMPARE(station.gmtOffset, 60);
        QCOMPARE(station.daylightSaving, 1);
        QVERIFY(station.comment.find(" - France") != std::string::npos);
    }

    void zoneHintsFromTheSystemDatabase()
    {
        FixedZoneRulesSource year(ZoneRules{}, 2024);
        ScopedZoneRulesSource scoped(year);
        OnDialog<TimeZonesDialog>([](TimeZonesDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Time Zones"));
            // The France row lists +1:00 for standard time and +2:00 for daylight time.
            const auto rows = d.list()->findItems("France", Qt::MatchExactly);
            QCOMPARE(rows.size(), qsizetype(1));
            QCOMPARE(rows.front()->text(1), QString("+1:00"));
            QCOMPARE(rows.front()->text(2), QString("+2:00"));
            d.list()->setCurrentItem(rows.front());
            test_modal::Click(d, "Insert");
        });
        page->offsetEdit()->setText("0.00");
        page->commentEdit()->setText("kept");
        click("Zone hints");
        // The offset comes from the row, and the bias is 2:00 − 1:00 = 01:00. The comment typed
        // beforehand is kept.
        QCOMPARE(page->offsetEdit()->text(), QString("+1:00"));
        QCOMPARE(page->biasEdit()->text(), QString("01:00"));
        QCOMPARE(page->commentEdit()->text(), QString("kept"));
    }

    void screenshots()
    {
        // The frame is shown and exposed so that grab paints real pixels.
        SelectionFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(SelectionFrame));
        const QImage image = page->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/where_page.png")));
        QVERIFY(image.width() > 300 && image.height() > 200);

        OnDialog<LocationDialog>([](LocationDialog& d) {
            const auto items = d.tree()->findItems("Paris ", Qt::MatchStartsWith | Qt::MatchRecursive);
            QVERIFY(!items.isEmpty());
            d.tree()->setCurrentItem(items.front());
            d.tree()->scrollToItem(items.front());
            const QImage dialog = d.grab().toImage();
            QVERIFY(dialog.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/city_dialog.png")));
            QVERIFY(dialog.width() > 200);
            test_modal::Click(d, "Cancel");
        });
        // The built-in city table is put back, so the Paris line the dialog looks for is present.
        page->setPlaceTables(CityTable(), ObservatoryTable());
        click("Cities");
    }
};

QTEST_MAIN(WherePageTest)
#include "where_page_qtest.moc"
