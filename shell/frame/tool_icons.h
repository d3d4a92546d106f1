// The program's icon and the toolbar's button faces, drawn at run time.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
// The face of a toolbar command (a Command id); an empty icon for others.
QIcon ToolbarIcon(int command);
