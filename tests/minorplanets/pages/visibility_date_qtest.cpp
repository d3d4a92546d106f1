// The Visibility date of the "4-Minor Planets" page in the running program:
// the sheet's title gives the date the sheet is computed at, a date past the
// analytic theories' span is refused naming it, and a date past the
// program's last one is refused with the range "1-When" gives, before any
// sheet is opened.
#include "minorplanets/pages/minor_planets_page.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/minorplanets/pages/minor_planets_page_driver.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"

#include "shell/frame/kelvane_app.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

class VisibilityDateTest : public QObject {
    Q_OBJECT

private slots:
    void theTitleGivesTheDateComputedAndDatesPastTheEndAreRefused()
    {
        test_app::AppTestFolders folders;
        std::unique_ptr<KelvaneApp> app = StartMainWindow();
        QVERIFY(app);
        auto* page = ShowMinorPlanetsPage();
        QVERIFY(page);
        auto* visibility = page->findChild<QPushButton*>(QStringLiteral("Visibility on"));
        QVERIFY(visibility);

        // Before JD 0 a moment is raised to JD 0 (-4712/01/01 12h), a typed
        // JD as a typed date; the last date computed is 287500/12/31.
        const std::pair<const char*, std::string> computed[] = {
            {"-5", "JD0.0, -4712/01/01, Visibility"},
            {"-4800/1/1", "JD0.0, -4712/01/01, Visibility"},
            {"8000/12/31", "JD4643364.5, 8000/12/31, Visibility"},
            {"4643364.5", "JD4643364.5, 8000/12/31, Visibility"},
            // The span holds the whole of its last day.
            {"4643365.25", "JD4643365.2, 8000/12/31, Visibility"},
        };
        for (const auto& [text, title] : computed) {
            CloseAllWorksheets();
            folders.prompt.answers = {false};
            page->visibilityDateEdit()->setText(QString::fromLatin1(text));
            visibility->click();
            QCOMPARE(OpenWorksheetCount(), 1);
            QCOMPARE(TextAt(NewestWorksheet(), 0, 0), title);
        }

        // Past 8000/12/31 the analytic theories give no Earth: refused before
        // the unsafe-date question and before any sheet opens.
        CloseAllWorksheets();
        for (const char* text : {"8001/1/2", "4643365.6", "287500/12/31", "106728643.4"}) {
            folders.prompt.messages.clear();
            folders.prompt.questions.clear();
            page->visibilityDateEdit()->setText(QString::fromLatin1(text));
            visibility->click();
            QCOMPARE(folders.prompt.messages,
                     QStringList {QStringLiteral("Analytic theories from -4712/01/01 to 8000/12/31 only")});
            QVERIFY(folders.prompt.questions.isEmpty());
            QCOMPARE(OpenWorksheetCount(), 0);
        }

        const QString refusal = QStringLiteral(
            "Visibility date: only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.");
        for (const char* text : {"99999999/1/1", "287501/1/1", "106728643.5", "1e300"}) {
            folders.prompt.messages.clear();
            folders.prompt.questions.clear();
            page->visibilityDateEdit()->setText(QString::fromLatin1(text));
            visibility->click();
            QCOMPARE(folders.prompt.messages, QStringList {refusal});
            QVERIFY(folders.prompt.questions.isEmpty());
            QCOMPARE(OpenWorksheetCount(), 0);
        }

        EndMainWindow(app);
    }
};

QTEST_MAIN(VisibilityDateTest)
#include "visibility_date_qtest.moc"
