// The precession dialog through the running program: the "1-When" page's
// "Precession" button opens it over the main window, "<<>>" switches a date
// between its forms and back, "Apply" turns Besselian year 1950 into its JD,
// and "Precess" and "PNO" write their worksheets and close the dialog.
#include "ephemeris/pages/precession_dialog.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/precession_dialog_opener.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/when_page.h"

#include "core/time/julian_day.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/press_button.h"
#include "tests/shell/modal_driver.h"
#include "tests/support/recording_worksheet_writer.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

using testing_support::RecordingWorksheetSource;

class PrecessionDialogTest : public QObject {
    Q_OBJECT
private:
    RecordingPrompt prompt;
    std::unique_ptr<KelvaneApp> app;

    QPushButton* precessionButton()
    {
        app->mainFrame()->command(Command::PageWhen)->trigger();
        if (WhenPage == nullptr)
            return nullptr;
        return WhenPage->findChild<QPushButton*>(QStringLiteral("Precession"));
    }

    // Opens the dialog from the page and runs `act` on it.
    void runDialog(const std::function<void(PrecessionDlg&)>& act)
    {
        QPushButton* button = precessionButton();
        QVERIFY(button != nullptr);
        QVERIFY(button->isEnabled());
        bool ran = false;
        test_modal::WhenModal([&](QDialog& dialog) {
            auto* precession = qobject_cast<PrecessionDlg*>(&dialog);
            if (precession == nullptr) {
                dialog.reject();
                return;
            }
            ran = true;
            act(*precession);
            if (precession->isVisible())
                precession->reject();
        });
        button->click();
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        InstallUserPrompt(&prompt);
        InstallPrecessionDialog();
        app = StartMainWindow(std::make_unique<MemoryProfileSettings>());
        QVERIFY(app);
    }
    void cleanupTestCase()
    {
        EndMainWindow(app);
        InstallPrecessionDialogOpener(nullptr);
        InstallUserPrompt(nullptr);
    }
    void init()
    {
        prompt = RecordingPrompt();
        StartInstant = InstantFromJD(TimeScaleTT, 2446895.5);
    }

    void fieldsStartFromTheStartInstantAndSwitchForms()
    {
        RecordingWorksheetSource source;
        runDialog([](PrecessionDlg& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Precession"));
            QCOMPARE(dialog.fromEdit()->text(), QStringLiteral("2451545.0"));
            QCOMPARE(dialog.toEdit()->text(), QStringLiteral("    2446895.50000"));
            QCOMPARE(dialog.oneDateEdit()->text(), QStringLiteral("    2446895.50000"));
            QCOMPARE(dialog.besselianToEdit()->text(), QStringLiteral("1950"));

            Press(dialog, "switchFrom");
            const QString date = dialog.fromEdit()->text();
            QVERIFY2(date.startsWith(QStringLiteral("2000")), qPrintable(date));
            Press(dialog, "switchFrom");
            QCOMPARE(dialog.fromEdit()->text(), QStringLiteral("    2451545.00000"));

            Press(dialog, "switchOneDate");
            QVERIFY(dialog.oneDateEdit()->text().startsWith(QStringLiteral("1987")));
            Press(dialog, "switchOneDate");
            QCOMPARE(dialog.oneDateEdit()->text(), QStringLiteral("    2446895.50000"));

            // B1950.0: (1950 - 1900) x 365.242198781 + 2415020.31352.
            Press(dialog, "applyTo");
            QCOMPARE(dialog.toEdit()->text(), QStringLiteral("    2433282.42346"));
            Press(dialog, "applyFrom");  // Besselian year 0
            QCOMPARE(dialog.fromEdit()->text(), QStringLiteral("    1721060.13584"));
        });
        QVERIFY(source.sheets.empty());
    }

