#include "platform/file_dialogs.h"

#include <QFileDialog>

#include <utility>

namespace {

// Qt's dialogs answer an empty text when the user cancelled.
std::optional<QString> Chosen(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

class FileDialogs : public FileChooser {
public:
    std::optional<QString> openFileName(QWidget* parent, const QString& title) override
    {
        return Chosen(QFileDialog::getOpenFileName(parent, title));
    }
    std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggested) override
    {
        return Chosen(QFileDialog::getSaveFileName(parent, title, suggested));
    }
    std::optional<QString> appendFileName(QWidget* parent, const QString& title) override
    {
        return Chosen(QFileDialog::getSaveFileName(parent, title, QStringLiteral("*.*"), QString(), nullptr,
                                                   QFileDialog::DontConfirmOverwrite));
    }
    std::optional<QString> openFilteredFileName(QWidget* parent, const QString& title,
                                                const QString& filter) override
    {
        return Chosen(QFileDialog::getOpenFileName(parent, title, QString(), filter));
    }
    std::optional<QString> saveFilteredFileName(QWidget* parent, const QString& title,
                                                const QString& suggested, const QString& filter,
                                                const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!suggested.isEmpty())
            dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return Chosen(dialog.selectedFiles().value(0));
    }
};

FileChooser* installedChooser = nullptr;

std::optional<QString> NextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? std::nullopt : Chosen(answers.takeFirst());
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

std::optional<QString> RecordingFileChooser::openFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}

std::optional<QString> RecordingFileChooser::saveFileName(QWidget*, const QString& title,
                                                          const QString& start)
{
    titles.append(title);
    suggested.append(start);
    return NextAnswer(answers);
}

std::optional<QString> RecordingFileChooser::appendFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}

std::optional<QString> RecordingFileChooser::openFilteredFileName(QWidget* parent, const QString& title,
                                                                  const QString& filter)
{
    filters.append(filter);
    return openFileName(parent, title);
}

std::optional<QString> RecordingFileChooser::saveFilteredFileName(QWidget* parent, const QString& title,
                                                                  const QString& start, const QString& filter,
                                                                  const QString&)
{
    filters.append(filter);
    return saveFileName(parent, title, start);
}
