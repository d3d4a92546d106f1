// Choosing a file to open, to save or to append to. Tests install a
// RecordingFileChooser that answers with the names it was given.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Each gives the chosen file (never an empty text), or nothing when the
    // user cancelled.
    [[nodiscard]] virtual std::optional<QString> openFileName(QWidget* parent, const QString& title) = 0;
    // Starts from `suggested` (may be empty); asks before replacing an
    // existing file.
    [[nodiscard]] virtual std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                                              const QString& suggested) = 0;
    // A file to add to: it need not exist, and an existing one is taken
    // without asking.
    [[nodiscard]] virtual std::optional<QString> appendFileName(QWidget* parent, const QString& title) = 0;

    // The same with a name filter in Qt's form ("Data Files (*.dat *.txt);;
    // All Files (*)"); the save dialog also adds `defaultSuffix` to a name
    // typed without one. By default the filter and suffix are not offered.
    [[nodiscard]] virtual std::optional<QString> openFilteredFileName(QWidget* parent, const QString& title,
                                                                      const QString& filter)
    {
        return openFileName(parent, title);
    }
    [[nodiscard]] virtual std::optional<QString> saveFilteredFileName(QWidget* parent, const QString& title,
                                                                      const QString& suggested,
                                                                      const QString& filter,
                                                                      const QString& defaultSuffix)
    {
        return saveFileName(parent, title, suggested);
    }
};

FileChooser& Files();
// Installs a chooser (nullptr: back to the file dialogs) and returns the one
// it replaces. The caller keeps ownership.
FileChooser* InstallFileChooser(FileChooser* chooser);
using ScopedFileChooser = ScopedInstall<FileChooser, &InstallFileChooser>;

class RecordingFileChooser : public FileChooser {
public:
    [[nodiscard]] std::optional<QString> openFileName(QWidget* parent, const QString& title) override;
    [[nodiscard]] std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                                      const QString& suggested) override;
    [[nodiscard]] std::optional<QString> appendFileName(QWidget* parent, const QString& title) override;
    [[nodiscard]] std::optional<QString> openFilteredFileName(QWidget* parent, const QString& title,
                                                              const QString& filter) override;
    [[nodiscard]] std::optional<QString> saveFilteredFileName(QWidget* parent, const QString& title,
                                                              const QString& suggested, const QString& filter,
                                                              const QString& defaultSuffix) override;

    // How many dialogs were asked for.
    int asked() const { return static_cast<int>(titles.size()); }

    QStringList answers;     // front first; an empty text, or none left, cancels
    QStringList titles;      // every dialog asked for
    QStringList suggested;   // what each save dialog started from
    QStringList filters;     // the filter of each filtered dialog
};
