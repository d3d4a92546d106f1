// The graphics window's view: draws the curves of GraphCurves (or, in map
// mode, the eclipse map), reads the point under a left click, and carries
// the commands that work on the curves.
#pragma once

#include "shell/graph/graph_painter.h"

#include <QWidget>

#include <memory>

class GraphMapSource;
class QLabel;
class QPrinter;

class GrView : public QWidget {
    Q_OBJECT
public:
    // Resets the curves' range, map mode, both curves and the root offset.
    explicit GrView(QWidget* parent = nullptr);
    ~GrView() override;

    // The status panes 1 and 2 the read-out goes to.
    void setStatusPanes(QLabel* first, QLabel* second);

    // The producers' update: the whole view is drawn again.
    void updateView();

    // Map mode with the given map (held until the next one or the view goes).
    void setMapSource(std::shared_ptr<GraphMapSource> map);
    GraphMapSource* mapSource() const { return map_.get(); }

    // ---- commands ----
    void difference();
    void sum();
    void toggleReadoutForm();
    void findRoot(int curve);
    void findExtremum(int curve);
    void showDerivative();
    void showHelp();
    void print();

    // The read-out of lastX and lastY in the status panes (and lastX on the
    // clipboard).
    void showReadout();
    // A left click at a point of the view.
    void leftClick(QPointF point);
    // A right click: the local circumstances at the place in map mode.
    void rightClick(QPointF point);

    // Draws the graph on a printer's page; false, having said why, when the
    // printer could not take it.
    [[nodiscard]] bool printOn(QPrinter& printer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setPane(int pane, const QString& text);
    bool mapShown() const;

    QLabel* panes_[2] = {nullptr, nullptr};
    std::shared_ptr<GraphMapSource> map_;
    CurveDeviceMapping screen_;  // the mapping of the last drawing on the screen
};
