// The follow window: kept beside the cursor cell, never over it, and on the
// screen near each of its edges.

#include "recording_grid.h"

#include "grid/paint_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

constexpr int kFollowWidth = 120;
constexpr int kFollowHeight = 60;

// Records the owner hook's view and, when given one, stands on a screen of
// the test's choosing.
class FollowGrid : public RecordingGrid {
public:
    QList<GridRect> seenBefore, seenProposed;
    int nudgeDown = 0;
    QRect screen;  // empty: the real one

    void AdjustFollowWindow(const GridRect& before, GridRect& proposed) override
    {
        seenBefore << before;
        seenProposed << proposed;
        proposed.top += nudgeDown;
        proposed.bottom += nudgeDown;
    }
    GridRect FollowScreenRect() override { return screen.isEmpty() ? CellGrid::FollowScreenRect() : ToGridRect(screen); }
};

QRect RealScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A shown grid with a follow window (120 x 60, a window of its own); cell
// (0, 0) is `cellWidth` wide and 20 high, and the grid's top left is near
// `gridTopLeft` on the screen (the platform may add a frame).
struct FollowSetUp {
    FollowGrid grid;
    QWidget follow;

    explicit FollowSetUp(int cellWidth = 75, int followMode = 1, QPoint gridTopLeft = QPoint(60, 60))
    {
        follow.setWindowFlags(Qt::Tool);
        follow.setGeometry(RealScreen().left(), RealScreen().top(), kFollowWidth, kFollowHeight);
        SetUpGrid(grid, 300, 200, 3, 10);
        grid.SetColumnWidth(0, cellWidth);
        grid.LayoutChildren();
        grid.move(RealScreen().topLeft() + gridTopLeft);
        QCoreApplication::processEvents();
        (void)grid.MoveCurrentCell(2, 2);  // the tests then move away from it
        grid.currentSheet->followMode = followMode;
        grid.followWindow = &follow;
    }
    // A cell's rectangle on the screen.
    QRect Cell(int col = 0, int row = 0) const
    {
        const GridSheetState& s = *grid.currentSheet;
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += s.ColumnWidth(c);
        return QRect(grid.cellArea->mapToGlobal(QPoint(x, row * s.defaultRowHeight)),
                     QSize(s.ColumnWidth(col), s.defaultRowHeight));
    }
};

// A point given from a rectangle's top left (coordinates >= 0) or from its
// bottom right, right and bottom exclusive (coordinates < 0).
QPoint FromEdges(const QRect& r, QPoint p)
{
    return QPoint(p.x() >= 0 ? r.left() + p.x() : r.right() + 1 + p.x(),
                  p.y() >= 0 ? r.top() + p.y() : r.bottom() + 1 + p.y());
}

} // namespace

class FollowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void placedBesideTheCursorCell_data();
    void placedBesideTheCursorCell();
    void keptOnTheRealScreen();
    void anOwnerPlacementOverTheCellIsPushedClear();
    void theOwnerHookSeesAndMayChangeThePlace();
    void nothingMovesWithoutAFollowWindow();
};

void FollowWindowTest::placedBesideTheCursorCell_data()
{
    // Where cell (0, 0) stands on an 800 x 600 screen, and where the follow
    // window (120 x 60) ends up, both from the screen's edges (see FromEdges).
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QPoint>("follow");
    // 30 pixels right of the cell, at its top.
    QTest::newRow("middle") << QPoint(200, 150) << 75 << QPoint(305, 150);
    QTest::newRow("left edge") << QPoint(0, 150) << 75 << QPoint(105, 150);
    QTest::newRow("top edge") << QPoint(200, 0) << 75 << QPoint(305, 0);
    QTest::newRow("top left corner") << QPoint(0, 0) << 75 << QPoint(105, 0);
    // Near the right edge there is no room beside it: moved onto the screen
    // it would cover the cell, so it goes 5 pixels below.
    QTest::newRow("right edge") << QPoint(-95, 150) << 75 << QPoint(-120, 175);
    QTest::newRow("top right corner") << QPoint(-95, 0) << 75 << QPoint(-120, 25);
    // Near the bottom it is lifted onto the screen, still beside the cell.
    QTest::newRow("bottom edge") << QPoint(200, -30) << 75 << QPoint(305, -60);
    QTest::newRow("bottom left corner") << QPoint(0, -20) << 75 << QPoint(105, -60);
    // In the bottom right corner neither right nor below has room: to the left.
    QTest::newRow("bottom right corner") << QPoint(-95, -30) << 75 << QPoint(-220, -60);
    // A cell across the whole bottom leaves room only above.
    QTest::newRow("wide cell at the bottom") << QPoint(10, -40) << 780 << QPoint(-120, -105);
}

