// Short sounds: the click of the input edits' Enter key.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>
#include <QStringList>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound file and returns at once. A file that cannot be
    // played gives the system's beep instead.
    virtual void play(const QString& path) = 0;
};

SoundPlayer& Sound();
// Installs a player (nullptr: back to the sound output) and returns the one it
// replaces. The caller keeps ownership.
SoundPlayer* InstallSoundPlayer(SoundPlayer* player);
using ScopedSoundPlayer = ScopedInstall<SoundPlayer, &InstallSoundPlayer>;

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};
