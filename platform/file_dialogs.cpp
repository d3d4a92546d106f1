#include "platform/file_dialogs.h"

#include <QFileDialog>

#include <utility>

namespace {

class FileDialogs : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& title) override
    {
        return QFileDialog::getOpenFileName(parent, title);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) override
    {
        return QFileDialog::getSaveFileName(parent, title, suggested);
    }
    QString appendFileName(QWidget* parent, const QString& title) override
    {
        return QFileDialog::getSaveFileName(parent, title, QStringLiteral("*.*"), QString(), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString openFilteredFileName(QWidget* parent, const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }
    QString saveFilteredFileName(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!suggested.isEmpty())
            dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.selectedFiles().value(0);
    }
};

FileChooser* installedChooser = nullptr;

QString NextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

FileChooser& Files()
{
    static FileDialogs dialogs;
    return installedChooser ? *installedChooser : dialogs;
}

FileChooser* InstallFileChooser(FileChooser* chooser)
{
    return std::exchange(installedChooser, chooser);
}

QString RecordingFileChooser::openFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}

QString RecordingFileChooser::saveFileName(QWidget*, const QString& title, const QString& start)
{
    titles.append(title);
    suggested.append(start);
    return NextAnswer(answers);
}

QString RecordingFileChooser::appendFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}

QString RecordingFileChooser::openFilteredFileName(QWidget* parent, const QString& title, const QString& filter)
{
    filters.append(filter);
    return openFileName(parent, title);
}

QString RecordingFileChooser::saveFilteredFileName(QWidget* parent, const QString& title, const QString& start,
                                                   const QString& filter, const QString&)
{
    filters.append(filter);
    return saveFileName(parent, title, start);
}
