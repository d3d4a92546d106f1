// The system's print dialog opens on the pages asked for.
#include "platform/print_service.h"
#include "tests/shell/modal_driver.h"

#include <QPrintDialog>
#include <QTest>

class PrintServiceTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the pages asked for out of five and the range the dialog should show: asking
    // for 1 to 5 is expected as all pages, while 1 to 4 stays a page range.
    void printDialogOpensOnTheAskedPages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("range");
        QTest::newRow("pages 2-3 of 5") << 2 << 3 << int(QAbstractPrintDialog::PageRange);
        QTest::newRow("pages 1-4 of 5") << 1 << 4 << int(QAbstractPrintDialog::PageRange);
        QTest::newRow("all 5") << 1 << 5 << int(QAbstractPrintDialog::AllPages);
    }

    void printDialogOpensOnTheAskedPages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // range starts at -1, so if no QPrintDialog is shown, the comparison with the expected
        // range fails.
        int range = -1, shownFrom = 0, shownTo = 0;
        // The handler reads what the dialog shows once it is modal, then rejects it, so askPrint
        // returns.
        test_modal::WhenModal([&](QDialog& dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                range = print->printRange();
                shownFrom = print->fromPage();
                shownTo = print->toPage();
            }
            dialog.reject();
        });
        int askedFrom = from, askedTo = to;
        // Because the dialog was rejected, askPrint is expected to return false.
        QVERIFY(!Printing().askPrint(nullptr, 5, askedFrom, askedTo));
        QTEST(range, "range");
        QCOMPARE(shownFrom, from);
        QCOMPARE(shownTo, to);
    }
};

QTEST_MAIN(PrintServiceTest)
#include "print_service_qtest.moc"
