// Pagination and printing of a grid, on 300-dpi images and a PDF.

#include "recording_grid.h"

#include "grid/grid_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A page-sized image at 300 dpi: a stand-in printer.
QImage Paper(double widthMm, double heightMm)
{
    // 11811 dots per metre is 300 per inch, so widthMM() and heightMM() report the paper size the
    // image was made for.
    QImage image(int(std::lround(widthMm / 25.4 * 300)), int(std::lround(heightMm / 25.4 * 300)), QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}

void FillRows(CellGrid& grid, int columns, int rows)
{
    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Each cell holds "r<row>c<col>", so every text on the sheet is distinct.
            CellProperties cell = TextCell(QString("r%1c%2").arg(r).arg(c));
            grid.WriteCell(c, r, cell);
        }
}

// Rows per page for 20-pixel rows at 100 %: the printable height in
// screen pixels (96 per inch) holds this many whole rows.
int RowsPerPage(const GridPrinter& printer, double heightMm)
{
    // The printable height in millimetres times the screen pixels per millimetre, divided by 20,
    // gives the whole 20-pixel rows that fit on a page.
    const double h = printer.PrintableHeightMm(heightMm) * printer.screenPixelsPerMmY;
    return int(h / 20);
}

} // namespace

class GridPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void marginsLeaveThePrintableArea();
    void pagesOfATwoHundredRowSheet_data();
    void pagesOfATwoHundredRowSheet();
    void fitToWidthKeepsOneColumnBand();
    void wideColumnsFormTheirOwnBands();
    void emptySheetPrintsNothing();
    void missingPageDrawsNothing();
    void pdfHoldsTheCellTextsInOrder();
    void blockJoinedOverRowsKeepsItsFontSize();
};

namespace {

// Records the font pixel size of every cell the printer draws through this cell type, so a test
// can compare sizes across cells.
class FontSpy : public CellType {
public:
    QList<int> sizes;
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override
    {
        sizes << FontOf(cell).pixelSize();
    }
};

} // namespace

void GridPrintingTest::blockJoinedOverRowsKeepsItsFontSize()
{
    RecordingGrid grid;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    grid.currentSheet->defaultFont = &font;
    FontSpy spy;
    const int id = grid.RegisterCellType(&spy);
    grid.SetColumnCount(2, 0);
    grid.SetRowCount(6, 0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 2; ++c)
            grid.SetCellTypeId(c, r, id);
    grid.MergeCellRange(0, 1, 0, 3);
    QImage paper = Paper(210, 297);
    // Arguments are paper, first column, first row, last column, last row, and scale in percent.
    // Six 20-pixel rows fit on one page.
    QCOMPARE(grid.printer->Paginate(&paper, 0, 0, 1, 5, 100), 1);
    QPainter painter(&paper);
    // Pages are numbered from 1.
    grid.printer->PrintPage(1, painter);
    // 2 columns × 6 rows give 12 cells; column 0 rows 1..3 form one block, drawn once, leaving 10
    // draws.
    QCOMPARE(spy.sizes.size(), 10);  // 12 cells, the block of 3 drawn once
    for (int size : spy.sizes)
        QCOMPARE(size, spy.sizes.front());
}

void GridPrintingTest::marginsLeaveThePrintableArea()
{
    GridPrinter printer;
    // 210 - 186 and 297 - 273 are both 24, which is 12 mm on each side, matching the 12 mm left
    // offset checked below.
    QCOMPARE(printer.PrintableWidthMm(210), 186.0);
    QCOMPARE(printer.PrintableHeightMm(297), 273.0);
}

void GridPrintingTest::pagesOfATwoHundredRowSheet_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::newRow("A4") << 210.0 << 297.0;
    QTest::newRow("A5") << 148.0 << 210.0;
}

void GridPrintingTest::pagesOfATwoHundredRowSheet()
{
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    RecordingGrid grid;
    grid.resize(400, 300);
    FillRows(grid, 3, 200);
    QImage paper = Paper(widthMm, heightMm);
    GridPrinter& printer = *grid.printer;
    const int pages = printer.Paginate(&paper, 0, 0, 2, 199, 100);
    const int perPage = RowsPerPage(printer, paper.heightMM());
    QVERIFY(perPage > 20);
    // The page count is 200 rows divided by rows per page, rounded up. Each page record then
    // covers the next perPage rows, and the last page ends at row 199.
    QCOMPARE(pages, (200 + perPage - 1) / perPage);
    QCOMPARE(printer.colPageCount, 1);
    for (int p = 0; p < pages; ++p) {
        const GridPrinter::PageRecord& record = printer.pages[std::size_t(p)];
        QCOMPARE(record.page, p + 1);
        QCOMPARE(record.firstRow, p * perPage);
        QCOMPARE(record.lastRow, std::min(199, (p + 1) * perPage - 1));
    }
    // The left margin of 12 mm in device pixels is the paper's width in pixels per millimetre
    // times 12.
    QCOMPARE(printer.printLeft, int(12 * paper.width() / double(paper.widthMM())));
    // At 100 % one screen pixel (96 per inch) becomes 300 / 96 device pixels at 300 dpi.
    QVERIFY(std::abs(printer.yScale - 300.0 / 96.0) < 0.05);
}

