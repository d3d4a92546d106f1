#include "platform/profile_settings.h"

#include "platform/bounded_file.h"
#include "platform/ini_text.h"
#include "platform/replacing_write.h"
#include "platform/scratch_folder.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString PathOf(const QString& group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}

// Where QSettings keeps the user's INI file of the program. Asking a
// QSettings for its file name would read the file, whatever it is.
QString DefaultProfilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelvane8/Kelvane.ini");
}

// QSettings decodes a value "@Variant(...)" from the bytes it holds, and a
// corrupted one asks for gigabytes. The program writes only texts (a
// leading '@' doubled), so each "@Variant(" that starts a value, a quoted
// value or an item of a list gets its '@' doubled: QSettings then reads it
// as the text it is.
QByteArray VariantsAsText(QByteArray text)
{
    static const QByteArray variant = QByteArrayLiteral("@Variant(");
    for (qsizetype at = text.indexOf(variant); at >= 0; at = text.indexOf(variant, at + variant.size() + 1)) {
        qsizetype before = at - 1;
        while (before >= 0 && (text[before] == ' ' || text[before] == '\t'))
            --before;
        if (before >= 0 && (text[before] == '=' || text[before] == '"' || text[before] == ','))
            text.insert(at, '@');
    }
    return text;
}

// Writes the bytes into a new file, every one of them written when it
// returns 0; else the errno of the step that failed (a write cut
// short past the room left gives the errno of the write after it).
int WriteNewFile(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = WriteAllBytes(fd, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// "<path> cannot be read: no scratch copy of it could be made in <TMPDIR>
// (<reason>)."
QString NoScratchCopyText(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 cannot be read: no scratch copy of it could be made in %2 (%3).")
        .arg(path, QDir::tempPath(), reason);
}

// Every value of the file, as QSettings reads it, data of variants as text.
// A file that is there but cannot be read (see ReadRegularFile), or of
// which no whole scratch copy can be made, gives no values and the refusal. QSettings reads a copy of the bytes read, so it
// does not open what the path names by itself: a pipe there would block it.
IniGroups ReadIniFile(const QString& path, QString& refusal)
{
    IniGroups groups;
    if (!QFileInfo::exists(path))
        return groups;
    std::string why;
    const std::optional<std::string> bytes =
        ReadRegularFile(QFile::encodeName(path).toStdString(), LargestSettingsFile, &why);
    if (!bytes) {
        refusal = QString::fromStdString(why);
        return groups;
    }
    // A copy cut short (a full temporary folder) would read as fewer
    // values, which the exit's save would write over the file; without a
    // whole copy the file is refused as when it cannot be read.
    QTemporaryDir scratch(ScratchFolderTemplate());
    if (!scratch.isValid()) {
        refusal = NoScratchCopyText(path, scratch.errorString());
        return groups;
    }
    const QString copy = scratch.filePath(QStringLiteral("settings.ini"));
    if (const int error = WriteNewFile(copy, VariantsAsText(QByteArray::fromStdString(*bytes)))) {
        refusal = NoScratchCopyText(path, QString::fromLocal8Bit(std::strerror(error)));
        return groups;
    }
    const QSettings settings(copy, QSettings::IniFormat);
    for (const QString& fullKey : settings.allKeys()) {
        const qsizetype slash = fullKey.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : fullKey.left(slash);
        const QString key = slash < 0 ? fullKey : fullKey.mid(slash + 1);
        const QVariant value = settings.value(fullKey);
        // A list is what an unquoted ',' reads as; keep its text.
        groups[group][key] = value.typeId() == QMetaType::QStringList
            ? value.toStringList().join(QLatin1Char(','))
            : value.toString();
    }
    return groups;
}

class IniProfileSettings : public ProfileSettings {
public:
    explicit IniProfileSettings(QString path)
        : fileName_(std::move(path)), groups_(ReadIniFile(fileName_, readRefusal_))
    {
    }

    std::optional<QString> read(const QString& group, const QString& key) const override
    {
        const auto inGroup = groups_.find(group);
        if (inGroup == groups_.end())
            return std::nullopt;
        const auto found = inGroup->second.find(key);
        if (found == inGroup->second.end())
            return std::nullopt;
        return found->second;
    }

    void write(const QString& group, const QString& key, const QString& value) override
    {
        if (!removed_)
            groups_[group][key] = value;
    }

    FileResult flush() override
    {
        error_.clear();
        if (removed_) {
            error_ = QStringLiteral("The settings were removed.");
            return FileResult::Failed;
        }
        if (!readRefusal_.isEmpty()) {
            error_ = UnreadAtStartText(fileName_);
            return FileResult::Failed;
        }
        const QString folder = QFileInfo(fileName_).absolutePath();
        if (!QDir().mkpath(folder)) {
            error_ = QStringLiteral("The folder %1 cannot be created.").arg(folder);
            return FileResult::Failed;
        }
        return WriteFileReplacing(fileName_, IniFileText(groups_), &error_);
    }

    QString flushError() const override { return error_; }

    FileResult removeAll() override
    {
        removed_ = true;  // nothing may write the file again
        groups_.clear();
        return !QFile::exists(fileName_) || QFile::remove(fileName_) ? FileResult::Done : FileResult::Failed;
    }

    QString location() const override { return fileName_; }
    QString readRefusal() const override { return readRefusal_; }

private:
    QString fileName_;
    QString readRefusal_;
    IniGroups groups_;
    QString error_;
    bool removed_ = false;
};

} // namespace

QString ProfileSettings::readString(const QString& group, const QString& key,
                                    const QString& fallback) const
{
    return read(group, key).value_or(fallback);
}

int ProfileSettings::readInt(const QString& group, const QString& key, int fallback) const
{
    const std::optional<QString> text = read(group, key);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void ProfileSettings::writeInt(const QString& group, const QString& key, int value)
{
    write(group, key, QString::number(value));
}

std::unique_ptr<ProfileSettings> OpenUserProfile()
{
    return OpenProfileFile(DefaultProfilePath());
}

std::unique_ptr<ProfileSettings> OpenProfileFile(const QString& path)
{
    return std::make_unique<IniProfileSettings>(path);
}

std::optional<QString> MemoryProfileSettings::read(const QString& group, const QString& key) const
{
    const QString path = PathOf(group, key);
    for (const auto& [name, value] : values_) {
        if (name == path)
            return value;
    }
    return std::nullopt;
}

void MemoryProfileSettings::write(const QString& group, const QString& key, const QString& value)
{
    writes.push_back({group, key, value});
    const QString path = PathOf(group, key);
    for (auto& [name, stored] : values_) {
        if (name == path) {
            stored = value;
            return;
        }
    }
    values_.emplace_back(path, value);
}

FileResult MemoryProfileSettings::flush()
{
    ++flushCount;
    return failFlush ? FileResult::Failed : FileResult::Done;
}

FileResult MemoryProfileSettings::removeAll()
{
    values_.clear();
    removed = true;
    return FileResult::Done;
}

QString MemoryProfileSettings::location() const
{
    return QStringLiteral("(memory)");
}
