#pragma once
// A grid for widget tests: records the hooks it is given, answers the
// popup, message-box and sleep seams without blocking.

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/corner_button_wnd.h"
#include "grid/grid_scroll_bars.h"
#include "grid/heading_wnds.h"
#include "grid/grid_sheet_state.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class RecordingGrid : public CellGrid {
public:
    QStringList calls;  // "Hook a b c ..." in order
    int popupAnswer = 0;
    int allowCellMove = 1;
    int allowColumnSizing = 1;
    QStringList messages;
    QList<int> sleeps;
    std::function<void(int, int, int)> onTopHeadingLeftButton;

    void Record(const QString& name, std::initializer_list<int> values)
    {
        QString line = name;
        for (int v : values)
            line += QLatin1Char(' ') + QString::number(v);
        calls << line;
    }
    int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& c : calls)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

    int TrackPopup(QMenu&, QPoint) override { return popupAnswer; }
    void ShowMessageBox(const QString& text, const QString& caption) override { messages << caption + QLatin1Char('|') + text; }
    void SleepMs(int ms) override { sleeps << ms; }

    int AllowCellMove(int oc, int orow, int nc, int nr) override
    {
        Record("AllowCellMove", {oc, orow, nc, nr});
        return allowCellMove;
    }
    void RequestMoreRows(int count, int needed, int value) override { Record("RequestMoreRows", {count, needed}); }
    int AllowColumnSizing(int col) override { return allowColumnSizing; }
    void NotifyColumnChange(int o, int n) override { Record("NotifyColumnChange", {o, n}); }
    void NotifyRowChange(int o, int n) override { Record("NotifyRowChange", {o, n}); }
    void NotifyCellChange(int oc, int nc, int orow, int nr) override { Record("NotifyCellChange", {oc, nc, orow, nr}); }
    void NotifyTopRowChange(int o, int n) override { Record("NotifyTopRowChange", {o, n}); }
    void NotifyLeftColumnChange(int o, int n) override { Record("NotifyLeftColumnChange", {o, n}); }
    void NotifyCellLeftButton(int col, int row, int down, const GridRect&, QPoint, int handled) override
    {
        Record("NotifyCellLeftButton", {col, row, down, handled});
    }
    void NotifyCellDoubleClick(int col, int row, const GridRect&, QPoint, int) override { Record("NotifyCellDoubleClick", {col, row}); }
    void NotifyTopHeadingLeftButton(int col, int row, int down, const GridRect&, QPoint, int) override
    {
        Record("NotifyTopHeadingLeftButton", {col, row, down});
        if (onTopHeadingLeftButton)
            onTopHeadingLeftButton(col, row, down);
    }
    void NotifyTopHeadingDoubleClick(int col, int row, const GridRect&, QPoint, int) override
    {
        Record("NotifyTopHeadingDoubleClick", {col, row});
    }
    void NotifyCellWrite(int col, int row, CellProperties&) override { Record("NotifyCellWrite", {col, row}); }
    int NotifyCellType(int typeId, int col, int row, int code, const QVariant& parameter) override
    {
        Record("NotifyCellType", {typeId, col, row, code, parameter.toInt()});
        return 1;
    }
    void NotifyMenuCommand(int col, int row, int section, int id) override { Record("NotifyMenuCommand", {col, row, section, id}); }
    int AllowMenu(int col, int row, int section) override
    {
        Record("AllowMenu", {col, row, section});
        return 1;
    }
};

// Sends one mouse event to a widget, at a point in its coordinates.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A text cell as the worksheets write it.
inline CellProperties TextCell(const QString& text)
{
    CellProperties cell;
    cell.SetTextProperty(text);
    return cell;
}

// A shown grid of the given size with columns and rows.
inline void SetUpGrid(CellGrid& grid, int width, int height, int columns, int rows)
{
    grid.resize(width, height);
    grid.show();
    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    grid.LayoutChildren();
}
