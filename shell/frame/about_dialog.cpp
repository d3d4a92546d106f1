#include "shell/frame/about_dialog.h"

#include "shell/frame/tool_icons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Kelvane"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    QString version = QCoreApplication::applicationVersion();
    auto* text = new QLabel(QStringLiteral("Kelvane Version %1").arg(version.isEmpty() ? QStringLiteral("8") : version), this);
    text->setObjectName(QStringLiteral("versionLine"));
    // The sources of the built-in place tables, as their licences ask.
    auto* credits = new QLabel(
        QStringLiteral("Cities: GeoNames (geonames.org), CC BY 4.0.\n"
                       "Observatories: IRAF observatory database, Copyright 1986-2014\n"
                       "Association of Universities for Research in Astronomy Inc."),
        this);
    credits->setObjectName(QStringLiteral("credits"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(credits);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}
