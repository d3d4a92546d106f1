/*
 * Draws and drives the row of sheet tabs. AddTab measures each label with the bar's font and
 * appends it, and any change of tabs or width recomputes how far the strip may scroll. Tabs sit
 * left to right after the arrow strip, shifted left by scrollOffset, so TabAt and paintEvent walk
 * the same running sum of widths. A left click selects the tab under the pointer, scrolls it into
 * view and reports its data to the grid. Near the right edge a press instead starts a drag that
 * sets the sheet's tabBarWidth.
 */
#include "grid/sheet_tabs_wnd.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

SheetTabsWnd::SheetTabsWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
    setMouseTracking(true);
    arrowWidth = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tabFont = QFont(QStringLiteral("DejaVu Sans"));
    tabFont.setPixelSize(14);
    tabFont.setWeight(QFont::Medium);
    arrows = new QScrollBar(Qt::Horizontal, this);
    // The slider stays at 1 between 0 and 2 so both step buttons keep working; it only delivers
    // step actions and is put back after each.
    arrows->setRange(0, 2);
    arrows->setValue(1);
    connect(arrows, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // Each step moves 5 pixels; a right step is taken only while more than 5 remain before
        // maxOffset. E.g. with maxOffset 12 the offset goes 0, 5, 10, then stops.
        if (action == QAbstractSlider::SliderSingleStepSub)
            scrollOffset = std::max(0, scrollOffset - 5);
        else if (action == QAbstractSlider::SliderSingleStepAdd && scrollOffset < maxOffset - 5)
            scrollOffset += 5;
        arrows->setSliderPosition(1);
        update();
    });
}

int SheetTabsWnd::AddTab(const QString& label, int data)
{
    if (static_cast<int>(tabs.size()) >= MaxTabs)
        return -1;
    Tab tab;
    tab.label = label;
    // Five pixels of padding each side: paintEvent draws the text 5 pixels in.
    tab.width = QFontMetrics(tabFont).horizontalAdvance(label) + 10;
    tab.data = data;
    tab.textColour = SystemColour(SystemColourId::WindowText);
    tab.backColour = SystemColour(SystemColourId::ButtonFace);
    tabs.push_back(tab);
    UpdateMaxOffset();
    update();
    return static_cast<int>(tabs.size()) - 1;
}

void SheetTabsWnd::UpdateMaxOffset()
{
    int total = 0;
    for (const Tab& t : tabs)
        total += t.width;
    // Tabs plus arrows plus a 20-pixel margin, less the bar's width, never negative: tabs of 300,
    // arrows of 30 and width 200 give 150.
    maxOffset = std::max(0, total + arrowWidth - width() + 20);
}

int SheetTabsWnd::TabAt(int x) const
{
    int left = arrowWidth - scrollOffset;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int right = left + tabs[i].width;
        // The span is widened 2 pixels each side, so a point on a border matches the earlier tab
        // first.
        if (x >= left - 2 && x < right + 2)
            return static_cast<int>(i);
        left = right;
    }
    return -1;
}

void SheetTabsWnd::SelectTab(int index)
{
    // An index of -1 from TabAt on empty space changes nothing and tells the grid nothing.
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    selected = index;
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += tabs[static_cast<std::size_t>(i)].width;
    // Scroll the least that shows the whole tab right of the arrows: aligning its left edge if it
    // is off to the left, its right edge if off to the right.
    const int visible = width() - arrowWidth;
    if (left < scrollOffset)
        scrollOffset = left;
    else if (left + tabs[static_cast<std::size_t>(index)].width > scrollOffset + visible)
        scrollOffset = left + tabs[static_cast<std::size_t>(index)].width - visible;
    scrollOffset = std::max(0, std::min(scrollOffset, maxOffset));
    update();
    // The grid gets the tab's data, not its index.
    grid->NotifyTabSelected(tabs[static_cast<std::size_t>(index)].data);
}

void SheetTabsWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(SystemColourId::ButtonFace));
    p.setFont(tabFont);
    int left = arrowWidth - scrollOffset;
    const QFontMetrics metrics(tabFont);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Tab& t = tabs[i];
        const QRect r(left, 0, t.width, height() - 1);
        p.fillRect(r, static_cast<int>(i) == selected ? QColor(Qt::white) : ToQColor(t.backColour));
        p.setPen(ToQColor(SystemColourId::ButtonShadow));
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(Qt::black);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(ToQColor(t.textColour));
        // The baseline centres the text: half of the height plus ascent less descent.
        p.drawText(left + 5, (height() + metrics.ascent() - metrics.descent()) / 2, t.label);
        left += t.width;
    }
}

void SheetTabsWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrows->setGeometry(0, 0, arrowWidth, height());
    UpdateMaxOffset();
}

void SheetTabsWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (sizing) {
            dragging = 1;
            return;
        }
        SelectTab(TabAt(point.x()));
    } else if (event->button() == Qt::RightButton && sheet && sheet->popupMenus) {
        // Only when the sheet allows popup menus; the index is -1 over empty space.
        grid->PopupMenu(TabAt(point.x()), -1, SectionTabBar, mapToGlobal(point));
    }
}

void SheetTabsWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (dragging && sheet) {
        const int limit = parentWidget() ? parentWidget()->width() : width();
        // The pointer's x becomes the bar's width, kept from 5 to the parent's width.
        sheet->tabBarWidth = std::max(5, std::min(point.x(), limit));
        grid->tabSizing = 1;
        grid->LayoutChildren();
        grid->tabSizing = 0;
        return;
    }
    // Within 7 pixels of the right edge sizing is armed; mouse tracking runs this with no button
    // held.
    sizing = width() - point.x() <= 7 ? 1 : 0;
    setCursor(sizing ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void SheetTabsWnd::mouseReleaseEvent(QMouseEvent*)
{
    dragging = 0;
}
