// The body tree with multiple selection: a tree view that hands every
// click, drag, rubber band, Up/Down key and collapse to its
// BodySelectionModel and shows the model's selection and caret.
#pragma once

#include "ephemeris/positions/body_selection_model.h"

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

class CMultiTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CMultiTree(QWidget* parent = nullptr);

    // Builds the items of the rows (all collapsed, nothing selected).
    void SetRows(const std::vector<BodyTreeRow>& rows);

    BodySelectionModel& model() { return *model_; }
    const BodySelectionModel& model() const { return *model_; }
    // Multiple selection on (the default) or a plain tree.
    void SetMultiSelect(bool on);

    // The widget item of a model item, and back (-1 for none).
    QTreeWidgetItem* WidgetItem(int item) const;
    int ModelItem(const QTreeWidgetItem* widgetItem) const;

    // Shows the model's expansion, selection and caret.
    void ShowModelState();

    // The band as drawn, in viewport coordinates (empty while none is).
    QRect BandRect() const { return bandDrawn_; }

    // Milliseconds between the band's ticks while the pointer is outside.
    static constexpr int BandTickMs = 75;

signals:
    void Clicked(Qt::MouseButton button);
    void DragBegun(Qt::MouseButton button, QPoint pressPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Gesture { None, OnItem, Band };

    void Notify(TreeNotification notification);
    bool OnExpandButton(QPoint point) const;
    QPoint ContentPoint(QPoint viewportPoint) const;
    void BandMoved(QPoint viewportPoint);
    void BandTick();
    void FinishBand(bool cancelled);
    void ItemCollapsed(QTreeWidgetItem* widgetItem);
    void ItemExpanded(QTreeWidgetItem* widgetItem);
    int RowHeight() const;

    std::unique_ptr<BodySelectionModel> model_;
    bool showing_ = false;
    Gesture gesture_ = Gesture::None;
    TreeButton button_ = TreeButton::Left;
    TreeKeys keys_;
    int pressedItem_ = -1;
    QPoint pressPoint_;
    QPoint bandCorner_;      // the fixed corner, content coordinates
    QPoint lastPointer_;     // viewport coordinates
    QRect bandDrawn_;
    QTimer bandTimer_;
};
