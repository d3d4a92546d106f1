#pragma once
// A push button drawn in a cell. A worksheet grid embeds one and registers
// it for its button cells; a click is reported as the events pressed (2),
// released (3) and clicked (1) through CellGrid::NotifyCellType.

#include "grid/cell_type.h"

class ButtonCellType : public CellType {
public:
    ButtonCellType();
    int OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point) override;
    int OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point) override;
    int OnKeyDown(int col, int row, int& key) override;
    int OnMouseMove(int col, int row, QPoint point, int keyFlags) override;
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override;
    void OnLeaveCell(int col, int row, CellProperties& cell) override;

    int pressed = 0;
    int pressedColumn = -1;
    int pressedRow = -1;
    int pressedKey = -1;
    GridRect pressedRect;
};
