#include "shell/worksheet/worksheet_file_chooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

class DialogFileChooser : public WorksheetFileChooser {
public:
    QString saveAsPath(const QString& suggested) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save As"), suggested);
    }
    QString appendPath() override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Append"),
                                            QStringLiteral("*.*"), QString(), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
};

WorksheetFileChooser* Installed = nullptr;

} // namespace

WorksheetFileChooser& FileChooser()
{
    static DialogFileChooser dialogs;
    return Installed ? *Installed : dialogs;
}

void InstallFileChooser(WorksheetFileChooser* chooser)
{
    Installed = chooser;
}

QString ScriptedFileChooser::saveAsPath(const QString&)
{
    ++asked;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString ScriptedFileChooser::appendPath()
{
    ++asked;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
