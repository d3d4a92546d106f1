// The choice of bodies for the "3-Ephemeris" page: the body selection
// dialog ("Target Selection" of "Bodies", "Center Selection" of the
// general coordinates) and the list of planets of "Selections". Tests
// install a chooser that answers from a script.
#pragma once

#include "ephemeris/pages/body_selection_dialog.h"

#include "core/bodies/body_id.h"
#include "core/seams/scoped_install.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

class BodyChooser {
public:
    virtual ~BodyChooser() = default;
    // The body selection dialog with its caption, one or several bodies,
    // and its initial selection; nothing for Cancel.
    virtual std::optional<BodyChoice> chooseBodies(QWidget* parent, const QString& caption, bool multiple,
                                                   const std::vector<BodyId>& initial) = 0;
    // The planets of the illumination and rotation tables; nothing for Cancel.
    virtual std::optional<std::vector<BodyId>> choosePlanets(QWidget* parent,
                                                             const std::vector<BodyId>& initial) = 0;
};

// The chooser in use: the program's dialogs unless a test installed one.
BodyChooser& Bodies();
// Installs a chooser (nullptr: back to the dialogs) and returns the one it
// replaces. The caller keeps ownership.
BodyChooser* InstallBodyChooser(BodyChooser* chooser);
using ScopedBodyChooser = ScopedInstall<BodyChooser, &InstallBodyChooser>;
