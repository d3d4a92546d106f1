// Messages and questions to the user. Windows and commands call Prompt();
// tests install a RecordingPrompt that answers without showing anything.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>
#include <QStringList>

#include <deque>

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // An information message with an OK button.
    virtual void inform(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    [[nodiscard]] virtual bool askYesNo(const QString& text) = 0;
};

// A message whose lines hold tab-separated columns as an HTML table: one
// row a line, one cell a column (trailing tabs and line feeds dropped), so
// that a message box lines the columns up as a tabbing message box would.
QString TabbedTextAsTable(const QString& text);

// The prompt in use: message boxes unless a test installed its own.
UserPrompt& Prompt();
// Installs a prompt (nullptr: back to message boxes) and returns the one it
// replaces. The caller keeps ownership.
UserPrompt* InstallUserPrompt(UserPrompt* prompt);
using ScopedUserPrompt = ScopedInstall<UserPrompt, &InstallUserPrompt>;

// Records every message and question; answers questions from `answers`
// (front first), No when it runs out.
class RecordingPrompt : public UserPrompt {
public:
    void inform(const QString& text) override;
    [[nodiscard]] bool askYesNo(const QString& text) override;

    QStringList messages;
    QStringList questions;
    std::deque<bool> answers;
};
