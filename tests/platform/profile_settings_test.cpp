#include "platform/profile_settings.h"
#include "platform/scratch_folder.h"
#include "platform/text_file.h"

#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No file this process writes may grow past `bytes` while it exists: a
// write past them fails with EFBIG, as on a full disk. SIGXFSZ, which would
// end the process, is ignored meanwhile. Nothing may be printed inside.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &previousAction_);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        struct rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::sigaction(SIGXFSZ, &previousAction_, nullptr);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    struct rlimit previous_ { };
    struct sigaction previousAction_ { };
};

// A settings file of forty values, more than a few hundred bytes.
QByteArray FortyValues()
{
    QByteArray text = "[Kelvane8]\n";
    for (int i = 0; i < 40; ++i)
        text += "key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    return text;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Values that QSettings would read as something else unless written with care.
const std::vector<QString>& AwkwardValues()
{
    static const std::vector<QString> values = {
        QStringLiteral("Paris Observatory"),
        QStringLiteral("a,b"),
        QStringLiteral("say \"hello\""),
        QStringLiteral("x;y"),
        QStringLiteral("key=value"),
        QStringLiteral("  leading blanks"),
        QStringLiteral("trailing blank "),
        QStringLiteral("Besan\u00E7on, Z\u00FCrich, \u65E5\u672C"),
        QStringLiteral("C:\\astro\\de405"),
        QStringLiteral("@Variant(not a type)"),
        QStringLiteral("#not a comment"),
        QStringLiteral("tab\there, line\nbreak"),
        QString(QChar(0x01)) + QStringLiteral("1f"),
        QString(),
    };
    return values;
}

TEST(ProfileFile, ValuesReadBackThroughQSettingsAsWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane8/Kelvane.ini"));
    auto profile = OpenProfileFile(path);
    const std::vector<QString>& values = AwkwardValues();
    for (size_t i = 0; i < values.size(); ++i)
        profile->write(QStringLiteral("Kelvane8"), QStringLiteral("v%1").arg(i), values[i]);
    profile->writeInt(QStringLiteral("astro"), QStringLiteral("x1"), -2000000000);
    ASSERT_EQ(profile->flush(), FileResult::Done) << profile->flushError().toStdString();

    const QSettings settings(path, QSettings::IniFormat);
    ASSERT_EQ(settings.status(), QSettings::NoError);
    for (size_t i = 0; i < values.size(); ++i) {
        const QVariant read = settings.value(QStringLiteral("Kelvane8/v%1").arg(i));
        EXPECT_EQ(read.typeId(), QMetaType::QString) << "value " << i;
        EXPECT_EQ(read.toString(), values[i]) << "value " << i;
    }
    EXPECT_EQ(settings.value(QStringLiteral("astro/x1")).toString(), QStringLiteral("-2000000000"));

    // And the next start reads them the same way.
    auto again = OpenProfileFile(path);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(again->read(QStringLiteral("Kelvane8"), QStringLiteral("v%1").arg(i)).value_or(QStringLiteral("?")),
                  values[i]);
}

TEST(ProfileFile, FileWrittenByQSettingsIsRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Kelvane8/DefaultStation"), QStringLiteral("Lyon, France"));
        settings.setValue(QStringLiteral("astro/showCmd"), 1);
    }
    auto profile = OpenProfileFile(path);
    EXPECT_EQ(profile->readString(QStringLiteral("Kelvane8"), QStringLiteral("DefaultStation"), QString()),
              QStringLiteral("Lyon, France"));
    EXPECT_EQ(profile->readInt(QStringLiteral("astro"), QStringLiteral("showCmd"), 0), 1);
}

// QSettings takes "[General]" in any case for the values outside any group,
// so a group of that name in any case reads back only when written escaped.
TEST(ProfileFile, GroupsNamedGeneralInAnyCaseReadBackAsGroups)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    const QStringList groups = {QStringLiteral("General"), QStringLiteral("general"), QStringLiteral("GENERAL"),
                                QStringLiteral("gEnErAl")};
    {
        auto profile = OpenProfileFile(path);
        for (const QString& group : groups)
            profile->write(group, QStringLiteral("x"), group + QStringLiteral(" value"));
        ASSERT_EQ(profile->flush(), FileResult::Done);
    }
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_FALSE(settings.contains(QStringLiteral("x"))) << Contents(path).toStdString();
    for (const QString& group : groups)
        EXPECT_EQ(settings.value(group + QStringLiteral("/x")).toString(), group + QStringLiteral(" value"))
            << group.toStdString() << "\n" << Contents(path).toStdString();
    auto again = OpenProfileFile(path);
    for (const QString& group : groups)
        EXPECT_EQ(again->read(group, QStringLiteral("x")).value_or(QStringLiteral("?")), group + QStringLiteral(" value"));
}

// QSettings decodes a value "@Variant(...)" from the bytes it holds: a
// corrupted one asked for 36 GB (the settings file's fuzz harness). The
// program writes only texts, so such values, plain, quoted or in a list,
// are read as the texts they hold.
TEST(ProfileFile, VariantDataIsReadAsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Kelvane8]\nDefSteps=@Variant(\\0\\0\\0\\x7f\\xa1)\nquoted= \"@Variant(\\0)\"\n"
                   "listed=a, @Variant(\\0)\nplain=10\n");
    }
    auto profile = OpenProfileFile(path);
    const struct {
        const char* key;
        const char* starts;
    } cases[] = {
        {"DefSteps", "@Variant("}, {"quoted", "@Variant("}, {"listed", "a,@Variant("}, {"plain", "10"}};
    for (const auto& c : cases) {
        const QString value =
            profile->read(QStringLiteral("Kelvane8"), QString::fromLatin1(c.key)).value_or("?");
        EXPECT_TRUE(value.startsWith(QString::fromLatin1(c.starts))) << c.key << ": " << value.toStdString();
    }
}

