// A worksheet printed to PDF has the pages of the grid's pagination.
#include "shell/print/print_grid_dialog.h"
#include "shell/print/worksheet_print.h"
#include "shell/print/worksheet_print_settings.h"
#include "tests/shell/modal_driver.h"
#include "tests/shell/pdf_text.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"

#include "platform/print_service.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 300-row sheet, "row0" .. "row299" in its first column, printed at
// 100 % from the first print of the session on.
bool MakeLongSheet(CellGrid& grid)
{
    grid.resize(600, 400);
    if (!grid.CreateGridWindow(GridRect{0, 0, 600, 400}, nullptr, 1234))
        return false;
    grid.SetColumnCount(4, 0);
    grid.SetRowCount(300, 0);
    for (int row = 0; row < 300; ++row)
        grid.SetCellText(0, row, QStringLiteral("row%1").arg(row));
    WorksheetPrint = WorksheetPrintSettings{};
    WorksheetPrint.printScale = 100;
    return true;
}

using test_pdf::PdfText;

} // namespace

class WorksheetPrintTest : public QObject {
    Q_OBJECT
private slots:
    void pdfPagesMatchThePagination()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        PdfPrintService printing(pdf);
        ScopedPrintService scoped(printing);
        CellGrid grid;
        QVERIFY(MakeLongSheet(grid));
        const int pages = PaginateWorksheet(grid, printing.printer());
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));

        test_modal::WhenModal([](QDialog& dialog) { test_modal::Click(dialog, "print"); });
        PrintWorksheet(grid, nullptr);
        QCOMPARE(printing.printDialogs, 1);
        QCOMPARE(printing.lastPageCount, pages);
        QCOMPARE(WorksheetPrint.toPage, pages);
        const QString text = PdfText(pdf);
        QCOMPARE(int(text.count(QLatin1Char('\f'))), pages);
        QVERIFY(text.contains(QStringLiteral("row0")));
        QVERIFY(text.contains(QStringLiteral("row299")));
    }

    void pagesChosenInPrintGridArePrinted()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
        PdfPrintService printing(pdf);
        ScopedPrintService scoped(printing);
        CellGrid grid;
        QVERIFY(MakeLongSheet(grid));
        const int pages = PaginateWorksheet(grid, printing.printer());
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        test_modal::WhenModal([](QDialog& dialog) {
            auto& printGrid = static_cast<PrintGridDialog&>(dialog);
            printGrid.rangeGroup->button(1)->setChecked(true);
            printGrid.from->setValue(2);
            printGrid.to->setValue(3);
            test_modal::Click(dialog, "print");
        });
        PrintWorksheet(grid, nullptr);
        // The print dialog is asked with the chosen pages, which are kept
        // for the next print.
        QCOMPARE(printing.lastFrom, 2);
        QCOMPARE(printing.lastTo, 3);
        QCOMPARE(WorksheetPrint.rangeChoice, 1);
        QCOMPARE(WorksheetPrint.fromPage, 2);
        const QString text = PdfText(pdf);
        QCOMPARE(int(text.count(QLatin1Char('\f'))), 2);
        QVERIFY(!text.contains(QStringLiteral("row0\n")));
        QVERIFY(!text.contains(QStringLiteral("row299")));

        // The next print opens "Print Grid" on the same pages.
        int shownChoice = -1, shownFrom = 0;
        test_modal::WhenModal([&](QDialog& dialog) {
            auto& printGrid = static_cast<PrintGridDialog&>(dialog);
            shownChoice = printGrid.rangeChoice();
            shownFrom = printGrid.fromPage();
            dialog.reject();
        });
        PrintWorksheet(grid, nullptr);
        QCOMPARE(shownChoice, 1);
        QCOMPARE(shownFrom, 2);
    }
};

QTEST_MAIN(WorksheetPrintTest)
#include "worksheet_print_qtest.moc"