void GridPrintingTest::fitToWidthKeepsOneColumnBand()
{
    RecordingGrid grid;
    FillRows(grid, 30, 10);  // 30 columns of 75 pixels: far wider than a page
    QImage paper = Paper(210, 297);
    GridPrinter& printer = *grid.printer;
    // Scale 0 fits the width: all 30 columns, 2250 screen pixels, share one band scaled to the
    // printable width.
    QCOMPARE(printer.Paginate(&paper, 0, 0, 29, 9, 0), 1);
    QCOMPARE(printer.colPageCount, 1);
    const double printable = printer.PrintableWidthMm(paper.widthMM()) * paper.width() / paper.widthMM();
    QVERIFY(std::abs(printer.xScale * 30 * 75 - printable) < 2);
    // At 100 % the same columns no longer fit across one page.
    QVERIFY(printer.Paginate(&paper, 0, 0, 29, 9, 100) > 1);
}

void GridPrintingTest::wideColumnsFormTheirOwnBands()
{
    RecordingGrid grid;
    FillRows(grid, 4, 120);
    // Column 1 at 2000 pixels is wider than a page, so it takes a band of its own. Column 0 ends
    // its band before it, and columns 2..3 share the third.
    grid.SetColumnWidth(1, 2000);
    QImage paper = Paper(210, 297);
    GridPrinter& printer = *grid.printer;
    const int pages = printer.Paginate(&paper, 0, 0, 3, 119, 100);
    QCOMPARE(printer.colPageCount, 3);
    QCOMPARE(pages, 3 * printer.rowPageCount);
    QCOMPARE(printer.pages[0].firstCol, 0);
    QCOMPARE(printer.pages[0].lastCol, 0);
    QCOMPARE(printer.pages[1].firstCol, 1);
    QCOMPARE(printer.pages[1].lastCol, 1);
    QCOMPARE(printer.pages[2].firstCol, 2);
    QCOMPARE(printer.pages[2].lastCol, 3);
    // Pages run through all three column bands of one row band before the next row band, so page 4
    // returns to column 0 with later rows.
    QCOMPARE(printer.pages[3].page, 4);
    QCOMPARE(printer.pages[3].firstCol, 0);
    QVERIFY(printer.pages[3].firstRow > 0);
}

void GridPrintingTest::emptySheetPrintsNothing()
{
    RecordingGrid grid;
    QImage paper = Paper(210, 297);
    // With no columns or rows there are no pages, even when the range asked for reaches row and
    // column 5.
    QCOMPARE(grid.printer->Paginate(&paper, 0, 0, 0, 0, 0), 0);
    QCOMPARE(grid.printer->Paginate(&paper, 0, 0, 5, 5, 100), 0);
    grid.SetColumnCount(2, 0);
    grid.SetRowCount(3, 0);
    grid.SetColumnWidth(0, 0);
    grid.SetColumnWidth(1, 0);
    // With every column 0 wide there is nothing to fit, so there are no pages and the width scale
    // stays a finite number.
    QCOMPARE(grid.printer->Paginate(&paper, 0, 0, 1, 2, 0), 0);  // no width to fit
    QVERIFY(std::isfinite(grid.printer->xScale));
}

void GridPrintingTest::missingPageDrawsNothing()
{
    RecordingGrid grid;
    FillRows(grid, 2, 5);
    QImage paper = Paper(210, 297);
    QCOMPARE(grid.printer->Paginate(&paper, 0, 0, 1, 4, 100), 1);
    QPainter painter(&paper);
    // Only page 1 exists, so page 7 returns 0 and the paper near the top stays white.
    QCOMPARE(grid.printer->PrintPage(7, painter), 0);
    painter.end();
    QCOMPARE(paper.pixel(paper.width() / 2, paper.height() / 20) & 0xFFFFFF, 0xFFFFFFu);
}

void GridPrintingTest::pdfHoldsTheCellTextsInOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    RecordingGrid grid;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    grid.currentSheet->defaultFont = &font;
    grid.SetColumnCount(2, 0);
    grid.SetRowCount(120, 0);
    for (int r = 0; r < 120; ++r) {
        CellProperties name = TextCell(QString("Body%1").arg(r, 3, 10, QLatin1Char('0')));
        grid.WriteCell(0, r, name);
        CellProperties value = TextCell(QString::number(r * 1.5, 'f', 1));
        grid.WriteCell(1, r, value);
    }
    CellProperties title = TextCell("Joined");
    // Cell (0, 0) is rewritten, so the search starts from "Joined" instead of row 0's name.
    grid.WriteCell(0, 0, title);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const int pages = grid.printer->Paginate(&pdf, 0, 0, 1, 119, 100);
    QVERIFY(pages >= 2);
    QPainter painter(&pdf);
    for (int p = 1; p <= pages; ++p) {
        // A new page is started between pages, never before the first, so the PDF has no leading
        // blank page.
        if (p > 1)
            pdf.newPage();
        grid.printer->PrintPage(p, painter);
    }
    painter.end();
    QProcess process;
    process.start(pdftotext, {"-layout", path, "-"});
    QVERIFY(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    int at = text.indexOf("Joined");
    QVERIFY(at >= 0);
    for (int r = 1; r < 120; ++r) {
        const QString name = QString("Body%1").arg(r, 3, 10, QLatin1Char('0'));
        // Every name must come after the previous one and its value after the name, including
        // across page breaks.
        const int next = text.indexOf(name, at);
        QVERIFY2(next > at, qPrintable(name));
        const int value = text.indexOf(QString::number(r * 1.5, 'f', 1), next);
        QVERIFY2(value > next, qPrintable(name));
        at = next;
    }
}

QTEST_MAIN(GridPrintingTest)
#include "grid_printing_qtest.moc"
