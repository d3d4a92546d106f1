#pragma once
// The bar of sheet tabs left of the horizontal scroll bar. Its width is the
// sheet's tabBarWidth (0 hides it); picking a tab reports the tab's data
// through CellGrid::NotifyTabSelected, and dragging the bar's right edge
// shares the width with the scroll bar.

#include "grid/colour.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

class CellGrid;
class GridSheetState;
class QScrollBar;

class SheetTabsWnd : public QWidget {
    Q_OBJECT

public:
    explicit SheetTabsWnd(CellGrid* owner);

    struct Tab {
        QString label;
        int width = 0;
        int data = 0;
        ColourRef textColour = 0;
        ColourRef backColour = 0;
    };

    static constexpr int MaxTabs = 64;
    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    std::vector<Tab> tabs;
    int scrollOffset = 0;
    int maxOffset = 0;
    int selected = 0;
    int arrowWidth = 0;
    QFont tabFont;
    int sizing = 0;
    int dragging = 0;
    int minWidth = 150;
    QScrollBar* arrows = nullptr;

    // Adds a tab; -1 when the bar is full.
    int AddTab(const QString& label, int data);
    // The tab under x (its span widened by 2 pixels), -1 when none.
    int TabAt(int x) const;
    void SelectTab(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateMaxOffset();
};
