// In the running program: "max Decl." of the "3-Ephemeris" page writes the
// declination worksheet and nothing on the standard error stream; its line
// of the series' largest differences goes to the "kelvane.trace" logging
// category, which is off unless enabled.
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"

#include "ephemeris/moon/moon_orbital_reports.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/pages/ephemeris_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/command_ids.h"
#include "shell/worksheet/worksheet_text.h"

#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"
#include "tests/support/stderr_capture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace {

// The messages of the "kelvane.trace" category while a recorder is installed.
QStringList DebugMessages;

void RecordDebugMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "kelvane.trace")
        DebugMessages << message;
}

} // namespace

class MoonDeclinationTraceTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    std::unique_ptr<KelvaneApp> app;
    EphemerisPage* page = nullptr;

    void pressMaxDeclination()
    {
        const int count = OpenWorksheetCount();
        auto* button = page->findChild<QPushButton*>("max Decl.");
        QVERIFY(button);
        button->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(OpenWorksheetCount(), count + 1);
        QCOMPARE(TextAt(NewestWorksheet(), 0, 0),
                 std::string("<<>> MOON - Declination (true equator of date) - TT"));
    }

private slots:
    void initTestCase()
    {
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowEphemerisPage();
        QVERIFY(page);
        page->stepsEdit()->setText("3");
        page->singleDateBox()->setChecked(false);
    }
    void cleanupTestCase()
    {
        QLoggingCategory::setFilterRules(QString());
        EndMainWindow(app);
    }

    void nothingReachesTheStandardError()
    {
        QLoggingCategory::setFilterRules(QString());
        testing_support::StderrCapture standardError;
        QVERIFY(standardError.Working());
        pressMaxDeclination();
        QCOMPARE(QString::fromStdString(standardError.Text()), QString());
    }

    void theLineGoesToTheDebugCategory()
    {
        DebugMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(RecordDebugMessage);
        pressMaxDeclination();  // the category is off
        const QStringList whileOff = DebugMessages;
        QLoggingCategory::setFilterRules(QStringLiteral("kelvane.trace=true"));
        pressMaxDeclination();
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);

        QCOMPARE(whileOff, QStringList());
        QCOMPARE(DebugMessages.size(), 1);
        // The differences the reports keep, in days, each "%f".
        const std::array<double, 6> e = MoonPredictionErrors();
        QCOMPARE(DebugMessages[0], QString::fromStdString(PrintfText("%f %f %f %f %f %f", e[0], e[1], e[2],
                                                                     e[3], e[4], e[5])));
        QVERIFY(e[4] > 0.0 && e[5] > 0.0);
    }
};

QTEST_MAIN(MoonDeclinationTraceTest)
#include "moon_declination_trace_qtest.moc"
