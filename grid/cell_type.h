#pragma once
// A cell type decides how a cell looks and how it answers the mouse and the
// keyboard. This base class is the normal type: text with borders,
// background, an optional bitmap, word wrap, ellipsis and overflow into
// empty neighbours.

#include "grid/grid_rect.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

class CellGrid;
class CellProperties;
class QColor;
class QFont;
class QPainter;
class QPixmap;

using CellTypeIdentifier = std::array<unsigned char, 16>;

// Events a cell type reports through CellGrid::NotifyCellType.
enum CellTypeEvent {
    CellEventButtonClicked = 1,
    CellEventButtonPressed = 2,
    CellEventButtonReleased = 3,
    CellEventCheckToggled = 53,
    CellEventDropListOpening = 100,
    CellEventDropListChosen = 101,
};

class CellType {
public:
    CellType();
    virtual ~CellType();
    CellType(const CellType&) = delete;
    CellType& operator=(const CellType&) = delete;

    int enabled = 1;        // the in-place editor may open on cells of this type
    int showExtraText = 0;  // draw extraText instead of text
    int canOverflow = 1;    // an empty cell shows the overflow of a longer text from its left
    CellGrid* grid = nullptr;
    int typeId = 0;

    virtual QString GetTypeName() const;
    virtual const CellTypeIdentifier& GetTypeId() const;
    virtual int AdjustEditRect(GridRect& rect) { return 0; }
    virtual int ReservedQueryA(int, int) { return -1; }
    virtual int ReservedQueryB(int, int) { return -1; }
    virtual int OnSystemColorsChanged() { return 0; }
    // Results are non-zero when the type consumed the event.
    virtual int OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point) { return 0; }
    virtual int OnRightButton(int col, int row, int down, const GridRect& cellRect, QPoint point) { return 0; }
    virtual int OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point) { return 0; }
    virtual int OnKeyDown(int col, int row, int& key) { return 0; }
    virtual int OnChar(int col, int row, int& character) { return 0; }
    virtual int OnMouseMove(int col, int row, QPoint point, int keyFlags) { return 0; }
    // `rect` may be changed: what is left is the focus frame's rectangle.
    virtual void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current);
    virtual void PrintCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell);
    virtual void OnEnterCell(int col, int row, CellProperties& cell) {}
    virtual void OnLeaveCell(int col, int row, CellProperties& cell) {}
    // The size the cell's text needs; result 0.
    virtual int MeasureCell(QSize& size, const CellProperties& cell);

    // The steps of the normal drawing.
    GridRect DrawBorders(QPainter& p, const GridRect& rect, const CellProperties& cell) const;
    void DrawCellText(QPainter& p, GridRect inner, int xOffset, const CellProperties& cell, int selected, int current);
    int DrawCellBitmap(QPainter& p, const GridRect& rect, const QPixmap& bitmap, const QColor& back) const;
    // The x offset at which an overflowing text from the left is drawn in
    // this (empty) cell, 0 when none; `source` receives that text's cell.
    int OverflowOffset(int col, int row, CellProperties& source);
    // The font a cell is drawn and measured with.
    QFont FontOf(const CellProperties& cell) const;
    // The text the type shows for a cell.
    QString ShownText(const CellProperties& cell) const;
    // Text and background colours for the selection state.
    void CellColours(const CellProperties& cell, int selected, int current, QColor& text, QColor& back) const;
};
