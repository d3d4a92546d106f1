#include "shell/pages/settings_page.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsPage::SettingsPage(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
}

void SettingsPage::ensureInitialized()
{
    if (initialized_)
        return;
    initialized_ = true;
    initialize();
}

PlaceholderPage::PlaceholderPage(const QString& caption, QWidget* parent)
    : SettingsPage(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("The page \"%1\" is not part of this version yet.").arg(caption), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
