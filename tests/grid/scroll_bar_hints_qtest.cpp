// The scroll bars' tooltips and hint window, a bar hidden by the layout
// coming back when its range changes, and the thumb of the three-position
// mode.

#include "recording_grid.h"

#include "grid/hint_wnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

namespace {

// Answers the scroll hints with the row or column they are asked for and
// counts the layouts.
class HintGrid : public RecordingGrid {
public:
    int layouts = 0;
    bool hideVerticalBar = false;

    int QueryVScrollHint(int position, QString& text) override
    {
        Record("QueryVScrollHint", {position});
        text = QStringLiteral("Row %1").arg(position);
        return 1;
    }
    int QueryHScrollHint(int position, QString& text) override
    {
        Record("QueryHScrollHint", {position});
        text = QStringLiteral("Column %1").arg(position);
        return 1;
    }
    void AdjustChildRects(GridRect&, GridRect&, GridRect&, GridRect&, GridRect& vBar, GridRect&, GridRect&) override
    {
        ++layouts;
        if (hideVerticalBar)
            vBar.left = vBar.right;
    }
};

QRect ThumbRect(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// Presses the thumb, drags it to `to` (in the bar's coordinates) and,
// unless told otherwise, lets it go there.
void DragThumb(QScrollBar& bar, QPoint to, bool release = true)
{
    const QPoint from = ThumbRect(bar).center();
    SendMouse(&bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(bar.isSliderDown());
    SendMouse(&bar, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    if (release)
        SendMouse(&bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void ShowToolTipOf(QWidget* widget)
{
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

} // namespace

class ScrollBarHintsTest : public QObject {
    Q_OBJECT

private slots:
    void barsCreatedWithTheHintFlagHaveTooltips();
    void hiddenBarComesBackWhenItsRangeChanges();
    void relayoutOfAHiddenBarEnds();
    void threePositionThumbDragMovesTheView();
    void hintPlacement_data();
    void hintPlacement();
    void hintIsShiftedInsideTheGrid();
    void thumbDragsShowTheHintBesideTheBar();
};

void ScrollBarHintsTest::barsCreatedWithTheHintFlagHaveTooltips()
{
    HintGrid grid;
    grid.currentSheet->vScrollTooltips = 1;  // the vertical bar only
    grid.SetColumnCount(20, 0);
    grid.SetRowCount(200, 0);
    QVERIFY(grid.CreateGridWindow(GridRect{0, 0, 400, 300}, nullptr, 1));
    QCOMPARE(grid.vScrollBar->tooltipsEnabled, 1);
    QCOMPARE(grid.hScrollBar->tooltipsEnabled, 0);
    grid.ScrollTopRowTo(12);

    ShowToolTipOf(grid.vScrollBar);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Row 12"));
    ShowToolTipOf(grid.hScrollBar);
    QTRY_VERIFY(!QToolTip::isVisible());

    // A flag turned on after the window exists does not give the bar tooltips.
    HintGrid later;
    later.SetRowCount(200, 0);
    QVERIFY(later.CreateGridWindow(GridRect{0, 0, 400, 300}, nullptr, 2));
    later.currentSheet->vScrollTooltips = 1;
    QCOMPARE(later.vScrollBar->tooltipsEnabled, 0);
    later.calls.clear();
    ShowToolTipOf(later.vScrollBar);
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(later.Count("QueryVScrollHint"), 0);
}

void ScrollBarHintsTest::hiddenBarComesBackWhenItsRangeChanges()
{
    HintGrid grid;
    SetUpGrid(grid, 400, 300, 2, 3);
    GridSheetState& s = *grid.currentSheet;
    QVERIFY(!grid.hScrollBar->isVisible());
    QCOMPARE(grid.hScrollBar->height(), 0);

    // A column grown past the cell area changes the horizontal range
    // without a layout of its own: the hidden bar asks for one.
    QCOMPARE(grid.SetColumnWidth(1, 1000), 0);
    grid.UpdateMaxLeftColumn();
    QCOMPARE(s.maxLeftColumn, 1);
    const int before = grid.layouts;
    grid.RepaintAllParts();
    QVERIFY(grid.layouts > before);
    QVERIFY(grid.hScrollBar->isVisible());
    QCOMPARE(grid.hScrollBar->height(), s.hScrollBarHeight);
    QCOMPARE(grid.hScrollBar->maximum(), 1);
}

void ScrollBarHintsTest::relayoutOfAHiddenBarEnds()
{
    // The owner keeps the vertical bar hidden although the rows do not fit:
    // every layout leaves it without room, and the re-layout it asks for
    // after a change of range must still come to an end.
    HintGrid grid;
    grid.hideVerticalBar = true;
    SetUpGrid(grid, 400, 300, 2, 200);
    QVERIFY(!grid.vScrollBar->isVisible());
    GridSheetState& s = *grid.currentSheet;
    for (int mode : {2, 0, 1}) {
        const int before = grid.layouts;
        s.vScrollMode = mode;
        grid.vScrollBar->UpdateVScrollBar();
        QVERIFY2(grid.layouts > before, qPrintable(QStringLiteral("mode %1").arg(mode)));
        QVERIFY2(grid.layouts - before <= 3, qPrintable(QStringLiteral("mode %1").arg(mode)));
    }
    // An update that changes no range lays nothing out.
    const int before = grid.layouts;
    grid.vScrollBar->UpdateVScrollBar();
    QCOMPARE(grid.layouts, before);
}

void ScrollBarHintsTest::threePositionThumbDragMovesTheView()
{
    HintGrid grid;
    SetUpGrid(grid, 400, 120, 2, 100);  // five rows of 20 pixels in view
    GridSheetState& s = *grid.currentSheet;
    s.vScrollMode = 2;
    grid.vScrollBar->UpdateVScrollBar();
    grid.ScrollTopRowTo(40);
    QScrollBar& bar = *grid.vScrollBar;
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 2);
    QCOMPARE(bar.value(), 1);

    // To the top: the view goes to the first row, the thumb back to the middle.
    grid.calls.clear();
    DragThumb(bar, QPoint(bar.width() / 2, 0));
    QCOMPARE(s.topRow, 0);
    QCOMPARE(grid.Count("NotifyTopRowChange 40 0"), 1);
    QCOMPARE(bar.value(), 1);
    QVERIFY(!bar.isSliderDown());

    // The three positions count from the first row below the locked ones.
    s.lockedRows = 2;
    grid.UpdateLockedRowsHeight();
    grid.UpdateMaxTopRow();
    grid.vScrollBar->UpdateVScrollBar();
    QCOMPARE(s.topRow, 2);
    DragThumb(bar, QPoint(bar.width() / 2, bar.height() - 1));
    QCOMPARE(s.topRow, 4);
    QCOMPARE(bar.value(), 1);
    DragThumb(bar, QPoint(bar.width() / 2, 0));
    QCOMPARE(s.topRow, 2);
}

void ScrollBarHintsTest::hintPlacement_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("topLeft");  // for a hint 40 wide and H high, with H/2 written as -1
    QTest::newRow("left and top at the point") << 0 << 100 << 80 << QPoint(100, 80);
    QTest::newRow("right edge at x") << 2 << 100 << 80 << QPoint(60, 80);
    QTest::newRow("centred on x") << 4 << 100 << 80 << QPoint(80, 80);
    QTest::newRow("bottom at y") << 0x10 << 100 << 80 << QPoint(100, -80);
    QTest::newRow("centred on y") << 0x20 << 100 << 80 << QPoint(100, -1);
    QTest::newRow("vertical thumb") << 0x22 << 100 << 80 << QPoint(60, -1);
    QTest::newRow("horizontal thumb") << 0x14 << 100 << 80 << QPoint(80, -80);
}

void ScrollBarHintsTest::hintPlacement()
{
    QFETCH(int, placement);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, topLeft);
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    HintWnd hint(&owner);
    const int h = hint.lineHeight;
    QCOMPARE(h, QFontMetrics(hint.QWidget::font()).height());
    hint.placement = placement;
    hint.PlaceHint(QStringLiteral("7"), 40, x, y);
    const int top = topLeft.y() == -1 ? y - h / 2 : topLeft.y() == -80 ? y - h : topLeft.y();
    QCOMPARE(hint.geometry(), QRect(topLeft.x(), top, 40, h));
    QVERIFY(hint.isVisible());
    QCOMPARE(hint.text, QStringLiteral("7"));
}

void ScrollBarHintsTest::hintIsShiftedInsideTheGrid()
{
    QWidget owner;
    owner.resize(300, 200);
    HintWnd hint(&owner);
    const int h = hint.lineHeight;
    // A text wider than the minimum sets the width: its advance and 2 pixels each side.
    const QString text = QStringLiteral("Row 123456 of the sheet");
    const int w = QFontMetrics(hint.QWidget::font()).horizontalAdvance(text) + 4;
    QVERIFY(w > 40);
    hint.placement = 0;
    hint.PlaceHint(text, 40, 290, 195);
    QCOMPARE(hint.geometry(), QRect(300 - w, 200 - h, w, h));
    hint.placement = 0x22;
    hint.PlaceHint(text, 40, 10, 0);
    QCOMPARE(hint.geometry(), QRect(0, 0, w, h));
    // A set font measures the text.
    QFont wide = hint.QWidget::font();
    wide.setPointSize(wide.pointSize() * 3);
    hint.font = &wide;
    hint.placement = 0;
    hint.PlaceHint(text, 40, 0, 0);
    QCOMPARE(hint.width(), QFontMetrics(wide).horizontalAdvance(text) + 4);
}

void ScrollBarHintsTest::thumbDragsShowTheHintBesideTheBar()
{
    HintGrid grid;
    SetUpGrid(grid, 500, 320, 40, 500);
    GridSheetState& s = *grid.currentSheet;
    s.vScrollTooltips = 1;
    s.hScrollTooltips = 1;
    HintWnd& hint = *grid.hintWindow;
    const int h = hint.lineHeight;

    QScrollBar& vBar = *grid.vScrollBar;
    const QPoint vTo(vBar.width() / 2, vBar.height() / 2);
    DragThumb(vBar, vTo, false);
    QVERIFY(hint.isVisible());
    const int row = grid.vScrollBar->trackRow;
    QVERIFY(row > 0);
    QCOMPARE(hint.text, QStringLiteral("Row %1").arg(row));
    const int pointerY = vBar.mapTo(&grid, vTo).y();
    QCOMPARE(hint.geometry().right() + 1, vBar.x() - 1);
    QCOMPARE(hint.geometry().top(), pointerY - h / 2);
    QCOMPARE(hint.height(), h);
    QVERIFY(hint.width() >= 40);
    SendMouse(&vBar, QEvent::MouseButtonRelease, vTo, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!hint.isVisible());
    QCOMPARE(s.topRow, row);

    QScrollBar& hBar = *grid.hScrollBar;
    const QPoint hTo(hBar.width() / 2, hBar.height() / 2);
    DragThumb(hBar, hTo, false);
    QVERIFY(hint.isVisible());
    const int col = grid.hScrollBar->trackColumn;
    QVERIFY(col > 0);
    QCOMPARE(hint.text, QStringLiteral("Column %1").arg(col));
    const int pointerX = hBar.mapTo(&grid, hTo).x();
    QCOMPARE(hint.geometry().left(), pointerX - hint.width() / 2);
    QCOMPARE(hint.geometry().bottom() + 1, hBar.y() - 1);
    QVERIFY(hint.width() >= 20);
    SendMouse(&hBar, QEvent::MouseButtonRelease, hTo, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!hint.isVisible());
    QCOMPARE(s.leftColumn, col);
}

QTEST_MAIN(ScrollBarHintsTest)
#include "scroll_bar_hints_qtest.moc"
