#include "shell/frame/help_topics.h"

#include "shell/frame/app_state.h"
#include "shell/frame/builtin_resources.h"
#include "shell/frame/main_frame.h"

#include "platform/help_viewer.h"
#include "platform/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>

QString BuiltInHelpFolder()
{
    LoadBuiltInResources();
    return QStringLiteral(":/help");
}

void CheckHelpFile(const QString& folder)
{
    QFile index(QDir(folder).filePath(QStringLiteral("Kelvane.htm")));
    if (index.open(QIODevice::ReadOnly)) {
        HelpFilePath = folder;
        return;
    }
    HelpFilePath.clear();
    Prompt().inform(QStringLiteral("file Kelvane.htm\tnot found\nNo Help available"));
}

void ShowHelpTopic(const QString& topic)
{
    if (HelpFilePath.isEmpty())
        return;
    // Asked from a modal dialog, the help window belongs to the dialog: it
    // comes in front of it and takes input while the dialog runs.
    QWidget* modal = QApplication::activeModalWidget();
    Help().showTopic(modal ? modal : MainFrame, HelpFilePath, topic);
}
