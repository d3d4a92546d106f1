#include "platform/information_box.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The text's extent in a font: its number of lines, the widest of its
// tab-separated cells and the widest line when every cell starts at a tab
// stop of that width and a gap.
struct TextExtent {
    int lines = 1;
    qreal tabStop = 0.0;
    qreal width = 0.0;
};

TextExtent ExtentOf(const QString& text, const QFontMetricsF& metrics)
{
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    TextExtent extent;
    // One pass over the text, each cell measured once: the widths of the
    // cells before a line's last, and of its last.
    int cellsBeforeLast = 0, mostCellsBeforeLast = 0;
    qreal widestCell = 0.0, widestLastCell = 0.0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size; ++i) {
        const bool end = i == size;
        const QChar c = end ? QChar(u'\n') : text[i];
        if (c != u'\t' && c != u'\n')
            continue;
        const qreal width = metrics.horizontalAdvance(text.mid(start, i - start));
        widestCell = std::max(widestCell, width);
        if (c == u'\t') {
            ++cellsBeforeLast;
        } else {
            widestLastCell = std::max(widestLastCell, width);
            mostCellsBeforeLast = std::max(mostCellsBeforeLast, cellsBeforeLast);
            cellsBeforeLast = 0;
            if (!end)
                ++extent.lines;
        }
        start = i + 1;
    }
    extent.tabStop = std::ceil(widestCell + gap);
    extent.width = mostCellsBeforeLast * extent.tabStop + std::max(widestLastCell, widestCell);
    return extent;
}

} // namespace

InformationBox::InformationBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InformationBox"));
    setWindowTitle(title);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    text_->setPalette(palette);
    text_->setPlainText(text);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto* message = new QHBoxLayout;
    message->setSpacing(12);
    message->addWidget(icon, 0, Qt::AlignTop);
    message->addWidget(text_, 1);
    layout->addLayout(message, 1);
    layout->addWidget(buttons_);
    fitToText(text);
}

void InformationBox::fitToText(const QString& text)
{
    const TextExtent extent = ExtentOf(text, QFontMetricsF(text_->font()));
    text_->setTabStopDistance(extent.tabStop);

    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QRect available = screen->availableGeometry();
    // The window's frame and title bar come on top of the box.
    const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)
        + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 8;
    const QMargins margins = layout()->contentsMargins();
    const int chromeHeight = margins.top() + margins.bottom() + layout()->spacing() + buttons_->sizeHint().height();
    const int iconWidth = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) + 12;
    const int chromeWidth = margins.left() + margins.right() + iconWidth;

    const qreal documentMargin = text_->document()->documentMargin();
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
    // A line to spare below, and a tab stop's gap at the right, so that a
    // text that fits shows whole with no scroll bar.
    const qreal lineSpacing = QFontMetricsF(text_->font()).lineSpacing();
    const int textHeight = static_cast<int>(std::ceil((extent.lines + 1) * lineSpacing + 2 * documentMargin));
    const int textWidth = static_cast<int>(std::ceil(extent.width + 2 * documentMargin + 2 * lineSpacing));

    const int mostHeight = std::max(available.height() - frame, chromeHeight + 40);
    const int mostWidth = std::max(available.width() - frame, chromeWidth + 80);
    const int viewHeight = std::min(textHeight, mostHeight - chromeHeight);
    const bool scrolls = viewHeight < textHeight;
    const int viewWidth = std::min(textWidth + (scrolls ? scrollBar : 0), mostWidth - chromeWidth);
    text_->setMinimumSize(std::min(viewWidth, 200), std::min(viewHeight, 60));
    setMaximumSize(mostWidth, mostHeight);
    resize(std::max(viewWidth + chromeWidth, buttons_->sizeHint().width() + chromeWidth), viewHeight + chromeHeight);
}