    void aBesselianYearThatIsNoNumberIsRefused()
    {
        RecordingWorksheetSource source;
        runDialog([this](PrecessionDlg& dialog) {
            dialog.besselianToEdit()->setText(QStringLiteral("19x0"));
            Press(dialog, "applyTo");
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(dialog.toEdit()->text(), QStringLiteral("    2446895.50000"));
            Press(dialog, "Precess");
            QVERIFY(dialog.isVisible());
        });
        QVERIFY(source.sheets.empty());
    }

    void datesTheProgramCannotComputeAreRefused()
    {
        RecordingWorksheetSource source;
        runDialog([this](PrecessionDlg& dialog) {
            const QString range = ": only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
            const struct {
                QLineEdit* edit;
                const char* button;
                const char* text;
                QString message;
            } cases[] = {
                {dialog.fromEdit(), "Precess", "nan", "Date FROM: \"nan\" is not a finite number."},
                {dialog.toEdit(), "Precess", "inf", "Date TO: \"inf\" is not a finite number."},
                {dialog.fromEdit(), "Precess", "-5e9", "Date FROM" + range},
                {dialog.toEdit(), "Precess", "1e300", "Date TO" + range},
                {dialog.toEdit(), "Precess", "300000/01/01", "Date TO" + range},
                {dialog.oneDateEdit(), "PNO", "1e300", "Date" + range},
                {dialog.oneDateEdit(), "PNO", "nan", "Date: \"nan\" is not a finite number."},
                {dialog.fromEdit(), "switchFrom", "1e999", "Date FROM: \"1e999\" is not a finite number."},
            };
            for (const auto& c : cases) {
                const QString kept = c.edit->text();
                c.edit->setText(QString::fromLatin1(c.text));
                prompt.messages.clear();
                Press(dialog, c.button);
                QCOMPARE(prompt.messages, QStringList {c.message});
                QVERIFY(dialog.isVisible());
                QCOMPARE(c.edit->text(), QString::fromLatin1(c.text));
                c.edit->setText(kept);
            }
        });
        QVERIFY(source.sheets.empty());
    }

    void precessWritesItsSheetAndCloses()
    {
        RecordingWorksheetSource source;
        runDialog([](PrecessionDlg& dialog) {
            dialog.besselianFromEdit()->setText(QStringLiteral("1950"));
            Press(dialog, "applyFrom");
            dialog.toEdit()->setText(QStringLiteral("2451545.0"));
            Press(dialog, "Precess");
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(source.sheets.size(), std::size_t{1});
        const testing_support::RecordingWorksheetWriter& sheet = *source.sheets.front();
        QCOMPARE(sheet.rows, 19);
        QCOMPARE(sheet.TitleTexts(), (std::vector<std::string>{"Precession from2433282.42346 to 2451545.00000"}));
        QCOMPARE(sheet.Text(0, 1), std::string("Equator Matrix"));
        QCOMPARE(sheet.computationsEnded, 1);
        QVERIFY(sheet.footerText.empty());
    }

    void pnoWritesItsSheetAndCloses()
    {
        RecordingWorksheetSource source;
        runDialog([](PrecessionDlg& dialog) {
            Press(dialog, "PNO");
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(source.sheets.size(), std::size_t{1});
        const testing_support::RecordingWorksheetWriter& sheet = *source.sheets.front();
        QCOMPARE(sheet.rows, 24);
        QCOMPARE(sheet.TitleTexts().front(), std::string("Precession, Nutation, Obliquity"));
        QVERIFY(sheet.TitleTexts().back().rfind("2446895.50000 ", 0) == 0);
        QCOMPARE(sheet.Text(0, 8), std::string("IAU77"));
        QVERIFY(!sheet.hidden);
    }

    void quitWritesNothing()
    {
        RecordingWorksheetSource source;
        runDialog([](PrecessionDlg& dialog) {
            Press(dialog, "Quit");
            QVERIFY(!dialog.isVisible());
        });
        QVERIFY(source.sheets.empty());
    }
};

QTEST_MAIN(PrecessionDialogTest)
#include "precession_dialog_qtest.moc"
