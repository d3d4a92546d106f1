#include "shell/pages/date_list_dialog.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/bitmap_buttons.h"
#include "shell/pages/date_list_text.h"
#include "core/text/decimal_text.h"
#include "shell/frame/help_topics.h"

#include "platform/file_dialogs.h"
#include "platform/text_file.h"
#include "platform/user_prompt.h"

#include <QDialogButtonBox>

#include <cmath>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DateListDialog::DateListDialog(const std::vector<std::string>& dates, QWidget* parent)
    : QDialog(parent), dates_(dates)
{
    setObjectName(QStringLiteral("DateListDlg"));
    setWindowTitle(QStringLiteral(" List of Dates in Julian Days, Terrestriat Time"));
    listEdit_ = new QPlainTextEdit(this);
    listEdit_->setPlainText(QString::fromStdString(DateListText(dates_)));
    frameEdit_ = new QLineEdit(QStringLiteral("0"), this);

    auto* open = new QPushButton(QStringLiteral("Open"), this);
    auto* save = new QPushButton(QStringLiteral("Save as ..."), this);
    auto* help = new QPushButton(this);
    for (QPushButton* button : {open, save, help})
        button->setAutoDefault(false);
    SetHelpButtonBitmap(*help);
    connect(open, &QPushButton::clicked, this, &DateListDialog::openFile);
    connect(save, &QPushButton::clicked, this, &DateListDialog::saveFile);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Steps.htm")); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DateListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DateListDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(listEdit_, 0, 0, 5, 1);
    grid->addWidget(open, 0, 1);
    grid->addWidget(save, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Frame (dy)"), this), 2, 1);
    grid->addWidget(frameEdit_, 3, 1);
    grid->addWidget(help, 4, 1, Qt::AlignTop);
    grid->addWidget(buttons, 5, 0, 1, 2);
    resize(420, 360);
}

bool DateListDialog::parseList(std::vector<int>* skippedLines)
{
    size_t length = 0;
    const std::string frameText = frameEdit_->text().trimmed().toStdString();
    const double frame = LeadingNumber(frameText, length);
    if ((!frameText.empty() && length != frameText.size()) || !std::isfinite(frame)) {
        Prompt().inform(QStringLiteral("Please enter a number."));
        return false;
    }
    ParsedDateList parsed = ParseDateList(listEdit_->toPlainText().toStdString(), frame);
    dates_ = std::move(parsed.dates);
    if (skippedLines)
        *skippedLines = std::move(parsed.skippedLines);
    return true;
}

void DateListDialog::openFile()
{
    const std::optional<QString> path = Files().openFileName(this, QStringLiteral("Open"));
    if (!path)
        return;
    QString refusal;
    const std::optional<std::string> text = ReadTextFile(*path, LargestDateListFile, &refusal);
    if (!text) {
        Prompt().inform(refusal);
        return;
    }
    const std::string upToNul = text->substr(0, text->find('\0'));
    listEdit_->setPlainText(QString::fromStdString(upToNul));
}

void DateListDialog::saveFile()
{
    if (!parseList(nullptr))
        return;
    const std::optional<QString> path = Files().saveFileName(this, QStringLiteral("Save as ..."), QString());
    if (!path)
        return;
    QString error;
    if (WriteFileReplacing(*path, DateListText(dates_), &error) == FileResult::Failed)
        Prompt().inform(QStringLiteral("%1 could not be written:\n%2").arg(*path, error));
}

void DateListDialog::accept()
{
    std::vector<int> skipped;
    if (listEdit_->toPlainText().isEmpty()) {
        ShowSelectionSheet();
        reject();
        return;
    }
    if (!parseList(&skipped))
        return;
    if (dates_.empty()) {
        Prompt().inform(QStringLiteral("Invalid dates in List"));
        ShowSelectionSheet();
        reject();
        return;
    }
    if (dates_.size() > static_cast<size_t>(MaxStepCount)) {
        Prompt().inform(QStringLiteral("A list holds at most 1,000,000 dates."));
        return;
    }
    if (const std::string refusal = DateListRangeRefusal(dates_); !refusal.empty()) {
        Prompt().inform(QString::fromStdString(refusal));
        return;
    }
    if (!skipped.empty()) {
        QStringList lines;
        for (int line : skipped)
            lines << QString::number(line);
        Prompt().inform(QStringLiteral("These lines hold no date and were skipped: %1")
                            .arg(lines.join(QStringLiteral(", "))));
    }
    StepCount.current = static_cast<int>(dates_.size());
    ShowSelectionSheet();
    QDialog::accept();
}
