// The "6-Options" page through the running program: THIS against ALL
// across a restart, the start date, "<<>>", the colours, the Scrolling
// dialog and "General options".
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/options_page.h"
#include "shell/pages/scrolling_dialog.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"

#include "core/time/julian_day.h"

#include "platform/help_viewer.h"
#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include "tests/shell/app_test_folders.h"
#include "tests/shell/modal_driver.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class OptionsPageTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    RecordingPrompt& prompt = folders.prompt;
    RecordingHelpViewer& help = folders.help;
    std::unique_ptr<KelvaneApp> app;
    OptionsPageWidget* page = nullptr;

    void start()
    {
        app = std::make_unique<KelvaneApp>(OpenUserProfile());
        QVERIFY(app->initInstance());
        app->mainFrame()->command(Command::PageOptions)->trigger();
        page = qobject_cast<OptionsPageWidget*>(SelectionSheet->page(PageIndexOptions));
        QVERIFY(page);
    }
    void restart()
    {
        app->exitInstance();
        app.reset();
        start();
    }
    void click(const char* name)
    {
        auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        button->click();
    }
    void choose(const char* group, int id)
    {
        QAbstractButton* radio = page->group(group)->button(id);
        QVERIFY2(radio, group);
        radio->click();
    }

private slots:
    void init()
    {
        prompt = RecordingPrompt();
        QFile::remove(folders.settingsFile());
        start();
    }
    void cleanup()
    {
        app->exitInstance();
        app.reset();
    }

    void thisSessionIsGoneAfterARestart()
    {
        choose("coordinateForm", 2);
        choose("separator", 2);
        page->outputScaleCombo()->setCurrentIndex(2);
        click("THIS Session");
        QCOMPARE(CoordinateForm.current, 2);
        QCOMPARE(CoordinateForm.stored, 0);
        QCOMPARE(SeparatorChar.current, int(';'));
        QCOMPARE(DateOutputType.current, 5);
        click("Stored Values");
        QCOMPARE(page->group("coordinateForm")->checkedId(), 0);
        click("Current Values");
        QCOMPARE(page->group("coordinateForm")->checkedId(), 2);
        restart();
        QCOMPARE(CoordinateForm.current, 0);
        QCOMPARE(SeparatorChar.current, 9);
        QCOMPARE(DateOutputType.current, 1);
    }

    void allSessionsStoresTheStartDateForTheNextStart()
    {
        choose("coordinateForm", 3);
        choose("startMode", 1);
        page->startTextEdit()->setText("2004/03/14");
        click("ALL sessions");
        QCOMPARE(QString::fromStdString(StartDateText), QString("    2453078.50000"));
        QCOMPARE(StartRule, -1);
        QCOMPARE(CoordinateForm.stored, 3);
        restart();
        QCOMPARE(CoordinateForm.current, 3);
        QCOMPARE(StartRule, -1);
        QCOMPARE(StartInstant, InstantFromJD(TimeScaleTT, 2453078.5));
        QCOMPARE(page->startTextEdit()->text(), QString("    2453078.50000"));
        QCOMPARE(page->group("startMode")->checkedId(), 1);
    }

    void anUnreadableStartDateIsRefused()
    {
        StartDateText = "2451545.0";
        choose("startMode", 1);
        page->startTextEdit()->setText("next / week");
        click("ALL sessions");
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(QString::fromStdString(StartDateText), QString("2451545.0"));
        QCOMPARE(StartRule, 0);
    }

    void aStartDateTheProgramCannotComputeIsRefused()
    {
        StartDateText = "2451545.0";
        choose("startMode", 1);
        const QString range =
            "Start date: only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
        const std::pair<const char*, QString> cases[] = {
            {"nan", "Start date: \"nan\" is not a finite number."},
            {"1e999", "Start date: \"1e999\" is not a finite number."},
            {"-inf", "Start date: \"-inf\" is not a finite number."},
            {"-5e9", range},
            {"1e300", range},
            {"300000/01/01", range},
        };
        for (const auto& [text, message] : cases) {
            page->startTextEdit()->setText(QString::fromLatin1(text));
            prompt.messages.clear();
            click("ALL sessions");
            QCOMPARE(prompt.messages, QStringList {message});
            QCOMPARE(QString::fromStdString(StartDateText), QString("2451545.0"));
            prompt.messages.clear();
            click("<<>>");
            QCOMPARE(prompt.messages, QStringList {message});
            QCOMPARE(page->startTextEdit()->text(), QString::fromLatin1(text));
        }
    }

    void swapTwiceGivesTheSameDay()
    {
        page->startTextEdit()->setText("2453078.5");
        click("<<>>");
        QCOMPARE(page->startTextEdit()->text(), QString("2004/03/14 00:00:00"));
        click("<<>>");
        QCOMPARE(page->startTextEdit()->text(), QString("    2453078.50000"));
    }

    void aColourChangesTheCurrentValueUntilAll()
    {
        const int stored = CellTextColour.stored;
        test_modal::WhenModal([](QDialog& dialog) {
            auto* colours = qobject_cast<QColorDialog*>(&dialog);
            QVERIFY(colours);
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        });
        click("cellText");
        QCOMPARE(CellTextColour.current, 0x0000FF);
        QCOMPARE(CellTextColour.stored, stored);
        SelectionSheet->setCurrentIndex(PageIndexWhen);  // leaving the page keeps it
        QCOMPARE(CellTextColour.current, 0x0000FF);
        SelectionSheet->setCurrentIndex(PageIndexOptions);
        click("ALL sessions");
        QCOMPARE(CellTextColour.stored, 0x0000FF);
    }

    void scrollingDialog()
    {
        test_modal::WhenModal([](QDialog& dialog) {
            auto* scrolling = qobject_cast<ScrollingDialog*>(&dialog);
            QVERIFY(scrolling);
            scrolling->mouseDelayEdit()->setText("99");
            test_modal::Click(dialog, "Cancel");
        });
        click("Scrolling ...");
        QCOMPARE(MouseDelay.current, 10);

        test_modal::WhenModal([this](QDialog& dialog) {
            auto* scrolling = qobject_cast<ScrollingDialog*>(&dialog);
            QVERIFY(scrolling);
            scrolling->keyModeEdit()->setText("5000");
            test_modal::Click(dialog, "OK");  // out of range: refused, the dialog stays
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY(dialog.isVisible());
            scrolling->keyModeEdit()->setText("500");
            scrolling->mouseDelayEdit()->setText("25");
            scrolling->ballisticGroup()->button(3)->click();
            test_modal::Click(dialog, "OK");
        });
        click("Scrolling ...");
        QCOMPARE(MouseDelay.current, 25);
        QCOMPARE(KeyMode.current, 500);
        QCOMPARE(BallisticMode.current, 3);
        QCOMPARE(MouseDelay.stored, 10);
    }

    void aSeparatorThePageDoesNotOfferIsKept()
    {
        SeparatorChar.current = '|';
        click("Current Values");
        QCOMPARE(page->group("separator")->checkedId(), -1);
        click("THIS Session");
        QCOMPARE(SeparatorChar.current, int('|'));
    }

    void generalOptionsIsModal()
    {
        bool seen = false;
        test_modal::WhenModal([&seen](QDialog& dialog) {
            seen = qobject_cast<GeneralOptionsDialog*>(&dialog) != nullptr && dialog.isModal();
            auto* options = qobject_cast<GeneralOptionsDialog*>(&dialog);
            if (options) {
                options->page()->group("coordinateForm")->button(1)->click();
                options->page()->findChild<QPushButton*>("THIS Session")->click();
            }
            dialog.reject();
        });
        QAction* command = app->mainFrame()->command(Command::GeneralOptions);
        QVERIFY(command && command->isEnabled());
        command->trigger();
        QVERIFY(seen);
        QCOMPARE(CoordinateForm.current, 1);
    }

    void helpAndScreenshot()
    {
        click("help");
        QCOMPARE(help.topics.value(help.topics.size() - 1), QString("Options.htm"));
        SelectionFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(SelectionFrame));
        const QImage image = page->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/options_page.png")));
        QVERIFY(image.width() > 300 && image.height() > 200);
    }
};

QTEST_MAIN(OptionsPageTest)
#include "options_page_qtest.moc"
