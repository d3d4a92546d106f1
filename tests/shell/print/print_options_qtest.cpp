// The margins of "Print Options": without "Save" only the grid's printer
// takes them; with "Save" they are kept for later worksheets and written,
// so the next start reads them.
#include "shell/frame/app_settings.h"
#include "shell/print/print_options_dialog.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include "grid/grid_printer.h"

#include "platform/profile_settings.h"

#include <QCheckBox>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class PrintOptionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;

    // A start: the settings read from the user's profile.
    void start()
    {
        ResetSettingsToDefaults();
        auto profile = OpenUserProfile();
        ReadSettingsBeforeStations(*profile);
        ReadSettingsAfterStations(*profile);
    }
    // An exit: the settings written.
    void stop()
    {
        auto profile = OpenUserProfile();
        WriteSettings(*profile);
        QVERIFY(profile->flush() == FileResult::Done);
    }
    void setMargins(PrintOptionsDialog& dialog, int l, int r, int t, int b, bool save)
    {
        dialog.left->setValue(l);
        dialog.right->setValue(r);
        dialog.top->setValue(t);
        dialog.bottom->setValue(b);
        dialog.save->setChecked(save);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }

    void marginsWithoutSaveStayWithTheGrid()
    {
        start();
        QCOMPARE(PrintMargins.left, 25);
        GridPrinter printer;
        PrintOptionsDialog dialog;
        QCOMPARE(dialog.left->value(), 20);
        setMargins(dialog, 10, 11, 12, 13, false);
        ApplyPrintMargins(dialog, printer);
        QCOMPARE(printer.marginLeft, 10);
        QCOMPARE(printer.marginBottom, 13);
        QCOMPARE(PrintMargins.left, 25);
        stop();
        start();
        QCOMPARE(PrintMargins.left, 25);
        QCOMPARE(PrintMargins.bottom, 25);
    }

    void marginsWithSaveReachTheNextStart()
    {
        start();
        GridPrinter printer;
        PrintOptionsDialog dialog;
        setMargins(dialog, 5, 6, 7, 8, true);
        ApplyPrintMargins(dialog, printer);
        QCOMPARE(PrintMargins.left, 5);
        QCOMPARE(PrintMargins.right, 6);
        stop();
        start();
        QCOMPARE(PrintMargins.left, 5);
        QCOMPARE(PrintMargins.right, 6);
        QCOMPARE(PrintMargins.top, 7);
        QCOMPARE(PrintMargins.bottom, 8);
        const QString ini = config.filePath(QStringLiteral("Kelvane8/Kelvane.ini"));
        QSettings file(ini, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Kelvane8/LMargin")).toInt(), 5);
        QCOMPARE(file.value(QStringLiteral("Kelvane8/BMargin")).toInt(), 8);
    }

    void newWorksheetsPrintWithTheSavedMargins()
    {
        PrintMargins = Margins{3, 4, 5, 6};
        CKelvaneView view;
        QCOMPARE(view.grid().printer->marginLeft, 3);
        QCOMPARE(view.grid().printer->marginRight, 4);
        QCOMPARE(view.grid().printer->marginTop, 5);
        QCOMPARE(view.grid().printer->marginBottom, 6);
        PrintMargins = Margins{};
    }

    void marginsAreBounded()
    {
        PrintOptionsDialog dialog;
        dialog.left->setValue(5000);
        dialog.right->setValue(-3);
        QCOMPARE(dialog.left->value(), PrintOptionsDialog::MaxMargin);
        QCOMPARE(dialog.right->value(), 0);
    }
};

QTEST_MAIN(PrintOptionsTest)
#include "print_options_qtest.moc"
