// Help pages: HTML topics ("Kelvane.htm", "Selection.htm", ...) shown in a
// help window owned by the window that asked for them.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>
#include <QStringList>

class QWidget;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows `topic` from the help folder `folder` (a path or a ":/" resource
    // folder) in a help window owned by `owner`.
    virtual void showTopic(QWidget* owner, const QString& folder, const QString& topic) = 0;
};

HelpViewer& Help();
// Installs a viewer (nullptr: back to the help window) and returns the one it
// replaces. The caller keeps ownership.
HelpViewer* InstallHelpViewer(HelpViewer* viewer);
using ScopedHelpViewer = ScopedInstall<HelpViewer, &InstallHelpViewer>;

class RecordingHelpViewer : public HelpViewer {
public:
    void showTopic(QWidget* owner, const QString& folder, const QString& topic) override;
    QStringList topics;       // every topic asked for, in order
    QList<QWidget*> owners;   // the owner of each
};
