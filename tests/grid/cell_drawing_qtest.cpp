// The drawing of the normal, check-box and arrow cell types.

#include "recording_grid.h"

#include "grid/paint_support.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The rightmost and lowest non-white pixel (-1 when none).
QPoint InkExtent(const QImage& image)
{
    QPoint extent(-1, -1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                extent.setX(std::max(extent.x(), x));
                extent.setY(std::max(extent.y(), y));
            }
    return extent;
}

} // namespace

class CellDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void bordersForEveryBit_data();
    void bordersForEveryBit();
    void longTextClipsWrapsOrEndsInDots();
    void overflowIntoAnEmptyNeighbour();
    void bitmapShrinksToTheCell();
    void checkBoxSideAndToggle();
};

void CellDrawingTest::bordersForEveryBit_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("inner");  // left, top, right, bottom as a QRect of edges
    QTest::addColumn<QPoint>("inkPixel");
    QTest::newRow("left") << int(BorderLeft) << QRect(QPoint(1, 0), QPoint(20, 10)) << QPoint(0, 5);
    QTest::newRow("top") << int(BorderTop) << QRect(QPoint(0, 1), QPoint(20, 10)) << QPoint(5, 0);
    QTest::newRow("right") << int(BorderRight) << QRect(QPoint(0, 0), QPoint(19, 10)) << QPoint(19, 5);
    QTest::newRow("bottom") << int(BorderBottom) << QRect(QPoint(0, 0), QPoint(20, 9)) << QPoint(5, 9);
    QTest::newRow("double left") << int(BorderDoubleLeft) << QRect(QPoint(2, 0), QPoint(20, 10)) << QPoint(1, 5);
    QTest::newRow("triple bottom") << int(BorderTripleBottom) << QRect(QPoint(0, 0), QPoint(20, 7)) << QPoint(5, 7);
    QTest::newRow("sunken depth 2") << int(BorderSunken) << QRect(QPoint(2, 2), QPoint(18, 8)) << QPoint(1, 5);
    QTest::newRow("raised depth 2") << int(BorderRaised) << QRect(QPoint(2, 2), QPoint(18, 8)) << QPoint(18, 5);
}

void CellDrawingTest::bordersForEveryBit()
{
    QFETCH(int, border);
    QFETCH(QRect, inner);
    QFETCH(QPoint, inkPixel);
    RecordingGrid grid;
    grid.currentSheet->gridLines = 0;
    grid.currentSheet->borderDepth = 2;
    CellProperties cell;
    cell.flags = CellHasBorder;
    cell.border = static_cast<short>(border);
    QImage image = Canvas(20, 10);
    QPainter p(&image);
    const GridRect got = grid.normalType.DrawBorders(p, GridRect{0, 0, 20, 10}, cell);
    p.end();
    QCOMPARE(QRect(QPoint(got.left, got.top), QPoint(got.right, got.bottom)), inner);
    QVERIFY((image.pixel(inkPixel) & 0xFFFFFF) != 0xFFFFFF);
    QCOMPARE(image.pixel(10, 5) & 0xFFFFFF, 0xFFFFFFu);
}

void CellDrawingTest::longTextClipsWrapsOrEndsInDots()
{
    RecordingGrid grid;
    grid.currentSheet->gridLines = 0;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    grid.currentSheet->defaultFont = &font;
    const QString text = "a rather long text for one cell";
    auto draw = [&](int style) {
        CellProperties cell;
        cell.SetTextProperty(text);
        cell.flags |= CellHasTypeStyle;
        cell.typeStyle = style;
        QImage image = Canvas(120, 60);
        QPainter p(&image);
        p.setFont(font);
        GridRect rect{0, 0, 80, 60};
        grid.normalType.DrawCell(p, rect, 0, 0, cell, 0, 0);
        return image;
    };
    const QFontMetrics metrics(font);
    const QImage clipped = draw(0);
    QVERIFY(InkExtent(clipped).x() < 80);
    QVERIFY(InkExtent(clipped).y() < metrics.height() + 2);
    const QImage wrapped = draw(2);
    QVERIFY(InkExtent(wrapped).y() > metrics.height() + 2);
    QVERIFY(InkExtent(wrapped).x() < 80);
    const QImage dotted = draw(4);
    QVERIFY(InkExtent(dotted).x() < 80);
    // The last pixels of the cell hold the dots, not the clipped text.
    QVERIFY(dotted != clipped);
}

