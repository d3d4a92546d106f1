#include "ephemeris/pages/body_selection_tree.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int ModelItemRole = Qt::UserRole;
constexpr int BodyIdRole = Qt::UserRole + 1;

TreeKeys KeysOf(Qt::KeyboardModifiers modifiers)
{
    return {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0};
}

bool IsTreeButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton;
}

}  // namespace

CMultiTree::CMultiTree(QWidget* parent)
    : QTreeWidget(parent), model_(std::make_unique<BodySelectionModel>(std::vector<BodyTreeRow>{}))
{
    setObjectName(QStringLiteral("CMultiTree"));
    setColumnCount(1);
    setHeaderHidden(true);
    // The model decides every selection; the view only shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformRowHeights(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setDragEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    bandTimer_.setInterval(BandTickMs);
    connect(&bandTimer_, &QTimer::timeout, this, &CMultiTree::BandTick);
    connect(this, &QTreeWidget::itemCollapsed, this, &CMultiTree::ItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &CMultiTree::ItemExpanded);
}

void CMultiTree::SetRows(const std::vector<BodyTreeRow>& rows)
{
    const bool multi = model_->multiSelect;
    showing_ = true;
    clear();
    model_ = std::make_unique<BodySelectionModel>(rows);
    model_->multiSelect = multi;
    QTreeWidgetItem* lastRoot = nullptr;
    for (int i = 0; i < model_->Count(); ++i) {
        const BodySelectionModel::Item& item = model_->At(i);
        QTreeWidgetItem* widgetItem = nullptr;
        if (item.parent >= 0 && lastRoot) {
            widgetItem = new QTreeWidgetItem(lastRoot);
        } else {
            widgetItem = new QTreeWidgetItem(this);
            lastRoot = widgetItem;
        }
        widgetItem->setText(0, QString::fromStdString(item.name));
        widgetItem->setData(0, ModelItemRole, i);
        widgetItem->setData(0, BodyIdRole, item.id);
    }
    showing_ = false;
}

void CMultiTree::SetMultiSelect(bool on)
{
    model_->multiSelect = on;
}

QTreeWidgetItem* CMultiTree::WidgetItem(int item) const
{
    if (item < 0 || item >= model_->Count())
        return nullptr;
    const int parent = model_->At(item).parent;
    if (parent < 0) {
        int root = 0;
        for (int i = 0; i < item; ++i) {
            if (model_->At(i).parent < 0)
                ++root;
        }
        return topLevelItem(root);
    }
    return WidgetItem(parent)->child(item - parent - 1);
}

int CMultiTree::ModelItem(const QTreeWidgetItem* widgetItem) const
{
    return widgetItem ? widgetItem->data(0, ModelItemRole).toInt() : -1;
}

void CMultiTree::ShowModelState()
{
    showing_ = true;
    for (int i = 0; i < model_->Count(); ++i) {
        QTreeWidgetItem* widgetItem = WidgetItem(i);
        if (model_->HasChildren(i) && widgetItem->isExpanded() != model_->At(i).expanded)
            widgetItem->setExpanded(model_->At(i).expanded);
        if (widgetItem->isSelected() != model_->At(i).selected)
            widgetItem->setSelected(model_->At(i).selected);
    }
    const QTreeWidgetItem* caret = WidgetItem(model_->Caret());
    selectionModel()->setCurrentIndex(caret ? indexFromItem(caret) : QModelIndex(), QItemSelectionModel::NoUpdate);
    showing_ = false;
    viewport()->update();
}

void CMultiTree::Notify(TreeNotification notification)
{
    switch (notification) {
    case TreeNotification::Click: emit Clicked(Qt::LeftButton); break;
    case TreeNotification::RightClick: emit Clicked(Qt::RightButton); break;
    case TreeNotification::BeginDrag: emit DragBegun(Qt::LeftButton, pressPoint_); break;
    case TreeNotification::BeginRightDrag: emit DragBegun(Qt::RightButton, pressPoint_); break;
    case TreeNotification::None: break;
    }
}

bool CMultiTree::OnExpandButton(QPoint point) const
{
    const QTreeWidgetItem* widgetItem = itemAt(point);
    if (!widgetItem || widgetItem->childCount() == 0)
        return false;
    const QRect rect = visualItemRect(widgetItem);
    return point.x() < rect.left() && point.x() >= rect.left() - indentation();
}

QPoint CMultiTree::ContentPoint(QPoint viewportPoint) const
{
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value() * RowHeight());
}

int CMultiTree::RowHeight() const
{
    if (topLevelItemCount() == 0)
        return 1;
    return std::max(1, rowHeight(indexFromItem(topLevelItem(0))));
}

void CMultiTree::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!IsTreeButton(event->button()) || gesture_ != Gesture::None || OnExpandButton(point)) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    button_ = event->button() == Qt::LeftButton ? TreeButton::Left : TreeButton::Right;
    keys_ = KeysOf(event->modifiers());
    pressPoint_ = point;
    lastPointer_ = point;
    // An item is hit on its label; the rest of its line belongs to the band.
    QTreeWidgetItem* widgetItem = itemAt(point);
    if (widgetItem) {
        const QRect rect = visualItemRect(widgetItem);
        const int labelEnd = rect.left() + fontMetrics().horizontalAdvance(widgetItem->text(0)) + 8;
        if (point.x() < rect.left() || point.x() > labelEnd)
            widgetItem = nullptr;
    }
    if (widgetItem) {
        pressedItem_ = ModelItem(widgetItem);
        model_->PressItem(pressedItem_, button_, keys_);
        gesture_ = Gesture::OnItem;
        ShowModelState();
    } else if (model_->multiSelect) {
        setFocus(Qt::MouseFocusReason);
        model_->BeginBand(keys_);
        bandCorner_ = ContentPoint(point);
        gesture_ = Gesture::Band;
        bandTimer_.start();
    }
    event->accept();
}

