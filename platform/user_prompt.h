// Messages and questions to the user. Windows and commands call Prompt();
// tests install a RecordingPrompt that answers without showing anything.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // An information message with an OK button.
    virtual void inform(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
};

// The prompt in use: message boxes unless a test installed its own.
UserPrompt& Prompt();
// Installs a prompt (nullptr: back to message boxes). The caller keeps
// ownership.
void InstallUserPrompt(UserPrompt* prompt);

// Records every message and question; answers questions from `answers`
// (front first), No when it runs out.
class RecordingPrompt : public UserPrompt {
public:
    void inform(const QString& text) override;
    bool askYesNo(const QString& text) override;

    QStringList messages;
    QStringList questions;
    std::deque<bool> answers;
};

// Installs a prompt for the lifetime of a scope.
class ScopedUserPrompt {
public:
    explicit ScopedUserPrompt(UserPrompt& prompt) { InstallUserPrompt(&prompt); }
    ~ScopedUserPrompt() { InstallUserPrompt(nullptr); }
    ScopedUserPrompt(const ScopedUserPrompt&) = delete;
    ScopedUserPrompt& operator=(const ScopedUserPrompt&) = delete;
};
