/*
 * Sizes, places and paints a one-line hint. PlaceHint measures the text in the chosen font,
 * positions the window by the placement flags, clamps it inside the owner, then shows and raises
 * it. paintEvent draws the text over the background colour with a black frame.
 */
#include "grid/hint_wnd.h"

#include "grid/paint_support.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

HintWnd::HintWnd(QWidget* owner)
    : QWidget(owner)
{
    lineHeight = QFontMetrics(QWidget::font()).height();
    hide();
}

QFont HintWnd::TextFont() const
{
    return font ? *font : QWidget::font();
}

void HintWnd::PlaceHint(const QString& hintText, int minimumWidth, int x, int y)
{
    text = hintText;
    // The text's width plus 2 pixels of margin on each side: text 50 wide with minimumWidth 40
    // gives 54.
    const int w = std::max(QFontMetrics(TextFont()).horizontalAdvance(text) + 4, minimumWidth);
    const int h = lineHeight;
    int left = x, top = y;
    if (placement & 4)
        left = x - w / 2;
    else if (placement & 2)
        left = x - w;
    if (placement & 0x20)
        top = y - h / 2;
    else if (placement & 0x10)
        top = y - h;
    if (QWidget* owner = parentWidget()) {
        left = std::max(0, std::min(left, owner->width() - w));
        top = std::max(0, std::min(top, owner->height() - h));
    }
    setGeometry(left, top, w, h);
    show();
    raise();
    update();
}

void HintWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColour));
    p.setFont(TextFont());
    p.setPen(ToQColor(textColour));
    p.setClipRect(rect());
    p.drawText(2, 1 + QFontMetrics(TextFont()).ascent(), text);
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
}
