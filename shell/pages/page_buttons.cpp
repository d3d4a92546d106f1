#include "shell/pages/page_buttons.h"

#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"

#include <QPushButton>

QPushButton* CommandButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString(text).remove(QLatin1Char('&')).trimmed());
    button->setAutoDefault(false);
    return button;
}

QPushButton* HelpTopicButton(const QString& topic, QWidget* parent)
{
    auto* help = new QPushButton(parent);
    help->setObjectName(QStringLiteral("help"));
    help->setAutoDefault(false);
    SetHelpButtonBitmap(*help);
    QObject::connect(help, &QPushButton::clicked, help, [topic] { ShowHelpTopic(topic); });
    return help;
}
