// Dialogs wide enough for their titles: a window manager elides a title
// that does not fit beside the title bar's icon and buttons ("Coo... tes"),
// and many dialogs are narrower than that by their contents alone.
#pragma once

#include <QObject>

#include <memory>

class QApplication;
class QWidget;

// The width a window's title bar needs to show its title whole: the title
// in the bold application font beside an icon and three buttons.
int TitleBarWidth(const QWidget& window);

// While the returned object lives, every dialog of the application is
// made at least as wide as its title bar needs when it is shown.
std::unique_ptr<QObject> KeepDialogTitlesWhole(QApplication& app);