void CellDrawingTest::overflowIntoAnEmptyNeighbour()
{
    RecordingGrid grid;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    grid.currentSheet->defaultFont = &font;
    SetUpGrid(grid, 400, 200, 3, 3);
    const QFontMetrics metrics(font);
    QString text = "overflowing";
    while (metrics.horizontalAdvance(text) + 4 <= 75)
        text += "x";
    QVERIFY(metrics.horizontalAdvance(text) + 4 <= 150);
    CellProperties cell = TextCell(text);
    grid.WriteCell(0, 1, cell);
    CellProperties source;
    QCOMPARE(grid.normalType.OverflowOffset(1, 1, source), -75);
    QCOMPARE(source.text, text);
    CellProperties right = TextCell(text);
    right.flags |= CellHasAlign;
    right.align = AlignRight | AlignVCentre;
    grid.WriteCell(0, 2, right);
    QCOMPARE(grid.normalType.OverflowOffset(1, 2, source), 0);  // right-aligned text stays in its cell
    CellProperties neighbour = TextCell("b");
    grid.WriteCell(1, 1, neighbour);
    // Column 2 now starts after a filled neighbour: nothing reaches it.
    QCOMPARE(grid.normalType.OverflowOffset(2, 1, source), 0);
    grid.currentSheet->textOverflow = 0;
    QCOMPARE(grid.normalType.OverflowOffset(1, 2, source), 0);
}

void CellDrawingTest::bitmapShrinksToTheCell()
{
    RecordingGrid grid;
    QPixmap bitmap(40, 40);
    bitmap.fill(Qt::red);
    QImage image = Canvas(60, 20);
    QPainter p(&image);
    const int used = grid.normalType.DrawCellBitmap(p, GridRect{0, 0, 60, 20}, bitmap, Qt::white);
    p.end();
    QCOMPARE(used, 20);
    QCOMPARE(image.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(image.pixel(17, 17) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(image.pixel(18, 10) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}

void CellDrawingTest::checkBoxSideAndToggle()
{
    QCOMPARE(CheckBoxCellType::BoxSide(14), 8);
    QCOMPARE(CheckBoxCellType::BoxSide(30), 12);
    QVERIFY(CheckBoxCellType::BoxSide(11) < 6);
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 2, 3);
    grid.SetCellTypeId(0, 1, grid.checkBoxType.typeId);
    grid.calls.clear();
    // A click inside the box of cell (0, 1), 20 pixels high: box side 12 at x 3.
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, {}, QPoint(6, 30));
    CellProperties cell;
    grid.ReadCell(0, 1, cell);
    QCOMPARE(cell.text, QString("1.000000"));
    QCOMPARE(grid.Count("NotifyCellType 2 0 1 53"), 1);
    QTest::keyClick(grid.cellArea, Qt::Key_Space);
    grid.ReadCell(0, 1, cell);
    QCOMPARE(cell.GetNumberProperty(), 0.0);
    cell.flags |= CellHasReadOnly;
    cell.readOnly = 1;
    grid.WriteCell(0, 1, cell);
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, {}, QPoint(6, 30));
    grid.ReadCell(0, 1, cell);
    QCOMPARE(cell.GetNumberProperty(), 0.0);
    QVERIFY(!grid.grab().isNull());
}

QTEST_MAIN(CellDrawingTest)
#include "cell_drawing_qtest.moc"
