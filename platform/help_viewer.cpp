#include "platform/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace {

QUrl TopicUrl(const QString& folder, const QString& topic)
{
    const QString path = QDir(folder).filePath(topic);
    if (path.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

class HelpWindow : public HelpViewer {
public:
    void showTopic(QWidget* owner, const QString& folder, const QString& topic) override
    {
        if (!browser_ || browser_->parentWidget() != owner) {
            delete browser_;
            browser_ = new QTextBrowser(owner);
            browser_->setWindowFlag(Qt::Window);
            browser_->setWindowTitle(QStringLiteral("Kelvane Help"));
            browser_->resize(640, 560);
        }
        if (QFileInfo::exists(QDir(folder).filePath(topic)))
            browser_->setSource(TopicUrl(folder, topic));
        else
            browser_->setHtml(QStringLiteral("<p>The help topic %1 is not available.</p>")
                                  .arg(topic.toHtmlEscaped()));
        browser_->show();
        browser_->raise();
        browser_->activateWindow();
    }

private:
    QPointer<QTextBrowser> browser_;
};

HelpViewer* installedViewer = nullptr;

} // namespace

HelpViewer& Help()
{
    static HelpWindow window;
    return installedViewer ? *installedViewer : window;
}

HelpViewer* InstallHelpViewer(HelpViewer* viewer)
{
    return std::exchange(installedViewer, viewer);
}

void RecordingHelpViewer::showTopic(QWidget* owner, const QString&, const QString& topic)
{
    owners.append(owner);
    topics.append(topic);
}
