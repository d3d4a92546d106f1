// How the "1-When" page opens the precession dialog, which belongs to the
// ephemerides: they install the opener at start; without one the page's
// "Precession" button stays disabled.
#pragma once

#include "core/seams/scoped_install.h"

class QWidget;

class PrecessionDialogOpener {
public:
    virtual ~PrecessionDialogOpener() = default;
    // Runs the dialog modally over `parent`.
    virtual void Open(QWidget* parent) = 0;
};

// Installs the opener (nullptr: none) and returns the one it replaces. The
// caller keeps ownership.
PrecessionDialogOpener* InstallPrecessionDialogOpener(PrecessionDialogOpener* opener);
using ScopedPrecessionDialogOpener = ScopedInstall<PrecessionDialogOpener, &InstallPrecessionDialogOpener>;

// The opener in use, or null.
PrecessionDialogOpener* InstalledPrecessionDialogOpener();
