// Clicks, double clicks and border drags on the top and the side heading:
// which hooks they call, in which order and with which values, and what
// they leave in the sheet.

#include "recording_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Records every hook a heading gesture can reach.
class HeadingHookGrid : public RecordingGrid {
public:
    // Each allow flag is returned by its hook. All start at 1 and are cleared by the matching
    // Switch in the test.
    int allowRowSizing = 1;
    int allowTopHeadingSizing = 1;
    int allowSideHeadingSizing = 1;
    int allowColumnMove = 1;
    int sizedOverride = -1;   // >= 0: the Sized hooks answer this size
    int sizingOverride = -1;  // >= 0: the heading Sizing hooks answer this total

    // Records the hook as Record does, then appends the rect, the point and the handled flag to
    // that same entry, in the form "| left top right bottom @ x y hN".
    void RecordClick(const QString& name, std::initializer_list<int> values, const GridRect& r, QPoint p, int handled)
    {
        Record(name, values);
        calls.last() += QString(" | %1 %2 %3 %4 @ %5 %6 h%7").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom)
                            .arg(p.x()).arg(p.y()).arg(handled);
    }
    // Writes the answer only when it is 0 or more, so the default of -1 leaves every hook passive.
    void Answer(int& value, int answer) const
    {
        if (answer >= 0)
            value = answer;
    }

    // Returns allowColumnSizing, which is inherited from RecordingGrid and set directly by the
    // test.
    int AllowColumnSizing(int col) override
    {
        Record("AllowColumnSizing", {col});
        return allowColumnSizing;
    }
    // The Sizing hooks only record. The Sized hooks may also rewrite the final size: with
    // sizedOverride at 33, a column dragged to 120 ends at 33.
    void NotifyColumnSizing(int col, int& width) override { Record("NotifyColumnSizing", {col, width}); }
    void NotifyColumnSized(int col, int& width) override
    {
        Record("NotifyColumnSized", {col, width});
        Answer(width, sizedOverride);
    }
    int AllowRowSizing(int row) override
    {
        Record("AllowRowSizing", {row});
        return allowRowSizing;
    }
    void NotifyRowSizing(int row, int& height) override { Record("NotifyRowSizing", {row, height}); }
    void NotifyRowSized(int row, int& height) override
    {
        Record("NotifyRowSized", {row, height});
        Answer(height, sizedOverride);
    }
    int AllowTopHeadingSizing() override
    {
        Record("AllowTopHeadingSizing", {});
        return allowTopHeadingSizing;
    }
    int AllowSideHeadingSizing() override
    {
        Record("AllowSideHeadingSizing", {});
        return allowSideHeadingSizing;
    }
    // Records the proposed total and may replace it with sizingOverride. In the hooks-answer rows,
    // 2000 is given here, but the Sized hook then receives 1024.
    int NotifyTopHeadingSizing(int& total) override
    {
        Record("NotifyTopHeadingSizing", {total});
        Answer(total, sizingOverride);
        return 1;
    }
    int NotifySideHeadingSizing(int& total) override
    {
        Record("NotifySideHeadingSizing", {total});
        Answer(total, sizingOverride);
        return 1;
    }
    int NotifyTopHeadingSized(int& total) override
    {
        Record("NotifyTopHeadingSized", {total});
        Answer(total, sizedOverride);
        return 1;
    }
    int NotifySideHeadingSized(int& total) override
    {
        Record("NotifySideHeadingSized", {total});
        Answer(total, sizedOverride);
        return 1;
    }
    // Asked on a left press in the top heading. In the side heading rows it never appears.
    int AllowColumnMove(int col) override
    {
        Record("AllowColumnMove", {col});
        return allowColumnMove;
    }
    // The click hooks pass col, row and down (1 press, 0 release), with row -1 for the top heading
    // and col -1 for the side heading.
    void NotifyTopHeadingLeftButton(int col, int row, int down, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifyTopHeadingLeftButton", {col, row, down}, r, p, handled);
    }
    void NotifyTopHeadingRightButton(int col, int row, int down, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifyTopHeadingRightButton", {col, row, down}, r, p, handled);
    }
    void NotifyTopHeadingDoubleClick(int col, int row, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifyTopHeadingDoubleClick", {col, row}, r, p, handled);
    }
    void NotifySideHeadingLeftButton(int col, int row, int down, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifySideHeadingLeftButton", {col, row, down}, r, p, handled);
    }
    void NotifySideHeadingRightButton(int col, int row, int down, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifySideHeadingRightButton", {col, row, down}, r, p, handled);
    }
    void NotifySideHeadingDoubleClick(int col, int row, const GridRect& r, QPoint p, int handled) override
    {
        RecordClick("NotifySideHeadingDoubleClick", {col, row}, r, p, handled);
    }
};

