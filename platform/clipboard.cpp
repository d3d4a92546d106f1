#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace {

class SystemClipboard : public ClipboardService {
public:
    void setText(const QString& text) override
    {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear();
            clipboard->setText(text);
        }
    }
};

ClipboardService* installedClipboard = nullptr;

} // namespace

ClipboardService& Clipboard()
{
    static SystemClipboard system;
    return installedClipboard ? *installedClipboard : system;
}

ClipboardService* InstallClipboard(ClipboardService* clipboard)
{
    return std::exchange(installedClipboard, clipboard);
}

void CopyTextToClipboard(const QString& text)
{
    Clipboard().setText(text);
}
