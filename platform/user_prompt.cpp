#include "platform/user_prompt.h"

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
        // Tabs separate columns: shown as a table so the columns line up.
        QMessageBox box(QMessageBox::Information, ProgramTitle(), TabbedTextAsTable(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::RichText);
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

QString TabbedTextAsTable(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString& line : lines) {
        html += QStringLiteral("<tr>");
        QStringList cells = line.split(QLatin1Char('\t'));
        while (cells.size() > 1 && cells.last().isEmpty())
            cells.removeLast();
        for (const QString& cell : cells)
            html += QStringLiteral("<td style=\"white-space:pre; padding-right:12px\">%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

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
