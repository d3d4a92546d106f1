#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace {

class FileDialogs : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& title) override
    {
        return QFileDialog::getOpenFileName(parent, title);
    }
    QString saveFileName(QWidget* parent, const QString& title) override
    {
        return QFileDialog::getSaveFileName(parent, title);
    }
};

FileChooser* installedChooser = nullptr;

QString NextAnswer(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

FileChooser& Files()
{
    static FileDialogs dialogs;
    return installedChooser ? *installedChooser : dialogs;
}

void InstallFileChooser(FileChooser* chooser)
{
    installedChooser = chooser;
}

QString RecordingFileChooser::openFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}

QString RecordingFileChooser::saveFileName(QWidget*, const QString& title)
{
    titles.append(title);
    return NextAnswer(answers);
}
