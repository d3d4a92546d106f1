// The player of sound files behind the sound output. It lives in a module of
// its own (kelvane_sound_effect), so that the audio libraries are loaded when
// the first sound is played, not when the program starts.
#pragma once

class QUrl;

class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;
    // Starts `source` and returns at once; a source that cannot be played
    // gives the system's beep.
    virtual void play(const QUrl& source) = 0;
};

// The module's one entry point, found by this name: a new player, owned by
// the caller.
using CreateSoundEffectPlayerFunction = SoundEffectPlayer* (*)();
inline constexpr char CreateSoundEffectPlayerName[] = "KelvaneCreateSoundEffectPlayer";
