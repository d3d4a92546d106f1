// "Print Grid": the scaling choices paginate again only on a change.
#include "shell/print/print_grid_dialog.h"
#include "shell/print/worksheet_print_settings.h"

#include "grid/grid_printer.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

class PrintGridDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { WorksheetPrint = WorksheetPrintSettings{1, 3, 3, 0, 0, true}; }

    void noScalingTwicePaginatesOnce()
    {
        GridPrinter printer;
        QList<int> scales;
        PrintGridDialog dialog(printer, [&scales](int scale) {
            scales.append(scale);
            return 7;
        });
        dialog.chooseScaling(PrintGridDialog::NoScaling);
        dialog.chooseScaling(PrintGridDialog::NoScaling);
        QCOMPARE(scales, QList<int>{100});
        QCOMPARE(WorksheetPrint.printScale, 100);
        QCOMPARE(WorksheetPrint.pageCount, 7);
        QCOMPARE(dialog.pageCount(), 7);
        QCOMPARE(dialog.pages->text(), QStringLiteral("7"));
        QCOMPARE(dialog.toPage(), 7);
        dialog.chooseScaling(PrintGridDialog::FitToPage);
        QCOMPARE(scales, (QList<int>{100, 0}));
    }

    void percentTypedUnderFitWaitsForScaledBy()
    {
        GridPrinter printer;
        QList<int> scales;
        PrintGridDialog dialog(printer, [&scales](int scale) {
            scales.append(scale);
            return 2;
        });
        dialog.percent->setValue(50);
        QVERIFY(scales.isEmpty());
        QCOMPARE(WorksheetPrint.printScale, 0);
        dialog.chooseScaling(PrintGridDialog::ScaledBy);
        QCOMPARE(scales, QList<int>{50});
        dialog.percent->setValue(60);
        QCOMPARE(scales, (QList<int>{50, 60}));
        QCOMPARE(WorksheetPrint.printScale, 60);
    }

    // The captions show their mnemonic letter, not an ampersand: each has
    // its edit as buddy.
    void pageCaptionsShowTheirMnemonics()
    {
        GridPrinter printer;
        PrintGridDialog dialog(printer, [](int) { return 5; });
        int captions = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text() == "&from:" || label->text() == "&to:") {
                ++captions;
                QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
            }
        }
        QCOMPARE(captions, 2);
    }

    void startsFromTheSavedSettings()
    {
        WorksheetPrint = WorksheetPrintSettings{2, 1, 5, 1, 75, true};
        GridPrinter printer;
        PrintGridDialog dialog(printer, [](int) { return 5; });
        QCOMPARE(dialog.rangeChoice(), 1);
        QCOMPARE(dialog.fromPage(), 2);
        QCOMPARE(dialog.toPage(), 2);  // raised to from
        QCOMPARE(dialog.scalingGroup->checkedId(), int(PrintGridDialog::ScaledBy));
        QCOMPARE(dialog.percent->value(), 75);
    }
};

QTEST_MAIN(PrintGridDialogTest)
#include "print_grid_dialog_qtest.moc"
