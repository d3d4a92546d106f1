#include "ephemeris/pages/jpl_import_dialog.h"

#include "ephemeris/positions/jpl_choice.h"

#include "shell/frame/app_settings.h"

#include "platform/file_dialogs.h"
#include "platform/file_name_text.h"
#include "platform/user_prompt.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

JplImportDlg::JplImportDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import a JPL file"));
    setObjectName(QStringLiteral("Import a JPL file"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        QStringLiteral("Kelvane is based on the VSOP87 and ELP theories. It can also use one of the JPL "
                       "\"Planetary And Lunar Ephemerides\" files UNIX.200, UNIX.405 or UNIX.406, "
                       "available from the Solar System Dynamics group of the Jet Propulsion "
                       "Laboratory (ssd.jpl.nasa.gov)."),
        this);
    about->setWordWrap(true);
    auto* faster = new QLabel(
        QStringLiteral(" This is specially useful if you make many integrations, because it is much faster."),
        this);
    faster->setWordWrap(true);
    layout->addWidget(about);
    layout->addWidget(faster);

    auto* row = new QHBoxLayout;
    // The path is bytes, which need not be UTF-8: it comes back as it was.
    path_ = new QLineEdit(FileNameText(JplFilePath), this);
    path_->setObjectName(QStringLiteral("path"));
    auto* browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setObjectName(QStringLiteral("..."));
    browseButton->setAutoDefault(false);
    row->addWidget(path_, 1);
    row->addWidget(browseButton);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* jpl = new QPushButton(QStringLiteral("use JPL"), this);
    jpl->setObjectName(QStringLiteral("use JPL"));
    jpl->setAutoDefault(false);
    auto* vsop = new QPushButton(QStringLiteral("use VSOP"), this);
    vsop->setObjectName(QStringLiteral("use VSOP"));
    vsop->setDefault(true);
    buttons->addWidget(jpl);
    buttons->addWidget(vsop);
    layout->addLayout(buttons);

    connect(browseButton, &QPushButton::clicked, this, &JplImportDlg::browse);
    connect(jpl, &QPushButton::clicked, this, &JplImportDlg::useJpl);
    connect(vsop, &QPushButton::clicked, this, &JplImportDlg::useVsop);
}

void JplImportDlg::browse()
{
    if (const std::optional<QString> chosen = Files().openFileName(this, QStringLiteral("JPL File")))
        path_->setText(*chosen);
}

void JplImportDlg::useJpl()
{
    if (const std::optional<std::string> message = UseJplFile(FileNameBytes(path_->text())))
        Prompt().inform(FileNameText(*message));
    accept();
}

void JplImportDlg::useVsop()
{
    UseAnalyticTheories();
    accept();
}
