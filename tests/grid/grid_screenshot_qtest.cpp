// Paints a small sheet and checks that every text cell shows exactly the
// text written into it: the ink inside each cell, cropped to its bounding
// box, must equal the ink of the same text drawn alone in the same font.

#include "recording_grid.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The bounding box of pixels that are not white (an empty rect when none).
QRect InkBox(const QImage& image, const QRect& area)
{
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage TextAlone(const QString& text, const QFont& font)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 40, text);
    return image;
}

} // namespace

class GridScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void paintedCellsShowWhatWasWritten();
};

void GridScreenshotTest::paintedCellsShowWhatWasWritten()
{
    RecordingGrid grid;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    const int columns = 8, rows = 20;
    grid.resize(8 * 80 + 2, 20 * 19 + 2);
    grid.show();
    GridSheetState& s = *grid.currentSheet;
    s.defaultFont = &font;
    s.gridLines = 0;  // plain white cells: only the text is ink
    s.uniformRowHeights = 1;
    s.defaultRowHeight = 19;
    s.rowHeights.clear();
    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    grid.SetTopHeadingHeight(0);
    grid.SetSideHeadingWidth(0);
    for (int c = 0; c < columns; ++c)
        grid.SetColumnWidth(c, 80);
    grid.LayoutChildren();
    QString texts[20][8];
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if ((r + c) % 5 == 4)
                continue;  // some empty cells
            texts[r][c] = QString("%1:%2").arg(r * 37 % 101).arg(c * 13 + r);
            CellProperties cell = TextCell(texts[r][c]);
            cell.flags |= CellHasAlign;
            cell.align = (c % 2) ? (AlignRight | AlignVCentre) : (AlignLeft | AlignVCentre);
            grid.WriteCell(c, r, cell);
        }
    grid.RepaintAllParts();
    grid.cellArea->clearFocus();  // no focus frame
    grid.cellArea->hasFocus = 0;
    const QImage shot = grid.cellArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shot.width() >= columns * 80);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRect cellRect(c * 80 + 1, r * 19 + 1, 78, 17);
            const QRect ink = InkBox(shot, cellRect);
            if (texts[r][c].isEmpty()) {
                QVERIFY2(ink.isNull(), qPrintable(QString("cell %1,%2 should be empty").arg(c).arg(r)));
                continue;
            }
            const QImage alone = TextAlone(texts[r][c], font);
            const QRect aloneInk = InkBox(alone, alone.rect());
            QVERIFY2(!ink.isNull(), qPrintable(QString("cell %1,%2 shows nothing").arg(c).arg(r)));
            QCOMPARE(ink.size(), aloneInk.size());
            QCOMPARE(shot.copy(ink), alone.copy(aloneInk));
            if (c % 2)
                QVERIFY(ink.right() > cellRect.center().x());  // right-aligned
            else
                QVERIFY(ink.left() < cellRect.center().x());
        }
}

QTEST_MAIN(GridScreenshotTest)
#include "grid_screenshot_qtest.moc"
