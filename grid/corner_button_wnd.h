#pragma once
// The button in the corner between the two headings: shows the corner cell
// (-1, -1) and sizes the headings from its edges.

#include <QWidget>

class CellGrid;
class GridSheetState;

class CornerButtonWnd : public QWidget {
    Q_OBJECT

public:
    explicit CornerButtonWnd(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    int sizing = 0;
    int sizingArmed = 0;
    int sizingHeight = 0;  // 1: lower edge (top heading height); 0: right edge

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
