#pragma once
// What the top and the side heading share: hit tests, border sizing and
// clicks, written once along the heading's axis. A heading labels lines of
// cells (the top heading columns, the side heading rows) and has its own
// heading lines across them (heading rows, heading columns); the user
// sizes both by dragging their borders.

#include "grid/cell_properties.h"
#include "grid/grid_rect.h"
#include "grid/grid_sheet_state.h"

#include <QWidget>

#include <set>
#include <utility>
#include <vector>

class CellGrid;
class QPainter;

// What a heading is doing with the mouse.
struct HeadingSizingState {
    int sizingArmed = 0;    // the pointer is over a sizable border
    int sizing = 0;         // a drag is in progress
    int sizingHeading = 0;  // 1: a heading row (top) or heading column (side)
    int sizingIndex = 0;
    int sizingStartSize = 0;
    int sizingStartPos = 0;
    int sizingStartTotal = 0;
};

// Where one heading reads its sizes and which hooks it calls.
struct HeadingAxis {
    bool linesAlongX;  // the labelled lines follow each other along x
    int section;

    // The labelled lines (columns or rows).
    int GridSheetState::*lineCount;
    int (GridSheetState::*shownLineFrom)(int) const;
    int GridSheetState::*visibleExtent;
    int (GridSheetState::*lineSize)(int) const;
    bool (GridSheetState::*lineAt)(int, int&, int&) const;
    int (CellGrid::*lineStart)(int) const;
    GridCursor GridSheetState::*lineBorderCursor;
    int (CellGrid::*allowLineSizing)(int);

    // The heading's own lines across them.
    int GridSheetState::*headingLineCount;
    std::vector<int> GridSheetState::*headingLineSizes;
    int (GridSheetState::*headingLineSize)(int) const;
    int GridSheetState::*headingTotal;
    GridCursor GridSheetState::*headingBorderCursor;
    int (CellGrid::*allowHeadingSizing)();
    int (CellGrid::*notifyHeadingSizing)(int&);
    int (CellGrid::*notifyHeadingSized)(int&);
    void (CellGrid::*fitHeadingLines)();
    GridRect (CellGrid::*headingCellRect)(int, int);
    bool repaintCellAreaWhenSized;

    // Clicks on heading cells.
    void (CellGrid::*notifyLeftButton)(int, int, int, const GridRect&, QPoint, int);
    void (CellGrid::*notifyRightButton)(int, int, int, const GridRect&, QPoint, int);
    void (CellGrid::*notifyDoubleClick)(int, int, const GridRect&, QPoint, int);
};

class HeadingWnd : public QWidget {
    Q_OBJECT

public:
    HeadingWnd(CellGrid* owner, const HeadingAxis& axis);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    CellProperties readCell;
    HeadingSizingState sizing;

    // Heading cell under a point; 1 and (-1, -1) outside.
    int HitTest(QPoint point, int& col, int& row, GridRect& rect);
    // Arms sizing when the pointer is over a border.
    void HoverTest(QPoint point);

protected:
    // Paints the heading cells; the painter has the sheet's font.
    virtual void PaintCells(QPainter& p) = 0;
    // The pointer came over the border after a labelled line.
    virtual void LineBorderArmed(QPoint point) {}
    // The left button went down (1) or up (0) on a heading cell.
    virtual void LeftButtonOnCell(int col, int row, int down) {}
    // Sizes the labelled line being dragged to the pointer; its new size.
    virtual int ResizeLine(int line, QPoint point) = 0;
    // The drag of a labelled line's border ended.
    virtual void FinishLineSizing(int line) = 0;
    // A double click on the border after a labelled line.
    virtual void FitLineOnDoubleClick(QPoint point) {}
    // The mouse moved with the left button down after a press on a heading
    // cell, and the button went up at the end of that drag (before the
    // cell hears of the release).
    virtual void DragFromCell(QPoint point) {}
    virtual void EndDragFromCell(QPoint point) {}

    // Draws one heading cell (a joined one once, over its block).
    void PaintHeadingCell(QPainter& p, GridRect rect, int col, int row, std::set<std::pair<int, int>>& painted,
                          int selected);
    QColor HeadingBack() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A heading cell under the mouse and its cell type's answer.
    struct CellHit {
        int col = -1;
        int row = -1;
        GridRect rect;
        int handled = 0;
    };

    const HeadingAxis& axis;
    bool pressedOnCell_ = false;

    int Along(QPoint point) const { return axis.linesAlongX ? point.x() : point.y(); }
    int Across(QPoint point) const { return axis.linesAlongX ? point.y() : point.x(); }
    int LineSize(int line) const { return (sheet->*axis.lineSize)(line); }
    int HeadingLineSize(int line) const { return (sheet->*axis.headingLineSize)(line); }
    bool ArmLineBorder(QPoint point);
    bool ArmHeadingBorder(QPoint point);
    void Arm(int heading, int index);
    void SizeHeadingLine(QPoint point);
    void SizeLine(QPoint point);
    // The cell under a point, its cell type told of a button that is not
    // going down; false outside the cells.
    bool HitCellNotPressed(QPoint point, CellHit& hit);
};

// Applies a cursor shape of the sheet to a widget.
void ShowGridCursor(QWidget* widget, int shape);
