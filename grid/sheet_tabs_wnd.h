#pragma once
// The bar of sheet tabs left of the horizontal scroll bar. Its width is the
// sheet's tabBarWidth, 0 unless an owner asks for tabs.

#include <QWidget>

class CellGrid;
class GridSheetState;

class SheetTabsWnd : public QWidget {
    Q_OBJECT

public:
    explicit SheetTabsWnd(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
