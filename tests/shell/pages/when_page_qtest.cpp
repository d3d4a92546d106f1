#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/pages/calendar_dialog.h"
#include "shell/pages/date_list_dialog.h"
#include "shell/pages/easter.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/when_page.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "platform/file_dialogs.h"
#include "platform/sound_player.h"
#include "platform/user_prompt.h"

#include "tests/shell/modal_driver.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/sparse_file.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollBar>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

Instant Utc(int y, int mo, int d, int h = 0)
{
    return InstantFromCalendar(y, mo, d, h, 0, 0.0, TimeScaleUT);
}

void Click(QWidget& page, const QString& name)
{
    auto* button = page.findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Runs `inside` on the next modal dialog, then closes it with OK or Cancel.
template <class Dialog, class Inside>
void OnNextDialog(Inside inside)
{
    QTimer::singleShot(0, [inside] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            inside(*dialog);
    });
}

} // namespace

class WhenPageTest : public QObject {
    Q_OBJECT
private:
    testing_support::RecordingEphemLib library;  // dT 64 s everywhere
    RecordingPrompt prompt;
    RecordingSoundPlayer sound;
    RecordingFileChooser files;
    WhenPageWidget* page = nullptr;

private slots:
    void init()
    {
        ResetSettingsToDefaults();
        StartRule = 10;  // start at J2000
        prompt = RecordingPrompt();
        files = RecordingFileChooser();
        InstallUserPrompt(&prompt);
        InstallSoundPlayer(&sound);
        InstallFileChooser(&files);
        page = new WhenPageWidget;
        page->ensureInitialized();
        page->show();
    }
    void cleanup()
    {
        delete page;
        InstallUserPrompt(nullptr);
        InstallSoundPlayer(nullptr);
        InstallFileChooser(nullptr);
        DeltaTMode = DeltaTAutomatic;
        DateStrings.clear();
    }

    void startsByTheStartRuleAndShowsThreeScales()
    {
        QCOMPARE(StartInstant, J2000Instant);
        QCOMPARE(page->jdEdit(TimeScaleTT)->text(), QString(" 2451545.00000000"));
        QCOMPARE(page->dateEdit(TimeScaleTT)->text(), QString("2000/01/01"));
        QCOMPARE(page->timeEdit(TimeScaleTT)->text(), QString("12:00:00.00"));
        QCOMPARE(page->timeEdit(TimeScaleUT)->text(), QString("11:58:56.00"));  // dT 64 s
        QCOMPARE(page->rowBox(TimeScaleTT)->title(), QString("TT 2000 January 01, 12:00:00.00"));
        QCOMPARE(page->deltaTEdit()->text(), QString("64.00"));
    }

    void enterInAnEditReachesThePage()
    {
        QLineEdit* jd = page->jdEdit(TimeScaleUT);
        jd->setFocus();
        jd->setText("2453079.0");
        QTest::keyClick(jd, Qt::Key_Return);
        QCOMPARE(StartInstant, InstantFromJD(TimeScaleUT, 2453079.0));
        QCOMPARE(DateOutputType.current, 2);
        QCOMPARE(sound.played.size(), 1);

        // Enter in a date edit starts that day at 0h.
        QLineEdit* date = page->dateEdit(TimeScaleTT);
        date->setText("2004/03/14");
        QTest::keyClick(date, Qt::Key_Enter);
        QCOMPARE(StartInstant, InstantFromCalendar(2004, 3, 14, 0, 0, 0, TimeScaleTT));
        QCOMPARE(page->timeEdit(TimeScaleTT)->text(), QString("00:00:00.00"));
        QCOMPARE(DateOutputType.current, 1);
    }

    void rowButtons()
    {
        StartInstant = Utc(2004, 3, 14, 12);
        Click(*page, "UT24");
        QCOMPARE(StartInstant, Utc(2004, 3, 15));
        QCOMPARE(DateOutputType.current, 3);

        StartInstant = Utc(2004, 3, 14, 12);
        Click(*page, "UTY+1");
        QCOMPARE(StartInstant, ConvertToTT(Utc(2005, 1, 1)));
        Click(*page, "TTY-1");
        QCOMPARE(StartInstant, InstantFromCalendar(2004, 1, 1, 0, 0, 0, TimeScaleTT));
        Click(*page, "JD1900");
        QCOMPARE(StartInstant, InstantFromJD(TimeScaleTT, 2415020.5));
        QCOMPARE(DateOutputType.current, 1);  // keeps only the date bit
    }

