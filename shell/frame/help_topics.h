// The help pages: one folder of HTML topics ("Kelvane.htm",
// "Selection.htm", ...), built into the program.
#pragma once

#include <QString>

// The folder of the built-in help pages.
QString BuiltInHelpFolder();

// HelpFilePath := `folder` when its index page "Kelvane.htm" can be read;
// otherwise HelpFilePath := "" and the user is told once that there is no
// help.
void CheckHelpFile(const QString& folder);

// Shows the topic in the help window; does nothing when there is no help.
void ShowHelpTopic(const QString& topic);
