// The sound output loads the audio libraries with its first sound, not at
// start: the program's start does not pay for them.
#include "platform/sound_player.h"

#include "tests/platform/sound_output_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WriteSilence(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SilenceWav());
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
