// Zone time across a daylight-saving switch as a user meets it in the
// running main window: the "1-When" page's "Show Dates" at the default
// station (Paris) over the night the clocks move on, the Sun's rising
// and transit at a station typed on the "2-Where" page (Sydney) on the
// morning the clocks go back, and both at a city picked from "Cities"
// whose clocks switch at 24:00 of a Saturday (Santiago).
#include "tests/shell/worksheet_support.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/press_button.h"
#include "tests/ephemeris/pages/scripted_bodies.h"
#include "tests/ephemeris/pages/coordinates_dialog.h"
#include "tests/ephemeris/pages/when_dialog.h"

#include "ephemeris/pages/body_chooser.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/positions/frame_choice.h"

#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_page.h"
#include "shell/pages/where_page.h"
#include "shell/stations/stations.h"
#include "shell/stations/system_zone.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/station.h"

#include "tests/shell/app_test_folders.h"
#include "tests/shell/location_dialog_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

void Type(QWidget& page, const char* name, const QString& text)
{
    auto* edit = page.findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

void Choose(QWidget& page, const char* name, int index)
{
    auto* combo = page.findChild<QComboBox*>(QString::fromLatin1(name));
    QVERIFY2(combo, name);
    combo->setCurrentIndex(index);
}

void Enter(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class DaylightSavingSheetsTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    ScriptedBodies bodies;
    std::unique_ptr<KelvaneApp> app;

    EphemerisPage* ephemeris = nullptr;

    WhenPageWidget* whenPage()
    {
        ShowSheetPage(Command::PageWhen);
        return qobject_cast<WhenPageWidget*>(SelectionSheet->page(PageIndexWhen));
    }
    // "Show Dates" on "1-When" for `count` dates half an hour apart from
    // the UT date and time; the list opens without a message.
    void showHalfHourDates(const QString& date, const QString& time, int count)
    {
        WhenPageWidget* page = whenPage();
        QVERIFY(page);
        Enter(page->dateEdit(TimeScaleUT), date);
        Enter(page->timeEdit(TimeScaleUT), time);
        page->setStepsMode(2);
        Type(*page, "stepdays", QStringLiteral("0"));
        Type(*page, "steph", QStringLiteral("0"));
        Type(*page, "stepm", QStringLiteral("30"));
        Type(*page, "steps", QStringLiteral("0"));
        page->stepsNumberEdit()->setText(QString::number(count));
        folders.prompt.messages.clear();
        Press(*page, "Show Dates");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join("; ")));
    }
    // The Sun's "Rising, Transit, Setting" on "3-Ephemeris" for the one
    // date set on "1-When", run without a message; the page is kept in
    // `ephemeris`.
    void runSunRisingTable()
    {
        ephemeris = ShowEphemerisPage();
        QVERIFY(ephemeris);
        bodies.answers.push_back({{SunId}, false});
        ephemeris->chooseBodies();
        ChooseTopocentricTable(QStringLiteral("Rising, Transit, Setting"));
        ephemeris->chooseCoordinates();
        ephemeris->stepsEdit()->setText(QStringLiteral("1"));
        folders.prompt.messages.clear();
        ephemeris->findChild<QPushButton*>("Run")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join("; ")));
    }