    void stepsBuildTheDateList()
    {
        page->stepsNumberEdit()->setText("3");
        QVERIFY(page->killActive());
        QCOMPARE(StepCount.current, 3);
        QCOMPARE(DateList.size(), size_t(3));
        QCOMPARE(DateList[1].value - DateList[0].value, MicrosecondsPerDay);

        page->stepsNumberEdit()->setText("-2");
        QVERIFY(!page->killActive());
        QVERIFY(prompt.messages.last().contains("at least 1"));
        QCOMPARE(StepCount.current, 3);
        page->stepsNumberEdit()->setText("many");
        QVERIFY(!page->killActive());
    }

    // A step typed with more decimals than one survives being shown and
    // read back: one hour as 0.0416667 day, a quarter of a second.
    void fractionalStepsKeepTheirValue()
    {
        auto* days = page->findChild<QLineEdit*>("stepdays");
        auto* seconds = page->findChild<QLineEdit*>("steps");
        QVERIFY(days && seconds);
        page->stepsNumberEdit()->setText("3");
        days->setText("0.0416667");
        QVERIFY(page->killActive());
        QVERIFY(page->killActive());  // the shown text is read again
        QCOMPARE(days->text(), QString("0.0416667"));
        QCOMPARE(DateList[2].value - DateList[1].value, DurationFromDays(0.0416667));

        days->setText("0.25");
        QVERIFY(page->killActive());
        QVERIFY(page->killActive());
        QCOMPARE(DateList[1].value - DateList[0].value, MicrosecondsPerDay / 4);

        days->setText("1");
        seconds->setText("0.25");
        QVERIFY(page->killActive());
        QVERIFY(page->killActive());
        QCOMPARE(days->text(), QString("1.0"));
        QCOMPARE(seconds->text(), QString("0.25"));
        QCOMPARE(DateList[1].value - DateList[0].value, MicrosecondsPerDay + 250'000);
    }

    // In the mean mode every new date list brings its own mean.
    void meanDeltaTFollowsTheDateList()
    {
        library.deltaT = [](double jd) { return jd < 2451545.5 ? 63.8 : 120.9; };
        page->stepsNumberEdit()->setText("2");
        page->setDeltaTChoice(DeltaTMean);
        Click(*page, "Apply");
        QCOMPARE(CurrentDeltaT, 92 * MicrosecondsPerSecond);  // (63.8 + 120.9) / 2
        page->stepsNumberEdit()->setText("1");
        QVERIFY(page->killActive());
        QCOMPARE(CurrentDeltaT, 63 * MicrosecondsPerSecond);
        QCOMPARE(page->deltaTEdit()->text(), QString("63"));
        library.deltaT = nullptr;
    }

    void meanAndUserDefinedDeltaT()
    {
        library.deltaT = [](double jd) { return jd < 2451545.5 ? 63.8 : 64.1; };
        page->stepsNumberEdit()->setText("2");
        page->setDeltaTChoice(DeltaTMean);
        Click(*page, "Apply");
        QCOMPARE(DeltaTMode, DeltaTMean);
        QCOMPARE(CurrentDeltaT, 63 * MicrosecondsPerSecond);
        QCOMPARE(page->deltaTEdit()->text(), QString("63"));

        page->setDeltaTChoice(DeltaTUserDefined);
        page->deltaTEdit()->setText("65.25");
        QTest::keyClick(page->deltaTEdit(), Qt::Key_Return);  // Enter acts as Apply
        QCOMPARE(DeltaTMode, DeltaTUserDefined);
        QCOMPARE(UserDeltaTSeconds, 65.25);
        QCOMPARE(CurrentDeltaT, Duration(65'250'000));
        library.deltaT = nullptr;
    }

    // A count past a million dates would ask for gigabytes: refused, and the
    // message says where the limit is.
    void stepCountAboveAMillionIsRefused()
    {
        page->stepsNumberEdit()->setText("1000001");
        QVERIFY(!page->killActive());
        QVERIFY(prompt.messages.last().contains("at most 1,000,000"));
        page->stepsNumberEdit()->setText("2147483647");
        QVERIFY(!page->killActive());
        QVERIFY(prompt.messages.last().contains("at most 1,000,000"));
    }

    // A dT that is not finite or beyond 1e7 s would send every date to JD 0.
    void userDeltaTMustBeFiniteAndBounded()
    {
        page->setDeltaTChoice(DeltaTUserDefined);
        page->deltaTEdit()->setText("65.25");
        Click(*page, "Apply");
        QCOMPARE(CurrentDeltaT, Duration(65'250'000));
        for (const char* text : {"1e13", "nan", "inf", "-inf", "10000001", "1e999"}) {
            prompt = RecordingPrompt();
            page->deltaTEdit()->setText(text);
            Click(*page, "Apply");
            QVERIFY2(!prompt.messages.isEmpty() && prompt.messages.last().contains("dT"), text);
            QCOMPARE(CurrentDeltaT, Duration(65'250'000));
            QCOMPARE(UserDeltaTSeconds, 65.25);
        }
        page->deltaTEdit()->setText("-10000000");
        Click(*page, "Apply");
        QCOMPARE(CurrentDeltaT, Duration(-10'000'000'000'000));
    }

    // A step of 2^31 days or more used to wrap to a negative step and clamp
    // every date at JD 0; it saturates forward, past the last date, and is
    // refused naming the date, the dates left as they were.
    void hugeDayStepsSaturateInsteadOfWrapping()
    {
        page->setStepsMode(StepsInDuration);
        page->stepsNumberEdit()->setText("2");
        QVERIFY(page->killActive());
        const std::vector<Instant> before = DateList;
        for (const char* days : {"2147483648", "1e300"}) {
            page->findChild<QLineEdit*>("stepdays")->setText(days);
            prompt.messages.clear();
            QVERIFY(!page->killActive());
            QCOMPARE(prompt.messages,
                     QStringList{"Date 2 of 2: only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed."});
            QCOMPARE(DateList, before);
        }
    }

    void datesPastTheLastDayAreRefused()
    {
        const QString range = ": only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
        const struct {
            const char* field;
            const char* text;
            QString message;
        } cases[] = {
            {"TTdate", "300000/01/01", "TT date" + range},
            {"UTdate", "287501/01/01", "UT date" + range},
            {"TTjd", "1e300", "TT Julian day" + range},
            {"ZTjd", "-5e9", "ZT Julian day" + range},
            {"UTjd", "nan", "UT Julian day: \"nan\" is not a finite number."},
            {"TTjd", "1e999", "TT Julian day: \"1e999\" is not a finite number."},
        };
        for (const auto& c : cases) {
            const Instant before = StartInstant;
            page->findChild<QLineEdit*>(c.field)->setText(c.text);
            page->timeEdit(TimeScaleTT)->setText("00:00:00");
            page->timeEdit(TimeScaleUT)->setText("00:00:00");
            prompt.messages.clear();
            Click(*page, c.field);
            QCOMPARE(prompt.messages, QStringList {c.message});
            QCOMPARE(StartInstant, before);
        }

        // The row buttons stop at the last day too.
        const Instant late = InstantFromCalendar(287500, 6, 1, 0, 0, 0.0, TimeScaleTT);
        StartInstant = late;
        prompt.messages.clear();
        Click(*page, "TTY+1");
        QCOMPARE(prompt.messages, QStringList {"Start" + range});
        QCOMPARE(StartInstant, late);

        // A date before JD 0 is raised to it, as before.
        page->dateEdit(TimeScaleTT)->setText("-5000/01/01");
        prompt.messages.clear();
        Click(*page, "TTdate");
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(StartInstant, InstantFromJD(TimeScaleTT, 0.0));
    }

    void dateOfEasterMessage()
    {
        StartInstant = Utc(2004, 6, 1);
        page->stepsNumberEdit()->setText("8");
        Click(*page, "Date of Easter");
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].startsWith("Date of Easter : Sunday\nApril 11, 2004\t"));
        QCOMPARE(prompt.messages[0].count('\n'), 3);
        QCOMPARE(SheetVisible, 1);
    }

    // The years of the dates end with 287500: a list reaching past it is
    // refused as the year fields refuse it, and one that ends there is shown.
    void dateOfEasterStopsAtTheLastYear()
    {
        StartInstant = Utc(287497, 6, 1);
        page->stepsNumberEdit()->setText("4");
        Click(*page, "Date of Easter");
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY2(prompt.messages[0].endsWith(", 287500\n"), qPrintable(prompt.messages[0]));
        prompt.messages.clear();
        page->stepsNumberEdit()->setText("5");
        Click(*page, "Date of Easter");
        QCOMPARE(prompt.messages, QStringList{"Date of Easter: only years from -4712 to 287500 can be computed."});
    }

    // The box shows the whole text as it stands; it never grows taller than
    // the screen: its text scrolls and OK stays in view. The longest list
    // the dates allow starts at -4712 and holds 292,213 years.
    void easterBoxFitsTheScreen_data()
    {
        QTest::addColumn<int>("years");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("8") << 8 << false;
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("292213") << 292213 << true;
    }
    void easterBoxFitsTheScreen()
    {
        QFETCH(int, years);
        QFETCH(bool, scrolls);
        StartInstant = InstantFromJD(TimeScaleTT, 0.0);  // -4712/01/01 12h
        page->stepsNumberEdit()->setText(QString::number(years));
        const QString expected = QString::fromStdString(EasterMessage(-4712, years));
        QString shownText;
        QRect box, screen, ok;
        int scrollRange = -1;
        test_modal::WhenModal([&](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCoreApplication::processEvents();  // laid out at its size
            screen = dialog.screen()->availableGeometry();
            box = dialog.frameGeometry();
            auto* view = dialog.findChild<QPlainTextEdit*>();
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* button = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (view) {
                shownText = view->toPlainText();
                scrollRange = view->verticalScrollBar()->maximum();
            }
            if (button)
                ok = QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            dialog.accept();
        });
        InstallUserPrompt(nullptr);  // the program's own message box
        Click(*page, "Date of Easter");
        InstallUserPrompt(&prompt);
        QVERIFY2(box.isValid(), "no box");
        QCOMPARE(shownText, expected);
        QVERIFY2(box.height() <= screen.height(), qPrintable(QString("%1 > %2").arg(box.height()).arg(screen.height())));
        QVERIFY(box.width() <= screen.width());
        QVERIFY(ok.isValid() && QRect(QPoint(0, 0), box.size()).contains(ok));
        QCOMPARE(scrollRange > 0, scrolls);
    }

    void listOfDatesFromTheDialog()
    {
        OnNextDialog<DateListDialog>([](DateListDialog& dialog) {
            dialog.listEdit()->setPlainText("2451545 2451546.5\nbad line\n2451547");
            dialog.accept();
        });
        Click(*page, "dateList");
        QCOMPARE(DateStrings, (std::vector<std::string>{"2451545.00000", "2451546.50000", "2451547.00000"}));
        QCOMPARE(StepCount.current, 3);
        QCOMPARE(page->steps().mode, int(StepsFromList));
        QVERIFY(prompt.messages.last().contains("skipped: 2"));
        QVERIFY(page->killActive());
        QCOMPARE(DateList.size(), size_t(3));
        QCOMPARE(InstantToJD(DateList[1]), 2451546.5);
    }

    // "1e999" is no Julian day: its line is reported, not read as JD 0.
    void numberPastAnyDateIsABadLine()
    {
        OnNextDialog<DateListDialog>([](DateListDialog& dialog) {
            dialog.listEdit()->setPlainText("2451545\n1e999\n2451547");
            dialog.accept();
        });
        Click(*page, "dateList");
        QCOMPARE(DateStrings, (std::vector<std::string>{"2451545.00000", "2451547.00000"}));
        QVERIFY(prompt.messages.last().contains("skipped: 2"));
    }

    void emptyListIsRefused()
    {
        const int before = page->steps().mode;
        OnNextDialog<DateListDialog>([](DateListDialog& dialog) {
            dialog.listEdit()->setPlainText("no dates");
            dialog.accept();
        });
        page->setStepsMode(StepsFromList);
        QVERIFY(prompt.messages.contains("Invalid dates in List"));
        QVERIFY(prompt.messages.last().contains("at least one date"));
        QCOMPARE(page->steps().mode, before);
        QVERIFY(DateStrings.empty());
    }

    void dateListOpenAndSave()
    {
        QTemporaryDir folder;
        const QString in = folder.filePath("in.txt");
        {
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("JD\xA0list: 2451545.5\r\n2451546\r\n");  // Latin-1 bytes
        }
        const QString out = folder.filePath("out.txt");
        files.answers = {in, out};
        DateListDialog dialog({});
        dialog.openFile();
        QVERIFY(dialog.listEdit()->toPlainText().contains("2451546"));
        dialog.frameEdit()->setText("0.5");
        dialog.saveFile();
        QFile saved(out);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("2451545.00000\r\n2451545.50000\r\n2451546.00000\r\n"
                                             "2451545.50000\r\n2451546.00000\r\n2451546.50000\r\n"));
        QCOMPARE(files.titles, (QStringList{"Open", "Save as ..."}));
    }

    // A pipe or a device opened as a list of dates is refused by name: a
    // pipe blocked the page for ever, /dev/zero filled the memory.
    void dateListOpensOnlyFilesThatEnd()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("dates.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString& path : {pipe, QString("/dev/zero")}) {
            files.answers = {path};
            prompt.messages.clear();
            DateListDialog dialog({});
            dialog.listEdit()->setPlainText("2451545");
            dialog.openFile();
            QCOMPARE(prompt.messages, QStringList{path + " is not a regular file; only a file that ends can be read."});
            QCOMPARE(dialog.listEdit()->toPlainText(), QString("2451545"));
        }
    }

    // A file larger than the memory opened as a list of dates is refused
    // by name before it is read; the list stays as it was.
    void dateListRefusesAFileLargerThanTheMemory()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("dates.txt");
        QVERIFY(testing_support::MakeFileLargerThanTheMemory(QFile::encodeName(path).toStdString(),
                                                             "2451545\r\n"));
        files.answers = {path};
        prompt.messages.clear();
        DateListDialog dialog({});
        dialog.listEdit()->setPlainText("2451546");
        dialog.openFile();
        QCOMPARE(prompt.messages, QStringList {path + " is too large to be read (more than 32 MB)."});
        QCOMPARE(dialog.listEdit()->toPlainText(), QString("2451546"));
    }

    // A frame wider than the first date takes it below JD 0: "Save as" and
    // "Open" keep the sign, below -1 and between -1 and 0.
    void datesBeforeJulianDayZeroSurviveSaveAndOpen()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("dates.txt");
        files.answers = {path, path};
        DateListDialog saving({});
        saving.listEdit()->setPlainText("0.25 1");
        saving.frameEdit()->setText("1.5");
        saving.saveFile();
        DateListDialog opening({});
        opening.openFile();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("-1.25000\r\n0.25000\r\n1.75000\r\n-0.50000\r\n1.00000\r\n2.50000\r\n"));
        opening.accept();
        QCOMPARE(opening.result(), int(QDialog::Accepted));
        const std::vector<std::string> dates = {"-1.25000", "0.25000", "1.75000", "-0.50000", "1.00000", "2.50000"};
        QCOMPARE(opening.dates(), dates);
    }

    void calendarGivesMidnightUniversalTime()
    {
        CalendarDialog calendar;
        calendar.calendar()->setSelectedDate(QDate(2004, 3, 14));
        QCOMPARE(calendar.pickedMidnightUT(), Utc(2004, 3, 14));
        OnNextDialog<CalendarDialog>([](CalendarDialog& dialog) {
            dialog.calendar()->setSelectedDate(QDate(1999, 12, 31));
            dialog.accept();
        });
        Click(*page, "ZT...");
        QCOMPARE(StartInstant, Utc(1999, 12, 31));
        QCOMPARE(DateOutputType.current, 5);
    }
};

QTEST_MAIN(WhenPageTest)
#include "when_page_qtest.moc"
