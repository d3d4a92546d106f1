#include "shell/frame/window_update.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Ends the loop once the window is exposed: the exposure it watches paints
// the window before the loop returns.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop)
    {
        window_.installEventFilter(this);
    }
    ~ExposureWatch() override { window_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Expose)
            QTimer::singleShot(0, &loop_, [this] {
                if (window_.isExposed())
                    loop_.quit();
            });
        return false;
    }

private:
    QWindow& window_;
    QEventLoop& loop_;
};

} // namespace

void UpdateShownWindow(QWidget& window, int limitMs)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible() || window.isMinimized() || handle->isExposed())
        return;
    QEventLoop loop;
    ExposureWatch watch(*handle, loop);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