private slots:
    void initTestCase()
    {
        InstallBodyChooser(&bodies);
        app = StartMainWindow();
        QVERIFY(app);
        UseAnalyticTheory = true;
    }
    void cleanupTestCase()
    {
        EndMainWindow(app);
        InstallBodyChooser(nullptr);
    }

    // Paris, 2027 March 28: the clocks go from 02:00 CET to 03:00 CEST at
    // 01:00 UT. Four dates half an hour apart from 00:30 UT read 01:30,
    // 03:00, 03:30 and 04:00 in zone time.
    void showDatesAcrossTheSpringSwitchAtParis()
    {
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Paris Observatory"));
        showHalfHourDates(QStringLiteral("2027/03/28"), QStringLiteral("00:30"), 4);
        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(TextAt(sheet, 0, 0), std::string("All possible output format for your Dates"));
        QCOMPARE(TextAt(sheet, 5, 2), std::string("ZT"));
        const char* ut[] = {"2027/03/28 00:30", "2027/03/28 01:00", "2027/03/28 01:30", "2027/03/28 02:00"};
        const char* zt[] = {"2027/03/28 01:30", "2027/03/28 03:00", "2027/03/28 03:30", "2027/03/28 04:00"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(TextAt(sheet, 4, 3 + row), std::string(ut[row]));
            QCOMPARE(TextAt(sheet, 5, 3 + row), std::string(zt[row]));
        }
    }

    // Sydney typed on the "2-Where" page, made current, and the Sun's
    // rising, transit and setting on 2025 April 6, the morning the clocks
    // go back from 03:00 AEDT to 02:00 AEST. Astronomy Engine 2.1.19 (sea
    // level, standard refraction): rising 06:10:57, transit 11:57:38 AEST.
    void sunRisingAtSydneyOnTheMorningTheClocksGoBack()
    {
        ShowSheetPage(Command::PageWhere);
        auto* where = qobject_cast<WherePageWidget*>(SelectionSheet->page(PageIndexWhere));
        QVERIFY(where);
        where->stationList()->setEditText(QStringLiteral("Sydney"));
        where->latitudeEdit()->setText(QStringLiteral("33 52 00 S"));
        where->longitudeEdit()->setText(QStringLiteral("151 12 00"));
        where->altitudeEdit()->setText(QStringLiteral("0"));
        where->offsetEdit()->setText(QStringLiteral("10.00"));
        where->daylightBox()->setChecked(true);
        Choose(*where, "startWeek", 1);    // First
        Choose(*where, "startWeekday", 1); // Sun
        Choose(*where, "startMonth", 10);  // Oct
        where->startHourEdit()->setText(QStringLiteral("2:00"));
        Choose(*where, "endWeek", 1);
        Choose(*where, "endWeekday", 1);
        Choose(*where, "endMonth", 4); // Apr
        where->endHourEdit()->setText(QStringLiteral("3:00"));
        where->biasEdit()->setText(QStringLiteral("1.00"));
        folders.prompt.messages.clear();
        Press(*where, "Insert");
        Press(*where, "Current");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join("; ")));
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Sydney"));
        const StationRecord& sydney = CurrentStationRecord();
        QCOMPARE(sydney.gmtOffset, 600);
        QCOMPARE(sydney.startRule.bias, 60);

        WhenPageWidget* when = whenPage();
        QVERIFY(when);
        Enter(when->dateEdit(TimeScaleZT), QStringLiteral("2025/04/06"));

        runSunRisingTable();
        QCOMPARE(FrameCodeText(ephemeris->frameCode()).substr(0, 1), std::string("R"));

        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(TextAt(sheet, 0, 0), std::string(" Rising, Setting, Transits (Zone Time)"));
        QCOMPARE(sheet.textTable.rows, 1);
        QCOMPARE(sheet.textTable.At(0, 0), std::string("06:11.0"));
        QCOMPARE(sheet.textTable.At(0, 8), std::string("11:57:38"));
    }

    // Santiago picked from the built-in "Cities" table in 2026: its clocks
    // go back from -3:00 to -4:00 at the end of the first Saturday of April,
    // which in 2029 is the 7th (America/Santiago in the tz database: 03:00
    // UT on 8 April 2029). Dates half an hour apart from 02:30 UT on the 8th
    // read 23:30, 23:00 and 23:30 on the 7th; on 1 April the clocks still
    // keep -3:00, and the Sun rises at 07:54:57 and transits at 13:46:18 on
    // them (PyEphem 4.1.4 at 33°27'S 70°39'W, sea level, upper limb at
    // -0°34', no refraction).
    void santiagoPickedFromTheCitiesAcrossItsSwitchOf2029()
    {
        FixedZoneRulesSource year(ZoneRules {}, 2026);
        ScopedZoneRulesSource scoped(year);
        ShowSheetPage(Command::PageWhere);
        auto* where = qobject_cast<WherePageWidget*>(SelectionSheet->page(PageIndexWhere));
        QVERIFY(where);
        test_modal::WhenModal([](QDialog& dialog) {
            auto* cities = qobject_cast<LocationDialog*>(&dialog);
            QVERIFY(cities);
            test_modal::ChooseLine(*cities, QStringLiteral("Santiago                       33"));
        });
        Press(*where, "Cities");
        QCOMPARE(where->stationList()->currentText(), QString("Santiago"));
        QCOMPARE(where->startHourEdit()->text(), QString("24:00"));
        QCOMPARE(where->endHourEdit()->text(), QString("24:00"));
        where->altitudeEdit()->setText(QStringLiteral("0"));
        folders.prompt.messages.clear();
        Press(*where, "Insert");
        Press(*where, "Current");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join("; ")));
        QCOMPARE(QString::fromStdString(CurrentStationName), QString("Santiago"));

        showHalfHourDates(QStringLiteral("2029/04/08"), QStringLiteral("02:30"), 3);
        WorksheetGrid& dates = NewestWorksheet();
        const char* ut[] = {"2029/04/08 02:30", "2029/04/08 03:00", "2029/04/08 03:30"};
        const char* zt[] = {"2029/04/07 23:30", "2029/04/07 23:00", "2029/04/07 23:30"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(TextAt(dates, 4, 3 + row), std::string(ut[row]));
            QCOMPARE(TextAt(dates, 5, 3 + row), std::string(zt[row]));
        }

        Enter(whenPage()->dateEdit(TimeScaleZT), QStringLiteral("2029/04/01"));
        runSunRisingTable();
        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(TextAt(sheet, 0, 0), std::string(" Rising, Setting, Transits (Zone Time)"));
        QCOMPARE(sheet.textTable.rows, 1);
        // The rising to its tenth of a minute, against 07:54:57 to 0.1 min.
        const QString rising = QString::fromStdString(sheet.textTable.At(0, 0));
        QVERIFY2(rising.size() == 7 && rising[2] == ':', qPrintable(rising));
        const double risingMinutes = rising.left(2).toInt() * 60 + rising.mid(3).toDouble();
        QVERIFY2(qAbs(risingMinutes - (7 * 60 + 54 + 57 / 60.0)) <= 0.1, qPrintable(rising));
        QCOMPARE(sheet.textTable.At(0, 8), std::string("13:46:18"));
    }
};

QTEST_MAIN(DaylightSavingSheetsTest)
#include "daylight_saving_sheets_qtest.moc"
