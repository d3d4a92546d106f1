// The program's icon and the toolbar's button faces, drawn at run time.
#pragma once

#include "core/seams/scoped_install.h"

#include <QIcon>

#include <memory>

QIcon ProgramIcon();
// The face of a toolbar command (a Command id); an empty icon for others.
QIcon ToolbarIcon(int command);

// The program's icon and the toolbar's faces drawn on a thread of their own
// from the moment this is made (once the application object exists), the
// font database loaded first, while the start reads its settings and files.
// While one is installed, ProgramIcon and ToolbarIcon give its pictures,
// the same as they draw, waiting for the drawing when it is not done yet.
class FacesDrawnAhead {
public:
    FacesDrawnAhead();
    // Waits for the drawing to end.
    ~FacesDrawnAhead();
    FacesDrawnAhead(const FacesDrawnAhead&) = delete;
    FacesDrawnAhead& operator=(const FacesDrawnAhead&) = delete;

    QIcon programIcon() const;
    QIcon toolbarIcon(int command) const;

private:
    class Drawing;
    std::unique_ptr<Drawing> drawing_;
};

// Installs faces drawn ahead (nullptr: drawn when asked) and returns the
// ones it replaces. The caller keeps ownership.
FacesDrawnAhead* InstallFacesDrawnAhead(FacesDrawnAhead* faces);
using ScopedFacesDrawnAhead = ScopedInstall<FacesDrawnAhead, &InstallFacesDrawnAhead>;
