// A sound file of a folder whose name is not UTF-8 (Latin-1 "caf\xe9") is
// played by the sound output: as the first sound, it loads the audio
// libraries, where a file the output could not name gives the beep and
// loads nothing.
#include "platform/file_name_text.h"
#include "platform/sound_player.h"

#include "tests/platform/sound_output_support.h"
#include "tests/support/latin1_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>

class SoundOutputLatin1Test : public QObject {
    Q_OBJECT
private slots:
    void aSoundOfAFolderNamedInLatin1IsPlayed()
    {
        QVERIFY(!AudioLibrariesLoaded());
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const testing_support::Latin1Folder folder(QFile::encodeName(temporary.path()).toStdString());
        QVERIFY(folder.made());
        const std::string silence = folder.path() + "/default.wav";
        std::ofstream(silence, std::ios::binary) << SilenceWav().toStdString();
        Sound().play(FileNameText(silence));
        QVERIFY(AudioLibrariesLoaded());
    }
};

QTEST_MAIN(SoundOutputLatin1Test)
#include "sound_output_latin1_qtest.moc"
