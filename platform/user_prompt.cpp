#include "platform/user_prompt.h"

#include "platform/information_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

const QString& ProgramTitle()
{
    static const QString title = QStringLiteral("Kelvane");
    return title;
}

class MessageBoxPrompt : public UserPrompt {
public:
    void inform(const QString& text) override
    {
        if (!text.contains(QLatin1Char('\t'))) {
            QMessageBox::information(QApplication::activeWindow(), ProgramTitle(), text);
            return;
        }
        // Tabs separate columns (the dates of Easter), perhaps of many
        // lines: lined up, and scrolling in a box no taller than the screen.
        InformationBox box(ProgramTitle(), text, QApplication::activeWindow());
        box.exec();
    }

    bool askYesNo(const QString& text) override
    {
        return QMessageBox::question(QApplication::activeWindow(), ProgramTitle(), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
};

UserPrompt* installedPrompt = nullptr;

} // namespace

UserPrompt& Prompt()
{
    static MessageBoxPrompt messageBoxes;
    return installedPrompt ? *installedPrompt : messageBoxes;
}

UserPrompt* InstallUserPrompt(UserPrompt* prompt)
{
    return std::exchange(installedPrompt, prompt);
}

void RecordingPrompt::inform(const QString& text)
{
    messages.append(text);
}

bool RecordingPrompt::askYesNo(const QString& text)
{
    questions.append(text);
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}
