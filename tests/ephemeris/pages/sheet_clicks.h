// Clicks on the cells of worksheets in the running program, for the tests
// that go from a list to the reports its buttons open.
#pragma once

#include "tests/shell/worksheet_support.h"

#include "grid/cell_area_wnd.h"
#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QTest>
#include <QWidget>

// A point of the cell area that falls in the cell, as the grid's own hit
// test finds it (the shown columns depend on the window's width); (-1, -1)
// when the cell is not shown.
inline QPoint PointOfCell(WorksheetGrid& g, QWidget& area, int col, int row)
{
    for (int y = 2; y < area.height(); y += 4)
        for (int x = 2; x < area.width(); x += 4) {
            int c = -1, r = -1;
            GridRect rect;
            if (g.HitTestCell(x, y, c, r, rect) == 0 && c == col && r == row)
                return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        }
    return QPoint(-1, -1);
}

// The worksheet windows open in the main frame.
inline int WorksheetCount()
{
    return MainFrame ? static_cast<int>(MainFrame->worksheetArea()->subWindowList().size()) : 0;
}

// Clicks the cell of the worksheet shown in the document's view, as a user
// does once the window is shown maximized in the main frame; false when the
// cell is not shown.
inline bool ClickCell(CKelvaneDoc& document, int col, int row)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(document.view->parentWidget())) {
        MainFrame->worksheetArea()->setActiveSubWindow(sub);
        sub->showMaximized();
    }
    document.view->show();
    QApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(document.view))
        return false;
    WorksheetGrid& grid = *document.worksheet;
    auto* area = static_cast<QWidget*>(grid.cellArea);
    const QPoint at = PointOfCell(grid, *area, col, row);
    if (at.x() < 0)
        return false;
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}
