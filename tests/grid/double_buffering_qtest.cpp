// Painting the cell area through an off-screen picture gives the same
// pixels as painting it straight, and the owner gets both painters.

#include "recording_grid.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {

// Remembers the painters of the last cell-area paint.
class PaintHookGrid : public RecordingGrid {
public:
    QPaintDevice* firstDevice = nullptr;
    QPaintDevice* secondDevice = nullptr;
    int cellAreaPaints = 0;
    void NotifyPaintDC(QPainter* painter, QPainter* second, int section) override
    {
        if (section != SectionCellArea)
            return;
        ++cellAreaPaints;
        firstDevice = painter ? painter->device() : nullptr;
        secondDevice = second ? second->device() : nullptr;
    }
};

// Texts, a long text overflowing into empty cells, a joined block, a
// selection and the framed active cell.
void FillSheet(PaintHookGrid& grid)
{
    SetUpGrid(grid, 420, 220, 6, 12);
    GridSheetState& s = *grid.currentSheet;
    s.multiSelection = 1;
    s.selection.mode = SelectCells;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; c += 2)
            grid.SetCellText(c, r, QString("%1.%2").arg(r * 15.25, 0, 'f', 2).arg(c));
    grid.SetCellText(1, 3, "Moon's apparent declination, long text");
    grid.MergeCellRange(3, 5, 5, 6);
    grid.SetCellText(3, 5, "Joined title");
    grid.MoveCurrentCell(2, 2);
    grid.SelectRange(2, 2, 4, 3);
    grid.cellArea->hasFocus = 1;
}

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixel at a point of the widget (device pixels at ratios above 1).
QRgb PixelAt(const QImage& picture, int x, int y)
{
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixel(qRound(x * ratio), qRound(y * ratio));
}

} // namespace

class DoubleBufferingTest : public QObject {
    Q_OBJECT

private slots:
    void bufferedPictureEqualsDirectOne();
    void secondPainterOnlyWhileBuffering();
    void bitmapFollowsTheWindowSize();
};

void DoubleBufferingTest::bufferedPictureEqualsDirectOne()
{
    PaintHookGrid grid;
    FillSheet(grid);
    const QImage direct = Picture(grid.cellArea);
    QCOMPARE(grid.cellArea->SetDoubleBuffering(1), 0);
    const QImage buffered = Picture(grid.cellArea);
    QCOMPARE(buffered.size(), direct.size());
    QVERIFY(buffered == direct);
    // Not a blank picture: the texts and the selection are there.
    QVERIFY(PixelAt(buffered, 5, 5) != PixelAt(buffered, 160, 50));
    // After a change, the repainted picture still matches the direct one.
    grid.SetCellText(0, 1, "changed");
    grid.MoveCurrentCell(4, 8);
    const QImage bufferedAfter = Picture(grid.cellArea);
    QCOMPARE(grid.cellArea->SetDoubleBuffering(0), 0);
    QVERIFY(grid.cellArea->offscreenBitmap.isNull());
    const QImage directAfter = Picture(grid.cellArea);
    QVERIFY(bufferedAfter == directAfter);
    QVERIFY(bufferedAfter != buffered);
}

void DoubleBufferingTest::secondPainterOnlyWhileBuffering()
{
    PaintHookGrid grid;
    FillSheet(grid);
    (void)grid.cellArea->grab();
    QCOMPARE(grid.firstDevice, static_cast<QPaintDevice*>(grid.cellArea));
    QCOMPARE(grid.secondDevice, nullptr);
    QCOMPARE(grid.cellArea->SetDoubleBuffering(1), 0);
    QCOMPARE(grid.cellArea->bufferMode, 1);
    grid.cellAreaPaints = 0;
    (void)grid.cellArea->grab();
    QCOMPARE(grid.cellAreaPaints, 1);
    QCOMPARE(grid.firstDevice, static_cast<QPaintDevice*>(grid.cellArea));
    QCOMPARE(grid.secondDevice, static_cast<QPaintDevice*>(&grid.cellArea->offscreenBitmap));
}

void DoubleBufferingTest::bitmapFollowsTheWindowSize()
{
    PaintHookGrid grid;
    FillSheet(grid);
    QCOMPARE(grid.cellArea->SetDoubleBuffering(1), 0);
    QCOMPARE(grid.cellArea->offscreenBitmap.deviceIndependentSize().toSize(), grid.cellArea->size());
    grid.resize(300, 160);
    QCOMPARE(grid.cellArea->offscreenBitmap.deviceIndependentSize().toSize(), grid.cellArea->size());
    const QImage buffered = Picture(grid.cellArea);
    QCOMPARE(grid.cellArea->SetDoubleBuffering(0), 0);
    QVERIFY(Picture(grid.cellArea) == buffered);
}

QTEST_MAIN(DoubleBufferingTest)
#include "double_buffering_qtest.moc"