void CMultiTree::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    lastPointer_ = point;
    if (gesture_ == Gesture::OnItem) {
        const int threshold = QApplication::startDragDistance();
        if (std::abs(point.x() - pressPoint_.x()) > threshold || std::abs(point.y() - pressPoint_.y()) > threshold) {
            gesture_ = Gesture::None;
            Notify(model_->DragItem(pressedItem_, button_));
            ShowModelState();
        }
    } else if (gesture_ == Gesture::Band) {
        BandMoved(point);
    } else {
        QTreeWidget::mouseMoveEvent(event);
    }
}

void CMultiTree::BandMoved(QPoint viewportPoint)
{
    if (!model_->BandDrawn()) {
        const QPoint moved = ContentPoint(viewportPoint) - bandCorner_;
        const int threshold = QApplication::startDragDistance();
        if (std::abs(moved.x()) <= threshold && std::abs(moved.y()) <= threshold)
            return;
        model_->StartBand();
    }
    // Outside the client area the tree scrolls one line that way per event.
    const QRect client = viewport()->rect();
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    if (viewportPoint.y() < client.top())
        vertical->setValue(vertical->value() - 1);
    else if (viewportPoint.y() > client.bottom())
        vertical->setValue(vertical->value() + 1);
    if (viewportPoint.x() < client.left())
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
    else if (viewportPoint.x() > client.right())
        horizontal->setValue(horizontal->value() + horizontal->singleStep());

    const QRect band = QRect(bandCorner_, ContentPoint(viewportPoint)).normalized();
    const int height = RowHeight();
    const int rows = static_cast<int>(model_->VisibleItems().size());
    int first = static_cast<int>(std::floor(band.top() / static_cast<double>(height)));
    int last = static_cast<int>(std::floor(band.bottom() / static_cast<double>(height)));
    if (last < 0 || first >= rows) {
        first = 0;
        last = -1;
    }
    model_->UpdateBand(std::max(first, 0), std::min(last, rows - 1));
    bandDrawn_ = band.translated(-QPoint(horizontal->value(), vertical->value() * height));
    ShowModelState();
}

void CMultiTree::BandTick()
{
    if (gesture_ == Gesture::Band && !viewport()->rect().contains(lastPointer_))
        BandMoved(lastPointer_);
}

void CMultiTree::FinishBand(bool cancelled)
{
    bandTimer_.stop();
    bandDrawn_ = QRect();
    gesture_ = Gesture::None;
    if (cancelled)
        model_->CancelBand();
    else
        Notify(model_->EndBand(button_));
    ShowModelState();
}

void CMultiTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (gesture_ == Gesture::OnItem) {
        gesture_ = Gesture::None;
        const TreeNotification notification = model_->ClickItem(pressedItem_, button_, keys_);
        setFocus(Qt::MouseFocusReason);
        ShowModelState();
        Notify(notification);
    } else if (gesture_ == Gesture::Band) {
        FinishBand(false);
    } else {
        QTreeWidget::mouseReleaseEvent(event);
    }
}

void CMultiTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click already chose; the second only opens or closes.
    if (QTreeWidgetItem* widgetItem = itemAt(event->position().toPoint()); widgetItem && widgetItem->childCount() > 0)
        widgetItem->setExpanded(!widgetItem->isExpanded());
    event->accept();
}

void CMultiTree::keyPressEvent(QKeyEvent* event)
{
    if (gesture_ == Gesture::Band) {
        if (event->key() == Qt::Key_Escape)
            FinishBand(true);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        model_->MoveCaret(event->key() == Qt::Key_Down, KeysOf(event->modifiers()));
        ShowModelState();
        if (QTreeWidgetItem* caret = WidgetItem(model_->Caret()))
            scrollToItem(caret);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
    // Other moves of the caret (Home, End, pages, Left to the parent).
    const int current = ModelItem(currentItem());
    if (current >= 0 && current != model_->Caret()) {
        if (model_->multiSelect) {
            (void)model_->SetItemState(current, ItemFocused, ItemFocused);
        } else {
            model_->DeselectAllBut(current);
            (void)model_->SetItemState(current, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
        }
        ShowModelState();
    }
}

void CMultiTree::ItemCollapsed(QTreeWidgetItem* widgetItem)
{
    if (showing_)
        return;
    model_->Collapse(ModelItem(widgetItem));
    ShowModelState();
}

void CMultiTree::ItemExpanded(QTreeWidgetItem* widgetItem)
{
    if (showing_)
        return;
    model_->Expand(ModelItem(widgetItem));
    ShowModelState();
}

void CMultiTree::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void CMultiTree::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void CMultiTree::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (bandDrawn_.isNull())
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Text));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bandDrawn_.adjusted(0, 0, -1, -1));
}
