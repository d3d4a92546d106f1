#include "platform/dialog_titles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>

namespace {

class DialogTitleWidths : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && !dialog->windowTitle().isEmpty()) {
                const int need = TitleBarWidth(*dialog);
                if (dialog->minimumWidth() < need && dialog->maximumWidth() >= need)
                    dialog->setMinimumWidth(need);
                if (dialog->width() < dialog->minimumWidth())
                    dialog->resize(dialog->minimumWidth(), dialog->height());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int TitleBarWidth(const QWidget& window)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The icon and the three buttons are about as wide as the bar is high,
    // with the bar's margins between them.
    return metrics.horizontalAdvance(window.windowTitle()) + 7 * metrics.height();
}

std::unique_ptr<QObject> KeepDialogTitlesWhole(QApplication& app)
{
    auto filter = std::make_unique<DialogTitleWidths>();
    app.installEventFilter(filter.get());
    return filter;
}
