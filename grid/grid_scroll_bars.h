#pragma once
// The grid's scroll bars: the vertical one counts rows (scaled to at most
// 1000 positions for large sheets), the horizontal one columns.

#include <QScrollBar>

class CellGrid;
class GridSheetState;

class GridVScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit GridVScrollBar(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    double ratio = 1.0;    // scroll position per row
    double inverse = 1.0;  // rows per scroll position
    int cachedMaxTopRow = -2;
    int cachedMode = -2;
    int cachedLockedRows = -2;
    int trackRow = 0;

    int tooltipsEnabled = 0;

    void UpdateVScrollBar();
    // The row a scroll position stands for.
    int RowAtPosition(int position) const;
    // Applies one scroll-bar action (QAbstractSlider::SliderAction).
    void HandleAction(int action);
    // Called when the grid's window is created: a sheet that asks for
    // scroll hints then gets tooltips on the bar as well.
    void EnableToolTipsFromHintFlag();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ThumbReleased();
    QPoint pointer_;  // where the pointer last pressed or moved on the bar
};

class GridHScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit GridHScrollBar(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    int cachedMaxLeftColumn = -1;
    int cachedLockedColumns = -1;
    int trackColumn = 0;
    int tooltipsEnabled = 0;

    void UpdateHScrollBar();
    void HandleAction(int action);
    void EnableToolTipsFromHintFlag();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ThumbReleased();
    QPoint pointer_;  // where the pointer last pressed or moved on the bar
};
