#pragma once
#ifndef KELVANE_BUILTIN_CELL_TYPES_H
#define KELVANE_BUILTIN_CELL_TYPES_H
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

class DropListBox;

// A cell with a drop button at its right that offers the lines of its text
// as choices.
class DropListCellType : public CellType {
public:
    DropListCellType();
    ~DropListCellType() override;
    QString GetTypeName() const override;
    const CellTypeIdentifier& GetTypeId() const override;
    int AdjustEditRect(GridRect& rect) override;
    int OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point) override;
    int OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point) override;
    int OnKeyDown(int col, int row, int& key) override;
    int OnChar(int col, int row, int& character) override;
    int OnMouseMove(int col, int row, QPoint point, int keyFlags) override;
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override;
    void OnLeaveCell(int col, int row, CellProperties& cell) override;

    // Opens the list of choices under the active cell.
    void OpenDropList();
    // The choice was made: offered to the owner, then written.
    void Choose(const QString& choice);
    void ListClosed(bool chosen);

    int buttonWidth = 17;
    int pressed = 0;
    int openCol = -1;  // -2 after a list closed without a choice
    int openRow = -1;
    GridRect pressedButton;
    DropListBox* list = nullptr;

private:
    bool OnButton(const GridRect& cellRect, QPoint point) const;
};
#endif
