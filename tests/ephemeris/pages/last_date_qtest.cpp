// The dates end on 287500/12/31. Through the running main window: the
// "1-When" page's list of dates and its steps reach that day and "Show
// Dates" reads it alike as a Julian day and as a calendar date in TT, UT
// and zone time; one date more is refused, naming it and the range, and
// opens no worksheet.
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/when_dialog.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"

#include "shell/frame/command_ids.h"
#include "shell/pages/date_list_dialog.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/when_page.h"

#include "platform/user_prompt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const QString Range = QStringLiteral(": only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.");

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The Gregorian date of the day that holds a Julian day, by Fliegel and
// Van Flandern, Comm. ACM 11 (1968) 657, as "YYYY/MM/DD".
QString GregorianDateOf(double julianDay)
{
    const long long jdn = static_cast<long long>(std::floor(julianDay + 0.5));
    long long l = jdn + 68569;
    const long long n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const long long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long long j = 80 * l / 2447;
    const long long day = l - 2447 * j / 80;
    l = j / 11;
    const long long month = j + 2 - 12 * l;
    const long long year = 100 * (n - 49) + i + l;
    return QString::asprintf("%04lld/%02lld/%02lld", year, month, day);
}

} // namespace

class LastDateTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    std::unique_ptr<KelvaneApp> app;
    RecordingPrompt prompt;

    // The rows of the newest "Show Dates" worksheet: in each of TT, UT and
    // zone time the Julian day's day is the calendar date's, and the last
    // TT date is 287500/12/31.
    void checkShownDates(int rows)
    {
        WorksheetGrid& sheet = NewestWorksheet();
        const int firstRow = 3;
        for (int row = firstRow; row < firstRow + rows; ++row) {
            for (int scale = 0; scale < 3; ++scale) {
                const QString julianDay = Text(TextAt(sheet, scale, row)).trimmed();
                const QString date = Text(TextAt(sheet, scale + 3, row)).trimmed();
                bool number = false;
                const double jd = julianDay.toDouble(&number);
                QVERIFY2(number, qPrintable(julianDay));
                QCOMPARE(date.left(date.indexOf(QLatin1Char('/'), date.indexOf(QLatin1Char('/')) + 1) + 3),
                         GregorianDateOf(jd));
            }
        }
        QVERIFY(Text(TextAt(sheet, 3, firstRow + rows - 1)).startsWith(QStringLiteral("287500/12/31")));
    }

private slots:
    void initTestCase()
    {
        InstallUserPrompt(&prompt);
        app = StartMainWindow();
        QVERIFY(app);
        QVERIFY(WhenPage);
    }
    void cleanupTestCase()
    {
        EndMainWindow(app);
        InstallUserPrompt(nullptr);
        DateStrings.clear();
    }
    void init()
    {
        CloseAllWorksheets();
        prompt = RecordingPrompt();
        ShowSheetPage(Command::PageWhen);
    }

    void listEndingOnTheLastDay()
    {
        WhenDialog(QStringLiteral("DateListDlg"), [](QDialog& dialog) {
            auto& list = static_cast<DateListDialog&>(dialog);
            list.listEdit()->setPlainText(QStringLiteral("2451545\n106728642.75\n106728643.25"));
            list.accept();
        });
        WhenPage->chooseDateList();
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(DateStrings.size(), size_t(3));
        WhenPage->showDates();
        QCOMPARE(OpenWorksheetCount(), 1);
        checkShownDates(3);

        // One day more, typed or from the frame around the last date.
        const std::vector<std::string> before = DateStrings;
        const struct {
            const char* list;
            const char* frame;
            QString message;
        } cases[] = {
            {"2451545\n106728642.75\n106728644", "0", "Date 3 of the list (JD 106728644.00000)" + Range},
            {"106728643.25", "0.5", "Date 3 of the list (JD 106728643.75000)" + Range},
        };
        for (const auto& c : cases) {
            prompt.messages.clear();
            bool stayedOpen = false;
            WhenDialog(QStringLiteral("DateListDlg"), [&c, &stayedOpen](QDialog& dialog) {
                auto& list = static_cast<DateListDialog&>(dialog);
                list.listEdit()->setPlainText(QString::fromLatin1(c.list));
                list.frameEdit()->setText(QString::fromLatin1(c.frame));
                list.accept();
                stayedOpen = list.isVisible() && list.result() != QDialog::Accepted;
                list.reject();
            });
            WhenPage->chooseDateList();
            QCOMPARE(prompt.messages, QStringList{c.message});
            QVERIFY2(stayedOpen, c.list);
            QCOMPARE(DateStrings, before);
        }
    }

    void stepsEndingOnTheLastDay()
    {
        WhenPage->setStepsMode(StepsInDuration);
        WhenPage->findChild<QLineEdit*>(QStringLiteral("stepdays"))->setText(QStringLiteral("0"));
        WhenPage->findChild<QLineEdit*>(QStringLiteral("steph"))->setText(QStringLiteral("6"));
        WhenPage->jdEdit(TimeScaleTT)->setText(QStringLiteral("106728642.75"));  // 287500/12/31 6h TT
        WhenPage->rowFromJd(TimeScaleTT);
        QCOMPARE(prompt.messages, QStringList());
        WhenPage->stepsNumberEdit()->setText(QStringLiteral("3"));
        WhenPage->showDates();
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(OpenWorksheetCount(), 1);
        checkShownDates(3);

        WhenPage->stepsNumberEdit()->setText(QStringLiteral("4"));
        WhenPage->showDates();
        QCOMPARE(prompt.messages, QStringList{"Date 4 of 4" + Range});
        QCOMPARE(OpenWorksheetCount(), 1);
    }
};

QTEST_MAIN(LastDateTest)
#include "last_date_qtest.moc"