void FollowWindowTest::placedBesideTheCursorCell()
{
    QFETCH(QPoint, cell);
    QFETCH(int, cellWidth);
    QFETCH(QPoint, follow);
    FollowSetUp setUp(cellWidth);
    // The screen is put where the cell stands at the place asked for.
    const QRect at = setUp.Cell();
    const QSize size(800, 600);
    const QPoint screenTopLeft(cell.x() >= 0 ? at.left() - cell.x() : at.left() - cell.x() - size.width(),
                               cell.y() >= 0 ? at.top() - cell.y() : at.top() - cell.y() - size.height());
    const QRect screen(screenTopLeft, size);
    setUp.grid.screen = screen;
    QCOMPARE(FromEdges(screen, cell), at.topLeft());

    QCOMPARE(setUp.grid.MoveCurrentCell(0, 0), 0);
    const QRect placed = setUp.follow.geometry();
    QCOMPARE(placed, QRect(FromEdges(screen, follow), QSize(kFollowWidth, kFollowHeight)));
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(at));
}

void FollowWindowTest::keptOnTheRealScreen()
{
    // By default the window stays on the screen the platform reports.
    const QRect screen = RealScreen();
    QVERIFY(screen.width() >= 500 && screen.height() >= 300);
    FollowSetUp setUp(75, 1, QPoint(screen.width() - 95 - 40, 150));
    QCOMPARE(setUp.grid.CellGrid::FollowScreenRect(), ToGridRect(screen));
    const QRect at = setUp.Cell();
    QVERIFY(at.right() + 30 + kFollowWidth > screen.right());
    QCOMPARE(setUp.grid.MoveCurrentCell(0, 0), 0);
    const QRect placed = setUp.follow.geometry();
    QVERIFY(screen.contains(placed));
    QCOMPARE(placed.topLeft(), QPoint(screen.right() + 1 - kFollowWidth, at.bottom() + 1 + 5));
}

void FollowWindowTest::anOwnerPlacementOverTheCellIsPushedClear()
{
    // Outside mode 1 the window stays where the owner put it, unless it
    // covers the cursor cell.
    FollowSetUp setUp(75, 0);
    const QRect cell = setUp.Cell();
    const QPoint away = cell.topLeft() + QPoint(200, 200);
    setUp.follow.setGeometry(QRect(away, QSize(kFollowWidth, kFollowHeight)));
    QCOMPARE(setUp.grid.MoveCurrentCell(0, 0), 0);
    QCOMPARE(setUp.follow.geometry().topLeft(), away);

    const QRect below = setUp.Cell(0, 1);
    const QPoint over = below.topLeft() + QPoint(20, -30);
    setUp.follow.setGeometry(QRect(over, QSize(kFollowWidth, kFollowHeight)));
    QCOMPARE(setUp.grid.MoveCurrentCell(0, 1), 0);
    QCOMPARE(setUp.follow.geometry().topLeft(), QPoint(below.right() + 1 + 5, over.y()));
}

void FollowWindowTest::theOwnerHookSeesAndMayChangeThePlace()
{
    FollowSetUp setUp;
    setUp.grid.nudgeDown = 7;
    const QRect before = setUp.follow.geometry();
    QCOMPARE(setUp.grid.MoveCurrentCell(0, 0), 0);
    QVERIFY(!setUp.grid.seenBefore.isEmpty());
    QCOMPARE(setUp.grid.seenBefore.first(), ToGridRect(before));
    const QRect cell = setUp.Cell();
    const QPoint beside(cell.right() + 1 + 30, cell.top());
    QCOMPARE(setUp.grid.seenProposed.last(), ToGridRect(QRect(beside, QSize(kFollowWidth, kFollowHeight))));
    QCOMPARE(setUp.follow.geometry().topLeft(), beside + QPoint(0, 7));
}

void FollowWindowTest::nothingMovesWithoutAFollowWindow()
{
    FollowSetUp setUp;
    setUp.grid.followWindow = nullptr;
    const QRect before = setUp.follow.geometry();
    QCOMPARE(setUp.grid.MoveCurrentCell(1, 1), 0);
    QCOMPARE(setUp.follow.geometry(), before);
    QVERIFY(setUp.grid.seenBefore.isEmpty());
}

QTEST_MAIN(FollowWindowTest)
#include "follow_window_qtest.moc"
