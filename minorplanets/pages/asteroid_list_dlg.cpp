#include "minorplanets/pages/asteroid_list_dlg.h"

#include "minorplanets/conversion/asteroid_list.h"

#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"

#include "platform/file_dialogs.h"
#include "platform/text_file.h"
#include "platform/user_prompt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

AsteroidListDlg::AsteroidListDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AsteroidListDlg"));
    setWindowTitle(QStringLiteral("A list of asteroid numbers or names"));
    listEdit_ = new QPlainTextEdit(this);

    auto* open = new QPushButton(QStringLiteral("Open ..."), this);
    open->setObjectName(QStringLiteral("open"));
    auto* save = new QPushButton(QStringLiteral("Save as ..."), this);
    save->setObjectName(QStringLiteral("save"));
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("help"));
    for (QPushButton* button : {open, save, help})
        button->setAutoDefault(false);
    SetButtonBitmap(*help, HelpBitmap());
    connect(open, &QPushButton::clicked, this, &AsteroidListDlg::openFile);
    connect(save, &QPushButton::clicked, this, &AsteroidListDlg::saveFile);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("ListofAstero.htm")); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AsteroidListDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AsteroidListDlg::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(listEdit_, 0, 0, 4, 1);
    grid->addWidget(open, 0, 1);
    grid->addWidget(save, 1, 1);
    grid->addWidget(help, 2, 1, Qt::AlignTop);
    grid->addWidget(buttons, 4, 0, 1, 2);
    resize(420, 320);
}

void AsteroidListDlg::openFile()
{
    const std::optional<QString> chosen = Files().openFileName(this, QStringLiteral("Open List"));
    if (!chosen)
        return;
    QString refusal;
    const std::optional<std::string> text =
        ReadTextFile(*chosen, static_cast<std::uint64_t>(LargestAsteroidListFile), &refusal);
    if (!text) {
        Prompt().inform(refusal);
        return;
    }
    listEdit_->setPlainText(QString::fromStdString(text->substr(0, text->find('\0'))));
}

void AsteroidListDlg::saveFile()
{
    const std::optional<QString> path = Files().saveFileName(this, QStringLiteral("Save as ..."), QString());
    if (!path)
        return;
    QString error;
    if (WriteFileReplacing(*path, listEdit_->toPlainText().toStdString(), &error) == FileResult::Failed)
        Prompt().inform(QStringLiteral("%1 could not be written:\n%2").arg(*path, error));
}

void AsteroidListDlg::accept()
{
    ConversionAsteroidList = ParseAsteroidList(listEdit_->toPlainText().toStdString());
    QDialog::accept();
}