// QSettings reads a scratch copy of the file. A copy cut short (a full
// temporary folder, a limit on the size of files) was read as the whole
// file, and the exit's save wrote the few values it held over the user's
// file. The file is now refused as it is when it cannot be read: the
// profile starts empty, says why, and its save leaves the file as it was.
TEST(ProfileFile, ASettingsFileThatCannotBeCopiedWholeIsRefusedAndLeftAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    const QByteArray before = FortyValues();
    WriteFile(path, before);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("scratch")));
    const QString scratch = folder.filePath(QStringLiteral("scratch"));
    testing_support::ScopedEnvironmentVariable temporaryFolder("TMPDIR",
                                                               QFile::encodeName(scratch).toStdString());

    std::unique_ptr<ProfileSettings> profile;
    {
        ScopedFileSizeLimit limit(200);
        profile = OpenProfileFile(path);
    }
    EXPECT_EQ(profile->readRefusal().toStdString(),
              (path + QStringLiteral(" cannot be read: no scratch copy of it could be made in ") + scratch
               + QStringLiteral(" (File too large)."))
                  .toStdString());
    EXPECT_FALSE(profile->read(QStringLiteral("Kelvane8"), QStringLiteral("key0")).has_value());
    EXPECT_FALSE(profile->read(QStringLiteral("Kelvane8"), QStringLiteral("key39")).has_value());
    profile->write(QStringLiteral("Kelvane8"), QStringLiteral("key0"), QStringLiteral("changed"));
    EXPECT_EQ(profile->flush(), FileResult::Failed);
    EXPECT_EQ(Contents(path), before);
    EXPECT_TRUE(QDir(scratch).isEmpty());
}

// Without a scratch folder (TMPDIR names a file) the file itself was read,
// whatever it had become since it was looked at; it is refused instead.
TEST(ProfileFile, ASettingsFileIsRefusedWhenNoScratchFolderCanBeMade)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    const QByteArray before = FortyValues();
    WriteFile(path, before);
    const QString notAFolder = folder.filePath(QStringLiteral("not-a-folder"));
    WriteFile(notAFolder, "bytes");
    testing_support::ScopedEnvironmentVariable temporaryFolder("TMPDIR",
                                                               QFile::encodeName(notAFolder).toStdString());

    auto profile = OpenProfileFile(path);
    EXPECT_TRUE(profile->readRefusal().startsWith(
        path + QStringLiteral(" cannot be read: no scratch copy of it could be made in ") + notAFolder))
        << profile->readRefusal().toStdString();
    EXPECT_FALSE(profile->read(QStringLiteral("Kelvane8"), QStringLiteral("key0")).has_value());
    EXPECT_EQ(profile->flush(), FileResult::Failed);
    EXPECT_EQ(Contents(path), before);
}

// A TMPDIR whose name holds "%1" or "%2" is where the scratch copy goes,
// its name as it stands, and the settings are read through it.
TEST(ProfileFile, ATemporaryFolderNamedWithPercentSignsHoldsTheScratchCopy)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    WriteFile(path, FortyValues());
    const QString scratch = folder.filePath(QStringLiteral("tmp %1 %2"));
    ASSERT_TRUE(QDir().mkpath(scratch));
    testing_support::ScopedEnvironmentVariable temporaryFolder("TMPDIR",
                                                               QFile::encodeName(scratch).toStdString());

    EXPECT_TRUE(ScratchFolderTemplate().startsWith(scratch + QStringLiteral("/kelvane-scratch-")))
        << ScratchFolderTemplate().toStdString();
    auto profile = OpenProfileFile(path);
    EXPECT_EQ(profile->readRefusal().toStdString(), "");
    EXPECT_EQ(profile->read(QStringLiteral("Kelvane8"), QStringLiteral("key39"))
                  .value_or(QStringLiteral("?"))
                  .toStdString(),
              "value 39");
    EXPECT_TRUE(QDir(scratch).isEmpty());
}

// A write that fails (a full disk) keeps the earlier file whole and says why.
TEST(ProfileFile, FailedFlushKeepsTheOldFileAndReportsTheReason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    auto profile = OpenProfileFile(path);
    profile->write(QStringLiteral("Kelvane8"), QStringLiteral("DefSteps"), QStringLiteral("10"));
    ASSERT_EQ(profile->flush(), FileResult::Done);
    const QByteArray before = Contents(path);
    ASSERT_FALSE(before.isEmpty());

    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                 WriteStep::Rename}) {
        FailingWriteStep full(step, ENOSPC);
        ScopedWriteFaults faults(full);
        profile->write(QStringLiteral("Kelvane8"), QStringLiteral("DefSteps"), QStringLiteral("20"));
        EXPECT_EQ(profile->flush(), FileResult::Failed) << static_cast<int>(step);
        EXPECT_EQ(profile->flushError(), QStringLiteral("No space left on device"));
        EXPECT_EQ(Contents(path), before);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Kelvane.ini")});
}

TEST(ProfileFile, NothingIsWrittenOnceRemoved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kelvane.ini"));
    auto profile = OpenProfileFile(path);
    profile->write(QStringLiteral("Kelvane8"), QStringLiteral("IERS"), QStringLiteral("1"));
    ASSERT_EQ(profile->flush(), FileResult::Done);
    ASSERT_EQ(profile->removeAll(), FileResult::Done);
    EXPECT_FALSE(QFile::exists(path));
    profile->write(QStringLiteral("Kelvane8"), QStringLiteral("IERS"), QStringLiteral("0"));
    EXPECT_EQ(profile->flush(), FileResult::Failed);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
