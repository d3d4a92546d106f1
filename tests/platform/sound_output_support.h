// What the tests of the sound output share: whether the audio libraries
// are loaded, and a sound file to play.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

inline bool AudioLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// A WAV file of a tenth of a second of silence (8 kHz, 8 bits, mono).
inline QByteArray SilenceWav()
{
    const quint32 samples = 800;
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&wav](quint16 v) { wav.append(char(v & 0xFF)).append(char(v >> 8)); };
    wav.append("RIFF");
    put32(36 + samples);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);    // PCM
    put16(1);    // mono
    put32(8000); // samples a second
    put32(8000); // bytes a second
    put16(1);    // block
    put16(8);    // bits
    wav.append("data");
    put32(samples);
    wav.append(QByteArray(samples, char(0x80)));
    return wav;
}
