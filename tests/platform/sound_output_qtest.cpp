// The sound output loads the audio libraries with its first sound, not at
// start: the program's start does not pay for them.
#include "platform/sound_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool AudioLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// A WAV file of a tenth of a second of silence (8 kHz, 8 bits, mono).
void WriteSilence(const QString& path)
{
    const quint32 samples = 800;
    QByteArray wav;
    auto put32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF)); };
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
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    void audioLibrariesLoadWithTheFirstSoundPlayed()
    {
        QVERIFY(!AudioLibrariesLoaded());
        QTemporaryDir folder;
        // A file that is not there gives the beep: nothing is loaded for it.
        Sound().play(folder.filePath(QStringLiteral("missing.wav")));
        QVERIFY(!AudioLibrariesLoaded());
        const QString silence = folder.filePath(QStringLiteral("silence.wav"));
        WriteSilence(silence);
        Sound().play(silence);
        QVERIFY(AudioLibrariesLoaded());
    }
};

QTEST_MAIN(SoundOutputTest)
#include "sound_output_qtest.moc"
