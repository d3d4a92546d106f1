// The URL a sound file is played through. Qt names a file by its text as
// UTF-8, so a file whose name is not valid UTF-8 ("default.wav" of a
// working folder named in Latin-1) cannot be named to the player as it
// stands: such a file is opened here by the bytes of its name and named by
// its open descriptor's own name, /proc/self/fd/N, which stays open while
// the file is the one played.
#pragma once

#include <QString>
#include <QUrl>

#include <string>

class SoundFileUrl {
public:
    SoundFileUrl() = default;
    ~SoundFileUrl();
    SoundFileUrl(const SoundFileUrl&) = delete;
    SoundFileUrl& operator=(const SoundFileUrl&) = delete;

    // The URL of the file `path` names (its text as FileNameText makes
    // it); empty when there is no such file. The same path gives the same
    // URL again.
    QUrl Of(const QString& path);

private:
    std::string heldName_;
    int held_ = -1;
};
