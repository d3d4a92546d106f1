// Choosing a file to open or to save. Tests install a RecordingFileChooser
// that answers with the names it was given.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title) = 0;
    // Asks before replacing an existing file.
    virtual QString saveFileName(QWidget* parent, const QString& title) = 0;
};

FileChooser& Files();
// Installs a chooser (nullptr: back to the file dialogs). The caller keeps
// ownership.
void InstallFileChooser(FileChooser* chooser);

class RecordingFileChooser : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& title) override;

    std::deque<QString> answers;  // front first; empty texts once used up
    QStringList titles;           // every dialog asked for
};