// HoverOnly sends only the opening move, so just the hover checks and the cursor shape are tested.
enum class Gesture { LeftClick, RightClick, DoubleClick, Drag, HoverOnly };

// Each gesture begins with a button-less move to "from", so the heading has seen the hover at that
// point before any button event.
void Perform(QWidget* w, Gesture gesture, QPoint from, QPoint to)
{
    SendMouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    switch (gesture) {
    case Gesture::LeftClick:
        SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(w, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        break;
    case Gesture::RightClick:
        SendMouse(w, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        SendMouse(w, QEvent::MouseButtonRelease, from, Qt::RightButton, Qt::NoButton);
        break;
    // Follows the usual order of Qt events: press, release, double click, release. The double
    // click event itself produces no press hook.
    case Gesture::DoubleClick:
        SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(w, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        SendMouse(w, QEvent::MouseButtonDblClick, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(w, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        break;
    // A drag is one press, a single move to "to" with the left button held, and a release at "to".
    case Gesture::Drag:
        SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        break;
    case Gesture::HoverOnly:
        break;
    }
}

// Column widths, row heights, heading totals with their first line's size,
// and the cursor the heading shows (0 arrow, 5 vertical, 6 horizontal sizing).
QString SheetSizes(const GridSheetState& s, const QWidget* heading)
{
    QString text = "cols";
    for (int c = 0; c < s.columnCount; ++c)
        text += QString(" %1").arg(s.ColumnWidth(c));
    text += " rows";
    for (int r = 0; r < s.rowCount; ++r)
        text += QString(" %1").arg(s.RowHeight(r));
    // Indexes the first heading row height and the first side heading width, so both lists must be
    // non-empty.
    text += QString(" top %1:%2 side %3:%4 cursor %5")
                .arg(s.topHeadingHeight)
                .arg(s.topHeadingRowHeights[0])
                .arg(s.sideHeadingWidth)
                .arg(s.sideHeadingWidths[0])
                .arg(static_cast<int>(heading->cursor().shape()));
    return text;
}

// Each value changes one setting before the gesture is performed. Plain changes nothing.
enum Switch { Plain, NoColumnSizing, NoRowSizing, NoTopHeadingSizing, NoSideHeadingSizing, NoColumnMove, NoUserSizing,
              HooksAnswer, NoFitOnDoubleClick };

} // namespace

// Registers the enums with the meta-type system so they can be used as QTest data columns and with
// QFETCH.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Switch)

class HeadingGesturesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the heading, the gesture, its points, a Switch, the expected list of hook
    // calls and the expected SheetSizes text.
    void gestureCallsHooksInOrder_data();
    void gestureCallsHooksInOrder();
};

void HeadingGesturesTest::gestureCallsHooksInOrder_data()
{
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Switch>("setting");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("sizes");

    // A default point, (0,0), used as "to" for gestures other than Drag, which ignore it.
    const QPoint none;
    // Top heading: one row of 20 pixels over columns of 75.
    QTest::newRow("top left click")
        << true << Gesture::LeftClick << QPoint(100, 10) << none << Plain
        << QStringList{"AllowColumnMove 1",
                       "NotifyTopHeadingLeftButton 1 -1 1 | 75 0 150 20 @ 100 10 h0",
                       "NotifyTopHeadingLeftButton 1 -1 0 | 75 0 150 20 @ 100 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // Refusing the column move does not stop the click hooks, and no sizes change.
    QTest::newRow("top click, column move refused")
        << true << Gesture::LeftClick << QPoint(100, 10) << none << NoColumnMove
        << QStringList{"AllowColumnMove 1",
                       "NotifyTopHeadingLeftButton 1 -1 1 | 75 0 150 20 @ 100 10 h0",
                       "NotifyTopHeadingLeftButton 1 -1 0 | 75 0 150 20 @ 100 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    QTest::newRow("top right click")
        << true << Gesture::RightClick << QPoint(100, 10) << none << Plain
        << QStringList{"NotifyTopHeadingRightButton 1 -1 1 | 75 0 150 20 @ 100 10 h0",
                       "NotifyTopHeadingRightButton 1 -1 0 | 75 0 150 20 @ 100 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // x 30 is in column 0 (0 to 75). Column moving is asked once, on the first press only.
    QTest::newRow("top double click")
        << true << Gesture::DoubleClick << QPoint(30, 10) << none << Plain
        << QStringList{"AllowColumnMove 0",
                       "NotifyTopHeadingLeftButton 0 -1 1 | 0 0 75 20 @ 30 10 h0",
                       "NotifyTopHeadingLeftButton 0 -1 0 | 0 0 75 20 @ 30 10 h0",
                       "NotifyTopHeadingDoubleClick 0 -1 | 0 0 75 20 @ 30 10 h0",
                       "NotifyTopHeadingLeftButton 0 -1 0 | 0 0 75 20 @ 30 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // y 25 lies below the 20-pixel heading row, so no hook is called.
    QTest::newRow("top click below the heading rows")
        << true << Gesture::LeftClick << QPoint(100, 25) << none << Plain
        << QStringList{}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // x 75 is the border at the end of column 0, which starts at 0. Dragging to 120 gives a width
    // of 120 - 0 = 120, and the cursor becomes horizontal sizing (6).
    QTest::newRow("top column border drag")
        << true << Gesture::Drag << QPoint(75, 10) << QPoint(120, 10) << Plain
        << QStringList{"AllowColumnSizing 0",
                       "NotifyColumnSizing 0 120",
                       "NotifyColumnSized 0 120"}
        << QString("cols 120 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // x 150 ends column 1, which starts at 75. Dragging to 45 would give -30, which is held at 0.
    QTest::newRow("top column border drag past its left edge")
        << true << Gesture::Drag << QPoint(150, 10) << QPoint(45, 10) << Plain
        << QStringList{"AllowColumnSizing 1",
                       "NotifyColumnSizing 1 0",
                       "NotifyColumnSized 1 0"}
        << QString("cols 75 0 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // Only the Sized answer of 33 applies; sizingOverride touches the heading hooks, not the
    // column ones.
    QTest::newRow("top column border, hooks answer")
        << true << Gesture::Drag << QPoint(75, 10) << QPoint(120, 10) << HooksAnswer
        << QStringList{"AllowColumnSizing 0",
                       "NotifyColumnSizing 0 120",
                       "NotifyColumnSized 0 120"}
        << QString("cols 33 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // With sizing refused, the press at x 75 counts as a click on column 1. The release reports
    // the drag's end point (120,10).
    QTest::newRow("top column border refused")
        << true << Gesture::Drag << QPoint(75, 10) << QPoint(120, 10) << NoColumnSizing
        << QStringList{"AllowColumnSizing 0",
                       "AllowColumnMove 1",
                       "NotifyTopHeadingLeftButton 1 -1 1 | 75 0 150 20 @ 75 10 h0",
                       "NotifyTopHeadingLeftButton 1 -1 0 | 75 0 150 20 @ 120 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // With user sizing off, no sizing hook is asked, and only the press hook is expected, with no
    // release.
    QTest::newRow("top no user sizing")
        << true << Gesture::Drag << QPoint(75, 19) << QPoint(120, 30) << NoUserSizing
        << QStringList{"AllowColumnMove 1",
                       "NotifyTopHeadingLeftButton 1 -1 1 | 75 0 150 20 @ 75 19 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // y 19 is on the bottom border of the 20-pixel row. Dragging to 31 gives 20 + (31 - 19) = 32,
    // with the vertical sizing cursor (5).
    QTest::newRow("top heading border drag")
        << true << Gesture::Drag << QPoint(200, 19) << QPoint(200, 31) << Plain
        << QStringList{"AllowTopHeadingSizing",
                       "NotifyTopHeadingSizing 32",
                       "NotifyTopHeadingSized 32"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 32:32 side 40:40 cursor 5");
    // The Sizing hook answers 2000, but the Sized hook receives 1024. Its own answer of 33 becomes
    // the heading height.
    QTest::newRow("top heading border, hooks answer")
        << true << Gesture::Drag << QPoint(200, 19) << QPoint(200, 31) << HooksAnswer
        << QStringList{"AllowTopHeadingSizing",
                       "NotifyTopHeadingSizing 32",
                       "NotifyTopHeadingSized 1024"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 33:33 side 40:40 cursor 5");
    // With heading sizing refused, the press at x 200 falls on column 2 (150 to 225). Only the
    // press is recorded.
    QTest::newRow("top heading border refused")
        << true << Gesture::Drag << QPoint(200, 19) << QPoint(200, 31) << NoTopHeadingSizing
        << QStringList{"AllowTopHeadingSizing",
                       "AllowColumnMove 2",
                       "NotifyTopHeadingLeftButton 2 -1 1 | 150 0 225 20 @ 200 19 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // (75,19) is on both borders, and the column border wins: column 0 becomes 90.
    QTest::newRow("top both borders: column first")
        << true << Gesture::Drag << QPoint(75, 19) << QPoint(90, 30) << Plain
        << QStringList{"AllowColumnSizing 0",
                       "NotifyColumnSizing 0 90",
                       "NotifyColumnSized 0 90"}
        << QString("cols 90 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // Once the column border is refused, the heading border is tried next: 20 + (30 - 19) = 31.
    QTest::newRow("top both borders, column refused")
        << true << Gesture::Drag << QPoint(75, 19) << QPoint(90, 30) << NoColumnSizing
        << QStringList{"AllowColumnSizing 0",
                       "AllowTopHeadingSizing",
                       "NotifyTopHeadingSizing 31",
                       "NotifyTopHeadingSized 31"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 31:31 side 40:40 cursor 5");
    // Double-clicking the border of column 1 fits it. With no text it becomes 9, so column 2's
    // rect moves to 75 + 9 = 84 through 159.
    QTest::newRow("top double click on a column border")
        << true << Gesture::DoubleClick << QPoint(150, 10) << none << Plain
        << QStringList{"AllowColumnSizing 1",
                       "NotifyColumnSized 1 75",
                       "NotifyTopHeadingLeftButton 2 -1 0 | 84 0 159 20 @ 150 10 h0"}
        << QString("cols 75 9 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // With fitting off, column 1 keeps 75 and column 2 stays at 150 to 225.
    QTest::newRow("top double click on a column border, no fitting")
        << true << Gesture::DoubleClick << QPoint(150, 10) << none << NoFitOnDoubleClick
        << QStringList{"AllowColumnSizing 1",
                       "NotifyColumnSized 1 75",
                       "NotifyTopHeadingLeftButton 2 -1 0 | 150 0 225 20 @ 150 10 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // A double click on the heading border reports the current 20 and leaves the height unchanged.
    QTest::newRow("top double click on the heading border")
        << true << Gesture::DoubleClick << QPoint(200, 19) << none << Plain
        << QStringList{"AllowTopHeadingSizing",
                       "NotifyTopHeadingSized 20",
                       "NotifyTopHeadingLeftButton 2 -1 0 | 150 0 225 20 @ 200 19 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 5");
    // x 148 is 2 pixels left of the 150 border and still counts as column 1's border. Hovering
    // asks only the allow hook and sets the cursor.
    QTest::newRow("top hover on a column border")
        << true << Gesture::HoverOnly << QPoint(148, 10) << none << Plain
        << QStringList{"AllowColumnSizing 1"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // y 22 is 2 pixels below the 20-pixel row and is still taken as the heading border.
    QTest::newRow("top hover on the heading border")
        << true << Gesture::HoverOnly << QPoint(200, 22) << none << Plain
        << QStringList{"AllowTopHeadingSizing"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 5");

    // Side heading: one column of 25 pixels beside rows of 20.
    QTest::newRow("side left click")
        << false << Gesture::LeftClick << QPoint(10, 30) << none << Plain
        << QStringList{"NotifySideHeadingLeftButton -1 1 1 | 0 20 40 40 @ 10 30 h0",
                       "NotifySideHeadingLeftButton -1 1 0 | 0 20 40 40 @ 10 30 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    QTest::newRow("side right click")
        << false << Gesture::RightClick << QPoint(10, 30) << none << Plain
        << QStringList{"NotifySideHeadingRightButton -1 1 1 | 0 20 40 40 @ 10 30 h0",
                       "NotifySideHeadingRightButton -1 1 0 | 0 20 40 40 @ 10 30 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    QTest::newRow("side double click")
        << false << Gesture::DoubleClick << QPoint(10, 30) << none << Plain
        << QStringList{"NotifySideHeadingLeftButton -1 1 1 | 0 20 40 40 @ 10 30 h0",
                       "NotifySideHeadingLeftButton -1 1 0 | 0 20 40 40 @ 10 30 h0",
                       "NotifySideHeadingDoubleClick -1 1 | 0 20 40 40 @ 10 30 h0",
                       "NotifySideHeadingLeftButton -1 1 0 | 0 20 40 40 @ 10 30 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // x 30 is still inside the 40-pixel heading, so this is the same click on row 1.
    QTest::newRow("side click right of the heading columns")
        << false << Gesture::LeftClick << QPoint(30, 30) << none << Plain
        << QStringList{"NotifySideHeadingLeftButton -1 1 1 | 0 20 40 40 @ 30 30 h0",
                       "NotifySideHeadingLeftButton -1 1 0 | 0 20 40 40 @ 30 30 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // y 40 ends row 1, which starts at 20. Dragging to 55 gives 55 - 20 = 35.
    QTest::newRow("side row border drag")
        << false << Gesture::Drag << QPoint(10, 40) << QPoint(10, 55) << Plain
        << QStringList{"AllowRowSizing 1",
                       "NotifyRowSizing 1 35",
                       "NotifyRowSized 1 35"}
        << QString("cols 75 75 75 rows 20 35 20 20 20 top 20:20 side 40:40 cursor 5");
    // Dragging to 5 would give 5 - 20 = -15, which is held at 0.
    QTest::newRow("side row border drag past its top edge")
        << false << Gesture::Drag << QPoint(10, 40) << QPoint(10, 5) << Plain
        << QStringList{"AllowRowSizing 1",
                       "NotifyRowSizing 1 0",
                       "NotifyRowSized 1 0"}
        << QString("cols 75 75 75 rows 20 0 20 20 20 top 20:20 side 40:40 cursor 5");
    // The Sized answer of 33 replaces the dragged height of 35.
    QTest::newRow("side row border, hooks answer")
        << false << Gesture::Drag << QPoint(10, 40) << QPoint(10, 55) << HooksAnswer
        << QStringList{"AllowRowSizing 1",
                       "NotifyRowSizing 1 35",
                       "NotifyRowSized 1 35"}
        << QString("cols 75 75 75 rows 20 33 20 20 20 top 20:20 side 40:40 cursor 5");
    // The refused border press lands on row 2 (40 to 60). The release at (10,55) still reports row
    // 2.
    QTest::newRow("side row border refused")
        << false << Gesture::Drag << QPoint(10, 40) << QPoint(10, 55) << NoRowSizing
        << QStringList{"AllowRowSizing 1",
                       "NotifySideHeadingLeftButton -1 2 1 | 0 40 40 60 @ 10 40 h0",
                       "NotifySideHeadingLeftButton -1 2 0 | 0 40 40 60 @ 10 55 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    QTest::newRow("side no user sizing")
        << false << Gesture::Drag << QPoint(38, 40) << QPoint(60, 55) << NoUserSizing
        << QStringList{"NotifySideHeadingLeftButton -1 2 1 | 0 40 40 60 @ 38 40 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // x 38 is near the heading's right edge at 40. Dragging to 60 gives 40 + (60 - 38) = 62.
    QTest::newRow("side heading border drag")
        << false << Gesture::Drag << QPoint(38, 50) << QPoint(60, 50) << Plain
        << QStringList{"AllowSideHeadingSizing",
                       "NotifySideHeadingSizing 62",
                       "NotifySideHeadingSized 62"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 62:62 cursor 6");
    // As on the top heading, the Sized hook sees 1024 and its answer of 33 becomes the width.
    QTest::newRow("side heading border, hooks answer")
        << false << Gesture::Drag << QPoint(38, 50) << QPoint(60, 50) << HooksAnswer
        << QStringList{"AllowSideHeadingSizing",
                       "NotifySideHeadingSizing 62",
                       "NotifySideHeadingSized 1024"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 33:33 cursor 6");
    // With heading sizing refused, the press at y 50 is a click on row 2 alone.
    QTest::newRow("side heading border refused")
        << false << Gesture::Drag << QPoint(38, 50) << QPoint(60, 50) << NoSideHeadingSizing
        << QStringList{"AllowSideHeadingSizing",
                       "NotifySideHeadingLeftButton -1 2 1 | 0 40 40 60 @ 38 50 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 0");
    // At (38,40), the side heading border wins over the row border, the reverse of the top
    // heading's order.
    QTest::newRow("side both borders: heading first")
        << false << Gesture::Drag << QPoint(38, 40) << QPoint(60, 55) << Plain
        << QStringList{"AllowSideHeadingSizing",
                       "NotifySideHeadingSizing 62",
                       "NotifySideHeadingSized 62"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 62:62 cursor 6");
    // With the heading border refused, the row border is tried next: 55 - 20 = 35.
    QTest::newRow("side both borders, heading refused")
        << false << Gesture::Drag << QPoint(38, 40) << QPoint(60, 55) << NoSideHeadingSizing
        << QStringList{"AllowSideHeadingSizing",
                       "AllowRowSizing 1",
                       "NotifyRowSizing 1 35",
                       "NotifyRowSized 1 35"}
        << QString("cols 75 75 75 rows 20 35 20 20 20 top 20:20 side 40:40 cursor 5");
    // A double click on a row border reports 20 and leaves the height unchanged. The release
    // reports row 2.
    QTest::newRow("side double click on a row border")
        << false << Gesture::DoubleClick << QPoint(10, 40) << none << Plain
        << QStringList{"AllowRowSizing 1",
                       "NotifyRowSized 1 20",
                       "NotifySideHeadingLeftButton -1 2 0 | 0 40 40 60 @ 10 40 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 5");
    QTest::newRow("side double click on the heading border")
        << false << Gesture::DoubleClick << QPoint(38, 50) << none << Plain
        << QStringList{"AllowSideHeadingSizing",
                       "NotifySideHeadingSized 40",
                       "NotifySideHeadingLeftButton -1 2 0 | 0 40 40 60 @ 38 50 h0"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
    // y 62 is 2 pixels below the 60 border and counts as row 2's border.
    QTest::newRow("side hover on a row border")
        << false << Gesture::HoverOnly << QPoint(10, 62) << none << Plain
        << QStringList{"AllowRowSizing 2"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 5");
    // x 42 is 2 pixels past the 40-pixel edge and is still taken as the heading border.
    QTest::newRow("side hover on the heading border")
        << false << Gesture::HoverOnly << QPoint(42, 50) << none << Plain
        << QStringList{"AllowSideHeadingSizing"}
        << QString("cols 75 75 75 rows 20 20 20 20 20 top 20:20 side 40:40 cursor 6");
}

// Every row builds a fresh 400 by 200 grid with 3 columns and 5 rows, applies the row's Switch,
// and clears the calls made during setup. It then performs the gesture and compares the hooks and
// the sizes.
void HeadingGesturesTest::gestureCallsHooksInOrder()
{
    QFETCH(bool, onTop);
    QFETCH(Gesture, gesture);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Switch, setting);
    QFETCH(QStringList, calls);
    QFETCH(QString, sizes);

    HeadingHookGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    GridSheetState& s = *grid.currentSheet;
    switch (setting) {
    case NoColumnSizing: grid.allowColumnSizing = 0; break;
    case NoRowSizing: grid.allowRowSizing = 0; break;
    case NoTopHeadingSizing: grid.allowTopHeadingSizing = 0; break;
    case NoSideHeadingSizing: grid.allowSideHeadingSizing = 0; break;
    case NoColumnMove: grid.allowColumnMove = 0; break;
    case NoUserSizing: s.userSizing = 0; break;
    case NoFitOnDoubleClick: s.fitOnDoubleClick = 0; break;
    // Sets both overrides, so both the Sizing and the Sized answers can be seen.
    case HooksAnswer:
        grid.sizedOverride = 33;
        grid.sizingOverride = 2000;
        break;
    case Plain: break;
    }
    // The casts give both branches of the conditional the same type, QWidget*.
    QWidget* heading = onTop ? static_cast<QWidget*>(grid.topHeading) : static_cast<QWidget*>(grid.sideHeading);
    grid.calls.clear();
    Perform(heading, gesture, from, to);
    QCOMPARE(grid.calls, calls);
    QCOMPARE(SheetSizes(s, heading), sizes);
}

QTEST_MAIN(HeadingGesturesTest)
#include "heading_gestures_qtest.moc"
