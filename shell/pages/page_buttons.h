// The push buttons of the pages and their dialogs: a command button named
// after its text, and the help button of a topic.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A button that does not take Enter for itself, its object name the text
// without '&' and outer blanks.
QPushButton* CommandButton(const QString& text, QWidget* parent);

// The help picture's button (object name "help") that shows the topic.
QPushButton* HelpTopicButton(const QString& topic, QWidget* parent);
