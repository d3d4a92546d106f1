// The clipboard's text. Windows and commands call Clipboard(); tests install
// a RecordingClipboard that keeps what was copied.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>
#include <QStringList>

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Empties the clipboard and puts the text on it.
    virtual void setText(const QString& text) = 0;
};

// The clipboard in use: the system's unless a test installed its own.
ClipboardService& Clipboard();
// Installs a clipboard (nullptr: back to the system's) and returns the one it
// replaces. The caller keeps ownership.
ClipboardService* InstallClipboard(ClipboardService* clipboard);
using ScopedClipboard = ScopedInstall<ClipboardService, &InstallClipboard>;

// Puts the text on the clipboard in use.
void CopyTextToClipboard(const QString& text);

class RecordingClipboard : public ClipboardService {
public:
    void setText(const QString& text) override { texts.append(text); }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;  // every text copied, in order
};
