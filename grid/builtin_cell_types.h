#pragma once
// The cell types every grid has besides the normal one: a check box, an
// arrow glyph and the drop list (whose list belongs to in-place editing).

#include "grid/cell_properties.h"
#include "grid/cell_type.h"

class CheckBoxCellType : public CellType {
public:
    CheckBoxCellType();
    QString GetTypeName() const override;
    const CellTypeIdentifier& GetTypeId() const override;
    int OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point) override;
    int OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point) override;
    int OnChar(int col, int row, int& character) override;
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override;

    // The side of the box for an inner height (no box below 6).
    static int BoxSide(int innerHeight);

    CellProperties scratch;

private:
    int Toggle(int col, int row, int parameterFromValue);
};

class ArrowCellType : public CellType {
public:
    ArrowCellType();
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override;
};

class DropListCellType : public CellType {
public:
    DropListCellType();
    QString GetTypeName() const override;
    const CellTypeIdentifier& GetTypeId() const override;

    int openCol = -1;
    int openRow = -1;
};
