#include "platform/sound_file_url.h"

#include "platform/file_name_text.h"

#include "tests/support/latin1_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace {

QByteArray ReadThrough(const QUrl& url)
{
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound file in a folder named in Latin-1 ("caf\xe9"), which Qt's own
// name for the path does not open: its URL reads that very file, the same
// URL each time it is played; another file there gets a URL of its own.
TEST(SoundFileUrlTest, AFileNamedInLatin1IsReadThroughItsUrl)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const testing_support::Latin1Folder latin1(QFile::encodeName(temporary.path()).toStdString());
    ASSERT_TRUE(latin1.made());
    const std::string& folder = latin1.path();
    const std::string sound = folder + "/default.wav";
    const std::string other = folder + "/other.wav";
    std::ofstream(sound, std::ios::binary) << "RIFF default";
    std::ofstream(other, std::ios::binary) << "RIFF other";
    const QString text = FileNameText(sound);
    EXPECT_FALSE(QFile(text).exists());

    SoundFileUrl urls;
    const QUrl url = urls.Of(text);
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_EQ(ReadThrough(url), QByteArray("RIFF default"));
    EXPECT_EQ(urls.Of(text), url);
    const QUrl otherUrl = urls.Of(FileNameText(other));
    EXPECT_NE(otherUrl, url);
    EXPECT_EQ(ReadThrough(otherUrl), QByteArray("RIFF other"));

    EXPECT_TRUE(urls.Of(FileNameText(folder + "/missing.wav")).isEmpty());
    EXPECT_TRUE(urls.Of(FileNameText(folder)).isEmpty());
}

// A name Qt holds as it is: the file's own path, or nothing when there is
// no such file.
TEST(SoundFileUrlTest, AFileNamedInUtf8IsItsOwnPath)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString sound = temporary.filePath(QStringLiteral("caf\u00e9.wav"));
    {
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    SoundFileUrl urls;
    EXPECT_EQ(urls.Of(sound), QUrl::fromLocalFile(sound));
    EXPECT_TRUE(urls.Of(temporary.filePath(QStringLiteral("missing.wav"))).isEmpty());
}

} // namespace
