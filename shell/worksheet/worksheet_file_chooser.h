// The file dialogs of Save As and Append. Commands ask FileChooser();
// tests install their own answers.
#pragma once

#include <QString>
#include <QStringList>

class WorksheetFileChooser {
public:
    virtual ~WorksheetFileChooser() = default;
    // The path to save to, starting from `suggested`; empty when cancelled.
    virtual QString saveAsPath(const QString& suggested) = 0;
    // The file to append to (it need not exist); empty when cancelled.
    virtual QString appendPath() = 0;
};

WorksheetFileChooser& FileChooser();
// nullptr: back to the file dialogs. The caller keeps ownership.
void InstallFileChooser(WorksheetFileChooser* chooser);

// Answers from a list, front first; empty (cancel) when it runs out.
class ScriptedFileChooser : public WorksheetFileChooser {
public:
    QString saveAsPath(const QString& suggested) override;
    QString appendPath() override;
    QStringList answers;
    int asked = 0;
};
